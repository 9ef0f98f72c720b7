#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <optional>

namespace vg {

/// How the bubble and the pointing finger around a highlighted control look and pulse.
struct HighlightVisualSettings {
    float bubbleScale = 1;
    /// What the bubble gains in scale, and loses in alpha, at the peak of its pulse.
    float bubbleScaleUpValue = 0.3f;
    float bubblePulseFadeOut = 0.6f;
    float handScale = 1;
    /// By default the finger comes from the middle of the screen.
    std::optional<bool> forceHandPointingUp{};
    bool hideBubbleAndFinger = false;
};

struct HighlightStep {
    /// On a canvas. A step whose target is gone is skipped.
    Handle<Node> target;
    HighlightVisualSettings visualSettings{};
    std::function<void()> onBeforeHighlight{};
    /// The player has tapped the target.
    std::function<void()> onStepCompleted{};
};

struct HighlightPopupData {
    std::vector<HighlightStep> steps;
    /// After the last step, once the popup has hidden. Not for an empty list of steps.
    std::function<void()> onSequenceCompleted{};
    /// Game time.
    float delayBetweenSteps = 0.3f;
};

} // namespace vg
