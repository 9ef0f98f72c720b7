/*
 * Turns a tap on a step of the evolution track into a purchase in two stages. BuildTrack gives a
 * snapshot of the track, RequestFor describes a button of it, and OnUnlockRequested checks that
 * request against a fresh snapshot before it publishes an EvolutionBuyEvent. The constructor
 * subscribes On to that event, and only there are coins taken and levels raised. Rows are counted
 * from the bottom of the shown list in requests, but from 1 in buy events and analytics.
 */
#include "meta/services/heroes/MetaProgressionService.h"

#include "base/signals/Router.h"
#include "config/tables/SheetDatabaseExtensions.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/messages/SaveMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/text/Loc.h"
#include "data/loadout/EvolutionRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "meta/model/rewards/TooltipMessages.h"
#include "platform/analytics/IAnalyticsService.h"
#include "platform/attribution/IAttributionService.h"

namespace vg {
namespace {

constexpr int AttributedStep = 10;

std::string_view KindOf(bool isMajor) { return isMajor ? "evo_major" : "evo_minor"; }

bool IsAvailable(const EvolutionCellData& cell, bool isMajor) {
    return isMajor ? cell.majorUpgradeState == EvolutionMajorUpgradeState::Available
                   : cell.evolutionState == EvolutionState::Available;
}

} // namespace

MetaProgressionService::MetaProgressionService(Deps deps)
    : _deps(deps), _purchases(deps.router.Subscribe<EvolutionBuyEvent>(this, &MetaProgressionService::On)) {}

// Built anew from the tables, the saved evolution, the level that the experience gives and the
// coins. A track kept by a caller does not follow later purchases.
EvolutionTrack MetaProgressionService::BuildTrack() const {
    const SheetDatabase& tables = _deps.tables.database;
    const InventoryData& wallet = _deps.inventory.GetData();
    return EvolutionTrack::Build(tables.evolutionConfigsV2, _deps.evolution.GetData(),
                                 GetLevelFromXp(tables, wallet.exp), wallet.coins);
}

void MetaProgressionService::LogTap(int position, bool isMajor) {
    _deps.analytics.LogEvoEvent("tap", KindOf(isMajor), position + 1);
}

// ItemIndex counts from the other end of the cells: with 5 cells, position 1 becomes 5 - 1 - 1 =
// 3. A position outside the cells makes at() throw.
EvolutionUnlockEvent MetaProgressionService::RequestFor(const EvolutionTrack& track, int position, bool isMajor) {
    const EvolutionCellData& cell = track.cells.at(static_cast<std::size_t>(position));
    return {.Cost = isMajor ? cell.majorCost.value_or(0) : cell.cost,
            .IsMajor = isMajor,
            .ItemIndex = static_cast<int>(track.cells.size()) - 1 - position,
            .ConfigIndex = isMajor ? cell.majorConfigIndex : 0};
}

bool MetaProgressionService::OnUnlockRequested(const EvolutionUnlockEvent& request) {
    const EvolutionTrack track = BuildTrack();
    // Undoes the reversal of RequestFor and counts from 1: with 5 cells, ItemIndex 3 gives step 2,
    // which is position 1.
    const int step = static_cast<int>(track.cells.size()) - request.ItemIndex;
    const auto position = static_cast<std::size_t>(step - 1);
    // Step 0 or less would wrap to a huge unsigned position, and a negative ItemIndex gives one
    // past the end. Both are refused before the cell is read.
    if (step < 1 || position >= track.cells.size()) return false;
    const EvolutionCellData& cell = track.cells[position];
    // A major request must also name the config index that the cell holds now, or a button drawn
    // for an earlier upgrade could buy another one.
    if (!IsAvailable(cell, request.IsMajor) || (request.IsMajor && cell.majorConfigIndex != request.ConfigIndex))
        return false;

    const std::string_view kind = KindOf(request.IsMajor);
    _deps.analytics.LogEvoEvent("attempt", kind, step);
    if (_deps.inventory.GetData().coins < request.Cost) {
        _deps.router.Publish(ShowInsufficientCurrencyCommand{
            CollectableIconType::Coin, request.Cost,
            Loc::Get(request.IsMajor ? "Evolution/MajorEvolution" : "Evolution/MinorEvolution")});
        return false;
    }
    _deps.analytics.LogEvoEvent("buy", kind, step);
    _deps.router.Publish(HideTooltipCommand{});
    _deps.router.Publish(EvolutionBuyEvent{request.Cost, request.IsMajor, step, request.ConfigIndex});
    return true;
}

void MetaProgressionService::On(const EvolutionBuyEvent& evt) {
    // The coins go first: if they can't be taken, no level rises and nothing is logged, saved or
    // announced.
    if (!_deps.inventory.RemoveCoins(evt.Cost)) return;
    if (evt.IsMajor) {
        _deps.evolution.IncrementMajorUpgradeLevel();
        _deps.evolution.UpdateTopUnlockedMajorConfigIndex(evt.ConfigIndex);
    } else {
        _deps.evolution.IncrementEvolutionLevel();
        // Tested after the increment and for equality, so going from 9 to 10 reports it and going
        // from 10 to 11 does not.
        if (_deps.evolution.GetData().evolutionLevels == AttributedStep) _deps.attribution.LogEvoIndex10Unlock();
    }
    _deps.analytics.LogSpendEvent("coin", KindOf(evt.IsMajor), evt.Cost);
    _deps.router.Publish(SaveAllCommand{});
    _deps.router.Publish(EvolutionUpdateEvent{evt.IsMajor});
}

} // namespace vg
