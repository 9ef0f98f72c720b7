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

EvolutionTrack MetaProgressionService::BuildTrack() const {
    const SheetDatabase& tables = _deps.tables.database;
    const InventoryData& wallet = _deps.inventory.GetData();
    return EvolutionTrack::Build(tables.evolutionConfigsV2, _deps.evolution.GetData(),
                                 GetLevelFromXp(tables, wallet.exp), wallet.coins);
}

void MetaProgressionService::LogTap(int position, bool isMajor) {
    _deps.analytics.LogEvoEvent("tap", KindOf(isMajor), position + 1);
}

bool MetaProgressionService::TryBuy(int position, bool isMajor) {
    const EvolutionTrack track = BuildTrack();
    const auto index = static_cast<std::size_t>(position);
    if (index >= track.cells.size() || !IsAvailable(track.cells[index], isMajor)) return false;

    const EvolutionCellData& cell = track.cells[index];
    const int cost = isMajor ? *cell.majorCost : cell.cost;
    _deps.analytics.LogEvoEvent("attempt", KindOf(isMajor), position + 1);
    if (!_deps.inventory.RemoveCoins(cost)) {
        _deps.router.Publish(ShowInsufficientCurrencyCommand{
            CollectableIconType::Coin, cost,
            Loc::Get(isMajor ? "Evolution/MajorEvolution" : "Evolution/MinorEvolution")});
        return false;
    }

    _deps.analytics.LogEvoEvent("buy", KindOf(isMajor), position + 1);
    _deps.router.Publish(HideTooltipCommand{});
    Advance(cell, isMajor);
    _deps.analytics.LogSpendEvent("coin", KindOf(isMajor), cost);
    _deps.router.Publish(SaveAllCommand{});
    _deps.router.Publish(EvolutionUpdateEvent{isMajor});
    return true;
}

void MetaProgressionService::Advance(const EvolutionCellData& cell, bool isMajor) {
    if (isMajor) {
        _deps.evolution.IncrementMajorUpgradeLevel();
        _deps.evolution.UpdateTopUnlockedMajorConfigIndex(cell.majorConfigIndex);
        return;
    }
    _deps.evolution.IncrementEvolutionLevel();
    if (_deps.evolution.GetData().evolutionLevels == AttributedStep) _deps.attribution.LogEvoIndex10Unlock();
}

} // namespace vg
