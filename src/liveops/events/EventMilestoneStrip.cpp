/*
 * Rebuilds an event's row of milestone columns and the progress bar beneath them. Show replaces
 * the old columns, runs a layout pass, then measures the result to size the bar, fill it through
 * FillLength and, if asked, scroll to a step. It returns handles to the claimable tiles, which the
 * caller passes to Shake.
 */
#include "liveops/events/EventMilestoneStrip.h"

#include "base/math/Math.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/StackLayout.h"
#include "meta/kit/rewards/RewardItemView.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {

namespace {

constexpr const char* StepName = "milestone";

} // namespace

EventMilestoneStrip::EventMilestoneStrip(Node& root) : _root(root) {}

// Works in the strip's own units from its left edge, and `required` must rise from step to step.
// With needs {10, 20}, width 100, spacing 20, padding 10 and sprite 50, the centres are 60 and
// 180: a total of 5 gives 17.5, 10 gives 60, 15 gives 120 and 20 gives 180.
float EventMilestoneStrip::FillLength(std::span<const int> required, int total, float itemWidth, float spacing,
                                      float leftPad, float spriteWidth) {
    const int count = static_cast<int>(required.size());
    if (count == 0 || total < 1) return 0;
    const auto centre = [&](int step) { return leftPad + (itemWidth + spacing) * step + itemWidth / 2; };
    const float half = spriteWidth / 2;
    int reached = count - 1;
    while (reached >= 0 && total < required[reached]) --reached;
    if (reached == count - 1) return centre(reached);
    // The total is at least 1 and below the first need here, so the divisor is positive.
    if (reached < 0) return (centre(0) - half) * total / required[0];
    // The next step is above the total and this one at or below it, so the gap is never empty.
    const float share = static_cast<float>(total - required[reached]) / (required[reached + 1] - required[reached]);
    // Exactly on a step the fill stops at its centre; one point more carries it past the picture's
    // far edge.
    if (share <= 0) return centre(reached);
    const float from = centre(reached) + half;
    const float to = centre(reached + 1) - half;
    return from + (to - from) * share;
}

std::vector<Handle<Node>> EventMilestoneStrip::Show(std::span<const EventMilestoneStripStep> steps, int total,
                                                    bool scrollToTarget) {
    Node& strip = _root.Find("milestoneStrip");
    // Walks a copy, since destroying a child may change the strip's own list. The name check
    // spares the bar, which is looked up under the same strip below.
    for (Node* child : std::vector<Node*>(strip.Children().begin(), strip.Children().end()))
        if (child->Name() == StepName) child->Destroy();

    std::vector<Handle<Node>> claimable;
    std::vector<Node*> columns;
    std::vector<int> required;
    for (const EventMilestoneStripStep& step : steps) {
        Node& column = strip.Instantiate("liveops/board_milestone");
        // A step marks only that it waits to be claimed or has been; one not yet reached shows its reward plainly.
        using State = RewardItemView::State;
        column.Find("rewardTile")
            .GetOrAdd<RewardItemView>()
            .Setup(step.reward, step.state == EventMilestoneState::Claimed     ? State::Claimed
                                : step.state == EventMilestoneState::Claimable ? State::Claimable
                                                                               : State::Plain);
        column.Find<Label>("pointsText").SetText(fmt::format("{}", step.required));
        if (step.state == EventMilestoneState::Claimable) claimable.emplace_back(column.Find("rewardTile"));
        columns.push_back(&column);
        required.push_back(step.required);
    }

    auto& scroll = _root.Find<ScrollView>("milestoneScroll");
    // Sizes are read only after this pass, because the new columns have just been added.
    RebuildLayout(scroll.GetNode());
    const auto& layout = strip.Get<StackLayout>();
    const float itemWidth = columns.empty() ? 0 : columns.front()->Size().x;
    const float leftPad = layout.Padding().left;
    // The same point as FillLength's centre of the last step, so reaching that step fills the bar
    // completely.
    const float length =
        columns.empty() ? 0 : leftPad + (itemWidth + layout.Gap()) * (columns.size() - 1) + itemWidth / 2;
    Node& bar = strip.Find("milestoneBar");
    bar.SetActive(!columns.empty());
    bar.SetSize({length, bar.Size().y});
    // From the strip's left edge; the row places its steps alone.
    bar.SetLocalPosition({-strip.Size().x * strip.Pivot().x + length / 2, bar.LocalPosition().y});
    const float filled = FillLength(required, total, itemWidth, layout.Gap(), leftPad);
    // Without steps the length is 0, and the check avoids dividing by it.
    bar.Get<FillBar>().SetValue(length > 0 ? Clamp(filled, 0.f, length) / length : 0);

    if (scrollToTarget) {
        const auto last = [&](EventMilestoneState state) {
            for (int i = static_cast<int>(steps.size()) - 1; i >= 0; --i)
                if (steps[i].state == state) return i;
            return -1;
        };
        int target = last(EventMilestoneState::Claimable);
        if (target < 0) target = last(EventMilestoneState::Claimed);
        // Columns were added one per step in order, so a step's index also finds its column.
        if (target >= 0) scroll.SetOffset(scroll.OffsetShowing(*columns[target]));
    }
    return claimable;
}

void EventMilestoneStrip::Shake(std::span<const Handle<Node>> claimable) {
    for (const Handle<Node>& tile : claimable) {
        // A handle may have gone empty since Show, for instance when a later Show destroyed the
        // columns.
        if (!tile) continue;
        Tweens::Stop(*tile);
        // A shake cut short by the stop could leave the tile tilted, and the next one would start
        // from there.
        tile->SetRotation(0);
        Tweens::PunchRotation(*tile, ShakeDegrees, ShakeDuration);
    }
}

} // namespace vg
