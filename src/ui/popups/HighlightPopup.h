#pragma once

#include "ui/popups/HighlightPopupData.h"
#include "ui/popups/PopupBase.h"

namespace vg {

class PointerRouter;

/// Leads the player through a few taps. It covers the screen, lifts one target at a time out of the cover, and points
/// at it. The tap does the target's own job, and completes the step.
class HighlightPopup final : public PopupBase<HighlightPopupData> {
public:
    struct Deps {
        PointerRouter& pointer;
    };
    HighlightPopup(Node& node, Deps deps);

private:
    /// The prefab's root may set these with "data-" attributes.
    struct Config {
        int highlightSortOrder = 999;
        float fingerTapDistance = 100;
        float fingerTapDuration = 0.5f;
        float fingerOffset = 100;
        float bubblePulseDuration = 1;
        Ease bubblePulseEase = Ease::InOutSine;
    };

    /// All that was done to the present target, undone when this is destroyed.
    struct Lift {
        Handle<Node> target;
        Guard frame;
        Guard guardShown;
        Guard guardOrder;
        Guard sortOrder;
        Guard tapArea;
        Subscription tap;
    };

    void OnShow(const HighlightPopupData& data) override;
    void OnBeforeHide() override;
    void OnDeactivated() override;
    void OnLateUpdate() override;

    void ShowCurrentStep();
    void SetupHighlight(const HighlightStep& step);
    void SetupClickDetector(Node& target);
    void SetupBubbleAndFinger(const Node& target, const HighlightVisualSettings& look);
    void OnTargetClicked();
    void CleanupHighlight();
    Task<> OnSequenceCompleted();

    Deps _deps;
    Config _config;
    Node& _markers = Find("markers");
    Node& _bubble = Find("bubble");
    Node& _finger = Find("finger");
    Node& _tapGuard = Find("tapGuard");
    std::size_t _currentStepIndex = 0;
    std::optional<Lift> _lift;
    Tween _pause;
};

} // namespace vg
