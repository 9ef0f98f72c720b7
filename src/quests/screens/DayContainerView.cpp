/*
 * Draws the seven calendar days from one data object and passes taps on the unlocked day to its
 * claim callback. Initialize replaces the data and redraws every day; between such calls OnUpdate
 * polls GetCanClaim and reports a change, leaving it to the owner to send fresh data. The view
 * never works out a day's state itself.
 */
#include "quests/screens/DayContainerView.h"

#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/kit/rewards/RewardItemView.h"

#include <fmt/format.h>

namespace vg {

DayContainerView::DayContainerView(Node& node) : Behaviour(node) {
    // _data is still empty here, but its fixed array already gives the count of seven, so day1 to
    // day7 must exist under the node.
    for (std::size_t index = 0; index < _data.Days.size(); ++index) {
        Node& day = Find(fmt::format("day{}", index + 1));
        _days.push_back(&day);
        Listen(day.Get<Button>().OnClick, [this, index] { HandleDayTap(index); });
    }
}

void DayContainerView::Initialize(DayContainerViewData data) {
    _data = std::move(data);
    _hasData = true;
    // Remembering the answer that goes with this data keeps the next OnUpdate from reporting it as
    // a change.
    _lastCanClaim = _data.GetCanClaim && _data.GetCanClaim();
    for (std::size_t index = 0; index < _days.size(); ++index) DrawDay(*_days[index], _data.Days[index]);
}

void DayContainerView::OnUpdate() {
    if (!_hasData || !_data.GetCanClaim) return;
    const bool canClaim = _data.GetCanClaim();
    if (canClaim == _lastCanClaim) return;
    // Stored before the callback, so one change is reported once and not again on the next frame.
    _lastCanClaim = canClaim;
    if (_data.OnCanClaimChanged) _data.OnCanClaimChanged();
}

void DayContainerView::DrawDay(Node& day, const DayViewData& data) {
    day.Find<Label>("dayNumberText").SetText(Loc::Format("Mission/Day", data.DayNumber));
    // Only the rewards of days still to come explain themselves: the others are claimed or about to be.
    std::vector<RewardItemData> rewards = data.RewardDisplay;
    // Clears the handlers in the local copy only; _data keeps its own.
    if (data.State != DayState::Locked)
        for (RewardItemData& reward : rewards) reward.onClick = nullptr;
    ShowRewardTiles(day.Find("rewards"), rewards);
    day.Get<Button>().SetInteractable(data.State == DayState::Unlocked);
    day.Find("claimedOverlay").SetActive(data.State == DayState::Claimed);
    day.Find("highlight").SetActive(data.State == DayState::Unlocked);
    day.Find("redDot").SetActive(data.State == DayState::Unlocked);
}

void DayContainerView::HandleDayTap(std::size_t index) {
    const DayViewData& day = _data.Days[index];
    // Before the first Initialize the days are Locked by default, so an early tap does nothing.
    if (_hasData && day.State == DayState::Unlocked && day.OnClaimRequested) day.OnClaimRequested();
}

} // namespace vg
