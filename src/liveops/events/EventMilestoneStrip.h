#pragma once

#include "engine/scene/Node.h"
#include "liveops/events/EventTrackState.h"
#include "meta/model/rewards/RewardItemData.h"

#include <span>
#include <vector>

namespace vg {

/// One step of an event's milestone strip: its reward (tappable when it can be claimed) and the total it needs.
struct EventMilestoneStripStep {
    RewardItemData reward;
    int required = 0;
    EventMilestoneState state = EventMilestoneState::Locked;
};

/// The horizontal strip of an event popup's milestones: a scroll view "milestoneScroll" whose row "milestoneStrip"
/// holds one column per step over a bar "milestoneBar", which runs from the strip's start to the last reward and
/// fills with the season's total.
class EventMilestoneStrip {
public:
    /// The width of a reward's picture, which the bar jumps over once the reward is reached.
    static constexpr float RewardSpriteWidth = 50;
    /// How often the rewards that wait to be claimed give a shake, how far and for how long.
    static constexpr float ShakeSeconds = 2.0f;
    static constexpr float ShakeDegrees = 5.0f;
    static constexpr float ShakeDuration = 0.3f;

    explicit EventMilestoneStrip(Node& root);

    /// Shows the steps; with `scrollToTarget` the strip centres the last claimable step, or without one the last
    /// claimed. Returns the rewards that can be claimed, to be shaken now and then.
    std::vector<Handle<Node>> Show(std::span<const EventMilestoneStripStep> steps, int total, bool scrollToTarget);
    /// Gives each of the rewards that `Show` returned a shake, from upright.
    static void Shake(std::span<const Handle<Node>> claimable);

    /// How far along the strip the bar is filled for `total`: to the centre of the last step reached, then across
    /// the gap to the next reward's edge in proportion. Steps are `itemWidth` wide and `spacing` apart, after
    /// `leftPad`.
    static float FillLength(std::span<const int> required, int total, float itemWidth, float spacing, float leftPad,
                            float spriteWidth = RewardSpriteWidth);

private:
    Node& _root;
};

} // namespace vg
