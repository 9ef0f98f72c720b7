/*
 * Shows a rune's details and acts on its equip and unequip buttons. For an owned rune, Execute
 * keeps its subscriptions until the popup closes, while the handlers look the rune up again by
 * _runeGuid, since the data may have changed since the popup opened. An equip ends in a swap
 * request, a direct equip, a highlight for choosing a rune to replace, or a toast. _currentPopup
 * marks the popup that may still be acted on; once it is null, presses and data changes are
 * ignored.
 */
#include "meta/screens/runes/RuneItemDetailHandler.h"

#include "base/Subscription.h"
#include "base/signals/Router.h"
#include "base/text/GuidSource.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/text/RuneRarityColorUtil.h"
#include "data/loadout/RuneDataRepo.h"
#include "meta/model/items/RarityLadder.h"
#include "meta/model/items/RuneUtil.h"
#include "meta/screens/runes/RuneItemDetailPopup.h"
#include "meta/screens/runes/RuneSectionMessages.h"
#include "meta/screens/runes/RuneSwapHandler.h"
#include "meta/services/runes/IRuneService.h"
#include "meta/services/runes/PrimalSlotUnlockService.h"
#include "ui/popups/HighlightPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"
#include "ui/widgets/HighlightTarget.h"

#include <algorithm>
#include <utility>

namespace vg {
namespace {

constexpr float RarityRequirementToastDuration = 2;

HighlightTargetId ToHighlightTargetId(RuneCategory category) {
    switch (category) {
    case RuneCategory::Core: return HighlightTargetId::RuneCoreSlots;
    case RuneCategory::Phase: return HighlightTargetId::RunePhaseSlots;
    case RuneCategory::Iron: return HighlightTargetId::RuneIronSlots;
    case RuneCategory::Primal: return HighlightTargetId::RunePrimalSlots;
    default: return HighlightTargetId::None;
    }
}

} // namespace

RuneItemDetailPopupData RuneItemDetailHandler::BuildPopupData(const RuneItemData& rune,
                                                              const RuneConfig& config) const {
    const SheetDatabase& tables = _deps.sheetDatabase.database;
    // Asked only for a rune that is not equipped, as an equipped one would find itself.
    const bool hasSameIdEquipped =
        !rune.IsEquipped &&
        RuneUtil::TryFindEquippedSameId(_deps.runeDataRepo.GetData().items, tables.runes, rune.RuneId, config.category);
    const RuneSwapHandler::Stats stats = RuneSwapHandler::ComputeStats(tables.runeStats, config, rune.Rarity);
    return {.RuneData = rune,
            .Config = config,
            .HasSameIdEquipped = hasSameIdEquipped,
            .Damage = stats.damage,
            .Health = stats.health,
            .PreviewOnly = false};
}

Task<> RuneItemDetailHandler::Execute(RuneItemData rune) {
    const RuneConfig* config = RuneUtil::FindRuneConfig(_deps.sheetDatabase.database.runes, rune.RuneId);
    if (!config) co_return;
    _runeGuid = rune.RuneGuid;
    RuneItemDetailPopup* popup = _deps.popupLoader.GetOrLoad<RuneItemDetailPopup>();
    if (!popup) co_return;
    _currentPopup = popup;
    // Completed by the popup's OnClose through the copy in the lambda below, which ends the wait.
    // The subscriptions are locals of this coroutine, so they last just as long.
    const TaskSource<> closed;
    const Subscription close = popup->OnClose.Subscribe([closed] { closed.Complete(); });
    const Subscription equip = popup->OnEquipPressed.Subscribe([this] { HandleEquipPressed(); });
    const Subscription unequip = popup->OnUnequipPressed.Subscribe([this] { HandleUnequipPressed(); });
    const Subscription changed =
        _deps.runeDataRepo.OnDataChanged.Subscribe([this](const RuneData&) { HandleDataChanged(); });
    // If the popup does not show, there is no close to wait for, so the wait is skipped.
    if (popup->Show(BuildPopupData(rune, *config))) co_await closed;
    _currentPopup = nullptr;
}

Task<> RuneItemDetailHandler::Execute(std::string runeId, RuneRarity rarity) {
    const RuneConfig* config = RuneUtil::FindRuneConfig(_deps.sheetDatabase.database.runes, runeId);
    if (!config) co_return;
    // A preview rune is not in the player's data, so it gets a new GUID and no slot. This overload
    // subscribes to nothing and ends without waiting for the popup to close.
    const RuneItemData rune{
        .RuneId = std::move(runeId), .RuneGuid = _deps.guids.NewGuid(), .Rarity = rarity, .EquippedSlotIndex = -1};
    RuneItemDetailPopupData data = BuildPopupData(rune, *config);
    // BuildPopupData sets this to false, so it has to be changed afterwards.
    data.PreviewOnly = true;
    if (RuneItemDetailPopup* popup = _deps.popupLoader.GetOrLoad<RuneItemDetailPopup>()) popup->Show(std::move(data));
    co_return;
}

void RuneItemDetailHandler::HandleDataChanged() {
    if (!_currentPopup) return;
    const std::optional<RuneItemData> rune = _deps.runeDataRepo.TryGetRuneByGuid(_runeGuid);
    const RuneConfig* config =
        rune ? RuneUtil::FindRuneConfig(_deps.sheetDatabase.database.runes, rune->RuneId) : nullptr;
    // The rune may have left the player's data while its details were open; there is nothing left
    // to show then.
    if (!config) return Close();
    _currentPopup->Refresh(BuildPopupData(*rune, *config));
}

void RuneItemDetailHandler::HandleEquipPressed() {
    if (!_currentPopup) return;
    const std::vector<RuneConfig>& configs = _deps.sheetDatabase.database.runes;
    const std::optional<RuneItemData> rune = _deps.runeDataRepo.TryGetRuneByGuid(_runeGuid);
    const RuneConfig* config = rune ? RuneUtil::FindRuneConfig(configs, rune->RuneId) : nullptr;
    // If the same rune is already equipped, the swap is only requested by event, and TryEquip is
    // not called here.
    if (rune && config && TryStartAnimatedSwap(*rune, config->category)) return Close();

    switch (_deps.runeService.TryEquip(_runeGuid)) {
    case RuneEquipResult::Success:
    case RuneEquipResult::Swapped:
        // The event needs the category, so it is sent only if the rune is still owned and its
        // config was found.
        if (_deps.runeDataRepo.TryGetRuneByGuid(_runeGuid) && config)
            _deps.router.Publish(RuneEquippedEvent{_runeGuid, config->category});
        break;
    case RuneEquipResult::CategoryFull: {
        if (!rune || !config) break;
        const std::vector<RuneItemData>& items = _deps.runeDataRepo.GetData().items;
        // A full category can mean two things: its slots hold runes, one of which can be replaced,
        // or it has no open slot at all.
        const bool categoryHasRunes = std::ranges::any_of(items, [&](const RuneItemData& other) {
            return other.IsEquipped && RuneUtil::GetCategoryForRune(configs, other.RuneId) == config->category;
        });
        if (categoryHasRunes) {
            // Has to start before the Close below, because it reads _currentPopup, which Close
            // clears.
            Spawn(StartReplaceHighlight(_runeGuid, config->category));
        } else if (config->category == RuneCategory::Primal) {
            // Every Primal slot is still locked: the toast names what opens the next one.
            const RuneRarity threshold =
                PrimalSlotUnlockService::GetThresholdForSlot(_deps.primalSlotUnlockService.UnlockedSlotCount());
            // With 0 slots open, the count passed above is also the index of the next slot, 0. A
            // threshold of None gives no toast.
            if (threshold != RuneRarity::None)
                _deps.router.Publish(
                    ShowGlobalInfoCommand{Loc::Format("Common/RuneRarityRequirement",
                                                      RuneRarityColorUtil::GetHex(threshold), ToDisplayName(threshold)),
                                          RarityRequirementToastDuration});
        }
        break;
    }
    default: break;
    }
    // The details close whatever the result, even when nothing was equipped.
    Close();
}

void RuneItemDetailHandler::HandleUnequipPressed() {
    if (!_currentPopup) return;
    _deps.runeService.TryUnequip(_runeGuid);
    Close();
}

bool RuneItemDetailHandler::TryStartAnimatedSwap(const RuneItemData& rune, RuneCategory category) {
    if (rune.IsEquipped) return false;
    // The twin is an equipped rune with the same id in this category. Its slot goes into the
    // request, so that the new rune can take the same place.
    const RuneItemData* twin = RuneUtil::TryFindEquippedSameId(
        _deps.runeDataRepo.GetData().items, _deps.sheetDatabase.database.runes, rune.RuneId, category);
    if (!twin) return false;
    _deps.router.Publish(RuneAnimatedSwapRequestEvent{rune.RuneGuid, category, twin->EquippedSlotIndex});
    return true;
}

// The GUID is taken by value, so that it outlives the wait for the popup to hide.
Task<> RuneItemDetailHandler::StartReplaceHighlight(std::string runeGuid, RuneCategory category) {
    // The highlight comes once the popup that asked for the equip has gone.
    if (const RuneItemDetailPopup* trigger = _currentPopup) co_await trigger->WhenHidden();
    Node* target = _deps.highlightTargets.Find(ToHighlightTargetId(category));
    // Without a target on screen there is nothing to point at, so no replacement is announced
    // either.
    if (!target) co_return;
    _deps.router.Publish(RuneReplaceTargetRequestEvent{runeGuid, category});
    _deps.popupLoader.Show<HighlightPopup>(
        PopupKeys::HighlightPopup,
        {.steps = {{*target, {.bubbleScaleUpValue = 0.1f, .bubblePulseFadeOut = 0.3f, .hideBubbleAndFinger = true}}},
         .onSequenceCompleted = [router = &_deps.router] {
             // Holds the router rather than this handler, so the callback does not depend on the
             // handler still being there. When the sequence completes, the replacement is reported
             // as cancelled.
             router->Publish(RuneReplaceCompletedEvent{.Cancelled = true});
         }});
}

// Forgets the popup at once, so that a second press while it fades does nothing.
void RuneItemDetailHandler::Close() {
    // The pointer is cleared before the popup is told, so whatever OnClosePressed sets off in this
    // handler finds no popup and returns.
    if (RuneItemDetailPopup* popup = std::exchange(_currentPopup, nullptr)) popup->OnClosePressed();
}

} // namespace vg
