/*
 * Runs one visit to the prize wheel, from building the popup's data to cleaning up after it
 * closes. `Execute` subscribes to data, shop and event-end signals, shows the popup and then
 * waits, while the popup's callbacks do the work. A spin is settled at once in the wheel service
 * but revealed slot by slot, and the `_stage` fields hold the milestone row back to what the
 * player has seen. `_buying` blocks a second purchase or a spin during a purchase, and
 * `_closingAll` marks the shutdown when the event ends.
 */
#include "liveops/wheel/ItemWheelHandler.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "data/events/ItemWheelDataRepo.h"
#include "liveops/wheel/ItemWheelAnalytics.h"
#include "liveops/wheel/ItemWheelChipPurchaseHandler.h"
#include "liveops/wheel/ItemWheelLiveopsService.h"
#include "liveops/wheel/ItemWheelMessages.h"
#include "liveops/wheel/ItemWheelMilestoneService.h"
#include "liveops/wheel/ItemWheelQuestService.h"
#include "liveops/wheel/ItemWheelRenderer.h"
#include "liveops/wheel/ItemWheelService.h"
#include "liveops/wheel/ItemWheelTaskList.h"
#include "liveops/wheel/ItemWheelThemes.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/model/rewards/TooltipMessages.h"
#include "meta/services/rewards/RewardFactory.h"
#include "ui/popups/EventInfoPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {
// The task list reports the popups it opens through `track`, so that they close together with the
// wheel, and uses `leave` to close the whole visit.
ItemWheelHandler::ItemWheelHandler(Deps deps)
    : _deps(deps),
      _taskList(deps.taskList.Create(static_cast<TaskScope&>(*this),
                                     ItemWheelTaskList::Visit{
                                         .track = [this](Popup* popup) { _sidePopups.push_back(popup); },
                                         .leave =
                                             [this] {
                                                 CloseSidePopups();
                                                 if (_popup) _popup->Hide();
                                             },
                                     })) {}

ItemWheelHandler::~ItemWheelHandler() = default;

Task<> ItemWheelHandler::Execute() {
    const ItemWheelFeatureConfig* config = _deps.feature.GetActiveFeatureConfig();
    // A config without slots counts as no wheel, so the popup isn't even loaded.
    if (!_deps.feature.IsActive() || !config || config->slots.empty()) co_return;
    _popup = _deps.popups.GetOrLoad<ItemWheelPopup>();
    if (!_popup) co_return;

    // Built in config order, so an index into `_slotRewards` is the slot's index on the wheel.
    _slotRewards.clear();
    for (const ItemWheelSlotConfig& slot : config->slots)
        _slotRewards.push_back(_deps.rewardFactory.Create(RewardItem{slot.rewardType, slot.amount}));
    Keep(_deps.feature.OnEventEnded.Subscribe(Bind(this, &ItemWheelHandler::HandleEventEnded)));
    Keep(_deps.data.OnDataChanged.Subscribe(Bind(this, &ItemWheelHandler::HandleDataChanged)));
    // Any jump to a section of the shop leaves the wheel.
    Keep(_deps.router.Subscribe<ScrollToShopSectionCommand>(Bind([this](const ScrollToShopSectionCommand&) {
        if (_popup) _popup->Hide();
    })));

    // Spawned rather than awaited, because the refreshes below do nothing unless the popup is
    // already showing. The wait for closing comes after them.
    const Future<bool> shown = Spawn(_popup->ShowUntilClosed(BuildPopupData()));
    RefreshRow();
    HandleDataChanged();
    _deps.analytics.LogOpen();
    GameLogger::Log("ITEM_WHEEL", "[ItemWheel] Popup opened with {} slots", config->slots.size());
    co_await shown;

    // From here the popup is closed. Side popups still open are closed before the pointers are
    // dropped, and the stage and closing flags are reset so that they can't block a later visit.
    _deps.analytics.LogClose();
    CloseSidePopups();
    _popup = nullptr;
    _infoPopup = nullptr;
    _slotRewards.clear();
    _stageActive = false;
    _closingAll = false;
}

// Needs an active config, which `Execute` has checked just before without a suspension in between.
ItemWheelPopupData ItemWheelHandler::BuildPopupData() {
    const ItemWheelFeatureConfig& config = *_deps.feature.GetActiveFeatureConfig();
    ItemWheelPopupData data{
        .currencyAmount = _deps.wheel.GetChips(),
        .spinCost = _deps.wheel.GetChipCostX1(),
        .spinMultipleCost = _deps.wheel.GetChipCostX10(),
        .getTimeRemaining = [&feature = _deps.feature] { return feature.GetTimeStatus(); },
        .theme = &_deps.themes.Get(config.themeKey),
        .title = ItemWheelThemeText(config.themeKey, "IntroTitle", config.introTitle),
        .skipAnimation = _deps.session.skipAnimation,
        .onSpin = Bind([this](ItemWheelSpinType type) { return HandleSpin(type); }),
        .onSpinCompleted = Bind(this, &ItemWheelHandler::HandleSpinCompleted),
        .onAllSpinsCompleted = Bind(this, &ItemWheelHandler::HandleAllSpinsCompleted),
        .onSlot = Bind(this, &ItemWheelHandler::HandleSlot),
        .onMilestone = Bind([this](int index) { return HandleMilestoneClaim(index); }),
        .onSkipToggled = Bind([this](bool skip) { _deps.session.skipAnimation = skip; }),
        .onGetChips = Bind(this, &ItemWheelHandler::HandleGetChips),
        .onQuests = Bind([this] { return _taskList->Show(); }),
        .onInfo = Bind(this, &ItemWheelHandler::HandleInfo),
    };
    // A reward without a tile still takes its place as an empty entry; leaving it out would shift
    // the later slots against the indices that spins and taps use.
    for (const Reward& reward : _slotRewards)
        data.slots.push_back(_deps.display.HasTile(reward) ? std::optional(_deps.display.ToRewardItemData(reward))
                                                           : std::nullopt);
    return data;
}

// Also called straight after opening, to set the quest dot, which the popup data doesn't carry. An
// available advert spin lights that dot too.
void ItemWheelHandler::HandleDataChanged() {
    if (!_popup || !_popup->IsShowing()) return;
    _popup->RefreshCurrency(_deps.wheel.GetChips(), _deps.wheel.GetChipCostX1(), _deps.wheel.GetChipCostX10());
    _popup->SetQuestNotification(_deps.quests.GetClaimableCount() > 0 || _deps.wheel.HasAdSpinAvailable());
}

ItemWheelMilestoneRowData ItemWheelHandler::BuildMilestoneRowData() const {
    ItemWheelMilestoneRowData row;
    // While a spin is being revealed, the row counts up from the total before it: a baseline of 40
    // with 3 of 10 slots revealed shows 43, although the stored total has already moved on.
    row.totalSpins = _stageActive ? _stageBaseline + _stageRevealed : _deps.data.GetData().totalSpins;
    const auto& steps = _deps.milestones.GetSteps();
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
        // The state follows the displayed total, so a step doesn't light up before the spin that
        // reaches it has been revealed.
        ItemWheelMilestoneStepData step{steps[i].spinsRequired, _deps.milestones.GetState(i, row.totalSpins), {}};
        for (const Reward& reward : _deps.rewardFactory.Create(steps[i].rewards))
            step.rewardDisplay.push_back(_deps.display.ToRewardItemData(reward));
        row.steps.push_back(std::move(step));
    }
    return row;
}

void ItemWheelHandler::RefreshRow() {
    if (_popup && _popup->IsShowing()) _popup->ShowMilestones(BuildMilestoneRowData());
}

Task<> ItemWheelHandler::HandleSpin(ItemWheelSpinType type) {
    // One spin at a time: a second would overwrite the baseline and the pending rewards of the one
    // still being revealed.
    if (_stageActive || _buying) co_return;
    const bool ten = type == ItemWheelSpinType::TenSpin;
    const int need = ten ? _deps.wheel.GetChipCostX10() : _deps.wheel.GetChipCostX1();
    // Costs come from the service, so a ten-spin may cost less than ten single ones: with the
    // config's defaults it needs 9 chips, and a player with 6 is offered 3.
    if (_deps.wheel.GetChips() < need) {
        // The player spins again once the chips are there.
        const Guard buying = Guard::Raise(_buying);
        co_await _deps.chips.Create()->TryPurchase(need);
        co_return;
    }
    // Must be read before the spin, which already adds to the stored total.
    const int baseline = _deps.data.GetData().totalSpins;
    std::optional<ItemWheelSpinResult> result = _deps.wheel.TrySpinWithChip(ten ? 10 : 1, need);
    // A refused spin leaves the stage untouched, so the player can try again.
    if (!result) co_return;
    _stageActive = true;
    _stageBaseline = baseline;
    // The number of slots landed on, which is also the ceiling for `_stageRevealed`.
    _stagePending = static_cast<int>(result->slotIndices.size());
    _stageRevealed = 0;
    const auto& slots = _deps.feature.GetActiveFeatureConfig()->slots;
    // Logged when the spin is settled, not when it is revealed, so closing the popup halfway loses
    // no landing.
    for (int index : result->slotIndices) {
        if (ten)
            _deps.analytics.LogMultiSpin(slots[index].rewardType, slots[index].amount);
        else
            _deps.analytics.LogSpin(slots[index].rewardType, slots[index].amount);
    }
    // Held back until the animation is over, so the reward screen doesn't give the result away.
    _pendingRewards = std::move(result->granted);
    // Redraws with nothing revealed yet, which keeps the row at the baseline as the wheel starts
    // to turn.
    RefreshRow();
    // The indices are moved out here, so this has to stay after the count and the logging that
    // read them.
    _popup->PlaySpin(std::move(result->slotIndices));
}

void ItemWheelHandler::HandleSpinCompleted() {
    // Capped at the number of spins, so an extra completion call can't push the row past the real
    // total.
    _stageRevealed = std::min(_stageRevealed + 1, _stagePending);
    RefreshRow();
}

Task<> ItemWheelHandler::HandleAllSpinsCompleted() {
    // Ending the stage switches the row back to the stored total, whether or not each slot
    // reported its own completion, and lets spins and claims through again.
    _stageRevealed = _stagePending;
    _stageActive = false;
    RefreshRow();
    if (_pendingRewards.empty()) co_return;
    // Emptied before the wait, so a repeated call finds nothing to show and a new spin can store
    // its own rewards meanwhile.
    std::vector<Reward> shown = std::exchange(_pendingRewards, {});
    co_await _deps.rewards.Create()->Execute(std::move(shown));
}

Task<> ItemWheelHandler::HandleMilestoneClaim(int stepIndex) {
    const auto& steps = _deps.milestones.GetSteps();
    // Claims wait for the reveal to end, as the row may still show a lower total than the one
    // stored.
    if (stepIndex < 0 || stepIndex >= static_cast<int>(steps.size()) || _stageActive) co_return;
    // Copied before the claim, so the analytics report the step as it was configured, whatever the
    // claim does to the list.
    const std::vector<RewardItem> configured = steps[stepIndex].rewards;
    const int required = steps[stepIndex].spinsRequired;
    std::optional<std::vector<Reward>> granted = _deps.milestones.TryClaim(stepIndex);
    // Without a grant, or with an empty one, nothing is logged and no reward screen opens.
    if (!granted || granted->empty()) co_return;
    _deps.analytics.LogMilestoneClaim(required, configured);
    GameLogger::Log("ITEM_WHEEL", "[ItemWheel] Milestone {} claimed → showing rewards", stepIndex);
    RefreshRow();
    co_await _deps.rewards.Create()->Execute(std::move(*granted));
}

// Shows the tooltip of a tapped slot. The index comes from the popup and is checked against the
// rewards built in `Execute`, which are cleared once the visit ends.
void ItemWheelHandler::HandleSlot(int slot, Vec2 screen) {
    if (slot < 0 || slot >= static_cast<int>(_slotRewards.size())) {
        GameLogger::LogWarning("ITEM_WHEEL", "[ItemWheel] Step click ignored: index={}, slotCount={}", slot,
                               _slotRewards.size());
        return;
    }
    const Reward& reward = _slotRewards[static_cast<std::size_t>(slot)];
    GameLogger::Log("ITEM_WHEEL", "[ItemWheel] Slot {} clicked → showing tooltip for {}", slot, EnumName(reward.kind));
    // Prefers the slot's own position on the wheel, and falls back to the tapped point when the
    // renderer gives none or the popup is gone.
    const Vec2 at = _popup ? _popup->Renderer().SlotToScreen(slot).value_or(screen) : screen;
    _deps.router.Publish(ShowRewardInfoTooltipCommand{reward, at});
}

Task<> ItemWheelHandler::HandleGetChips() {
    if (_buying) co_return;
    // Shares its flag with `HandleSpin`. The guard lives as long as this coroutine, so the flag is
    // lowered when the purchase ends by any path.
    const Guard buying = Guard::Raise(_buying);
    co_await _deps.chips.Create()->TryPurchase(0);
}

Task<> ItemWheelHandler::HandleInfo() {
    const ItemWheelFeatureConfig* config = _deps.feature.GetActiveFeatureConfig();
    auto* popup = _deps.popups.GetOrLoad<EventInfoPopup>(PopupKeys::EventInfoPopup);
    // During the shutdown no new info popup may open, since `HandleEventEnded` would no longer
    // close it.
    if (!config || !popup || _closingAll) co_return;
    std::string title = ItemWheelThemeText(config->themeKey, "InfoTitle", config->infoTitle);
    // The theme's text comes first, then the config's title, then the general default.
    if (title.empty()) title = Loc::Get("ItemWheel/DefaultTitle");
    // Tracked twice: the list closes it along with the wheel, and `_infoPopup` lets the end of the
    // event close it directly.
    _sidePopups.push_back(popup);
    _infoPopup = popup;
    co_await popup->ShowUntilClosed(
        {std::move(title), ItemWheelThemeText(config->themeKey, "InfoText", config->infoText)});
}

void ItemWheelHandler::HandleEventEnded() {
    if (_closingAll) return;
    // Set before anything is closed, so a repeated signal, or one raised by the closing itself,
    // returns at once.
    _closingAll = true;
    // The task list closes itself on the command; the info is closed here.
    _deps.router.Publish(ItemWheelEventEndedCommand{});
    if (_infoPopup && _infoPopup->IsShowing()) _infoPopup->OnClosePressed();
    // Hiding the popup ends the wait in `Execute`, which then does the rest of the cleanup.
    if (_popup) _popup->Hide();
}

void ItemWheelHandler::CloseSidePopups() {
    // The list may hold popups the player has already closed, or the same one twice after
    // reopening it, so those not showing are skipped.
    for (Popup* popup : _sidePopups)
        if (popup->IsShowing()) popup->OnClosePressed();
    _sidePopups.clear();
}

} // namespace vg
