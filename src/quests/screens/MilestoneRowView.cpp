/*
 * Shows a count, a progress bar, up to five chests and an optional countdown. The constructor
 * finds the chest slots and registers them with the backdrop; Refresh then fills them from new
 * data and forces the countdown to redraw. After that OnUpdate polls the remaining time each frame
 * and rewrites the label only when the whole second changes.
 */
#include "quests/screens/MilestoneRowView.h"

#include "core/text/TimeSpanExtensions.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

namespace vg {

MilestoneRowView::MilestoneRowView(Node& node)
    : Behaviour(node),
      _visitedDaysText(Find<Label>("visitedDaysText")),
      _timerText(node.TryFind("timerText") ? &node.Find<Label>("timerText") : nullptr),
      _backdrop(Find("tooltipBackdrop").Add<ChestTooltipBackdrop>()) {
    for (std::size_t slot = 0; slot < _data.Chests.size(); ++slot) {
        auto& chest = Find(fmt::format("chest{}", slot + 1)).Add<MilestoneChestView>();
        chest.GetNode().SetActive(false);
        _backdrop.Watch(chest);
        _chests.push_back(&chest);
    }
}

void MilestoneRowView::Refresh(MilestoneRowViewData data) {
    _data = std::move(data);
    _visitedDaysText.SetText(fmt::format("{}", _data.TotalVisitedDays));
    Find<FillBar>("progressBar").SetValue(_data.Progress);
    _backdrop.HideAllTooltips();
    // A slot without data keeps what it showed; the slots start hidden until their first data.
    for (std::size_t slot = 0; slot < _chests.size(); ++slot) {
        if (!_data.Chests[slot]) continue;
        _chests[slot]->GetNode().SetActive(true);
        _chests[slot]->Refresh(*_data.Chests[slot]);
    }
    // No real reading equals this minimum, not even the -1 for a missing time, so the call below
    // always writes the text if there is a timer and a time source.
    _lastDisplayedSeconds = std::numeric_limits<int>::min();
    OnUpdate();
}

void MilestoneRowView::OnUpdate() {
    if (!_timerText || !_data.GetTimeUntilNextClaim) return;
    const auto left = _data.GetTimeUntilNextClaim();
    // A missing time becomes -1, which like 0 clears the label; it also means *left is read below
    // only when it holds a value.
    const std::int64_t seconds = left ? static_cast<std::int64_t>(left->TotalSeconds()) : -1;
    if (seconds == _lastDisplayedSeconds) return;
    _lastDisplayedSeconds = seconds;
    _timerText->SetText(seconds > 0 ? FormatCooldown(*left) : std::string());
}

} // namespace vg
