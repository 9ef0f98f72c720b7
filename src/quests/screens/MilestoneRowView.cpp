#include "quests/screens/MilestoneRowView.h"

#include "base/signals/Router.h"
#include "core/text/TimeSpanExtensions.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenSpace.h"
#include "meta/model/rewards/TooltipMessages.h"

#include <fmt/format.h>

namespace vg {

MilestoneRowView::MilestoneRowView(Node& node, Deps deps)
    : Behaviour(node),
      _deps(deps),
      _visitedDaysText(Find<Label>("visitedDaysText")),
      _timerText(node.TryFind("timerText") ? &node.Find<Label>("timerText") : nullptr) {
    for (std::size_t slot = 0; slot < _data.Chests.size(); ++slot) {
        Node& chest = Find(fmt::format("chest{}", slot + 1));
        _chests.push_back(&chest);
        chest.SetActive(false);
        Listen(chest.Get<Button>().OnClick, [this, slot] { HandleChestTap(slot); });
    }
}

void MilestoneRowView::Refresh(MilestoneRowViewData data) {
    _data = std::move(data);
    _visitedDaysText.SetText(fmt::format("{}", _data.TotalVisitedDays));
    Find<FillBar>("progressBar").SetValue(_data.Progress);
    // A slot without data is hidden, so that a cached popup never shows the chests of another block.
    for (std::size_t slot = 0; slot < _chests.size(); ++slot) {
        _chests[slot]->SetActive(_data.Chests[slot].has_value());
        if (_data.Chests[slot]) DrawChest(*_chests[slot], *_data.Chests[slot]);
    }
    _lastDisplayedSeconds = std::numeric_limits<int>::min();
    OnUpdate();
}

void MilestoneRowView::OnUpdate() {
    if (!_timerText || !_data.GetTimeUntilNextClaim) return;
    const auto left = _data.GetTimeUntilNextClaim();
    const std::int64_t seconds = left ? static_cast<std::int64_t>(left->TotalSeconds()) : -1;
    if (seconds == _lastDisplayedSeconds) return;
    _lastDisplayedSeconds = seconds;
    _timerText->SetText(seconds > 0 ? FormatCooldown(*left) : std::string());
}

void MilestoneRowView::DrawChest(Node& chest, const MilestoneChestViewData& data) {
    chest.Find<Label>("dayRequirementText").SetText(fmt::format("{}", data.VisitedDaysRequired));
    chest.Find("closedChest").SetActive(data.State == ClaimState::Locked);
    chest.Find("claimableChest").SetActive(data.State == ClaimState::Claimable);
    chest.Find("openChest").SetActive(data.State == ClaimState::Claimed);
}

void MilestoneRowView::HandleChestTap(std::size_t slot) {
    if (!_data.Chests[slot]) return;
    const MilestoneChestViewData& chest = *_data.Chests[slot];
    if (chest.State == ClaimState::Claimable && chest.OnClaimRequested) {
        chest.OnClaimRequested(chest.VisitedDaysRequired);
    } else if (chest.State == ClaimState::Locked && !chest.RewardDisplay.empty()) {
        const Rect place = ScreenRect(*_chests[slot]);
        _deps.router.Publish(ShowRewardTooltipCommand{chest.RewardDisplay, {place.Center().x, place.max.y}});
    }
}

} // namespace vg
