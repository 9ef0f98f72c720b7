#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

#include <optional>

namespace vg {

/// The game's standard button. It squashes while pressed, clicks with a sound on release, and ignores double taps.
/// It runs on unscaled time, so it works in a paused battle.
class AnimatedButton : public Button {
public:
    struct Settings {
        float scaleDownValue = 0.8f;
        float animationDuration = 0.1f;
        float clickCooldown = 0.3f;
    };
    explicit AnimatedButton(Node& node) : Button(node) {}
    AnimatedButton(Node& node, const Settings& settings) : Button(node), _settings(settings) {}

protected:
    void StartPress();
    void CancelPress();
    /// Tests the rectangle from before the squash, or a press near the edge would slip off the shrinking button. Of the
    /// button's pictures only its own node takes taps, so that is the one rectangle taken at the press.
    bool IsPressValid(const PointerEvent& event) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override {}
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    bool IsCoolingDown() const;
    void ProcessClick();
    void StartScaleTween(Vec2 target);

    Settings _settings;
    bool _isPressed = false;
    std::optional<float> _lastClickTime;
    Vec2 _restScale{1, 1};
    Vec2 _previousScale = GetNode().Scale();
    Rect _pressRect;
    Tween _scaleTween;
};

/// An animated button for the items of a scrolling list: it shows its press only after a moment, so that a finger that
/// starts to scroll the list doesn't flash the item it landed on. A quicker tap still presses and clicks.
class EquipmentItemButton final : public AnimatedButton {
public:
    static constexpr float PressDelay = 0.02f;

    using AnimatedButton::AnimatedButton;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnUpdate() override;
    void OnDisable() override;

    /// When the press is to show, in unscaled time, while the finger is down and hasn't shown it yet.
    std::optional<float> _pressDue;
};

} // namespace vg
