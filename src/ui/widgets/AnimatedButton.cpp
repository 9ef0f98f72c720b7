/*
 * Squashes a button while it is held and turns a valid release into one click with a sound.
 * Pointer down starts the press, leaving the pressed area cancels it, and pointer up ends it and
 * clicks if the pointer is still inside and wasn't dragging. In between, late updates learn the
 * scale to return to. The list variant puts off the start of the press and then uses the same
 * release path.
 */
#include "ui/widgets/AnimatedButton.h"

#include "base/log/GameLogger.h"
#include "base/tasks/Scheduler.h"
#include "core/messages/AudioMessages.h"
#include "core/messages/EventBus.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScreenSpace.h"

namespace vg {

void AnimatedButton::OnPointerDown(const PointerEvent&) {
    if (!IsCoolingDown()) StartPress();
}

void AnimatedButton::OnPointerUp(const PointerEvent& event) {
    if (!_isPressed) return;
    CancelPress();
    if (!event.dragging && IsPressValid(event) && IsInteractable()) ProcessClick();
}

void AnimatedButton::OnPointerExit(const PointerEvent& event) {
    if (_isPressed && !IsPressValid(event)) CancelPress();
}

void AnimatedButton::OnLateUpdate() {
    // The button rests at whatever scale it is left at, but not at one that it only passes through as it pops in.
    const Vec2 scale = GetNode().Scale();
    // Steady means the same scale as one frame ago. A scale in motion, a zero scale and the
    // button's own squash are all left out, or the button would return to the wrong size.
    const bool steady = std::exchange(_previousScale, scale) == scale;
    if (steady && scale != Vec2{} && !_isPressed && !_scaleTween.IsAlive()) _restScale = scale;
}

void AnimatedButton::OnDisable() {
    // A button disabled in mid-press gets no release animation, so it snaps to its resting scale
    // and doesn't come back squashed.
    if (!std::exchange(_isPressed, false)) return;
    _scaleTween.Stop();
    GetNode().SetScale(_restScale);
}

void AnimatedButton::StartPress() {
    // A release still growing back is finished first, so that the rectangle is measured at full
    // size and not partway.
    _scaleTween.Complete();
    _pressRect = ScreenRect(GetNode(), TapRect());
    _isPressed = true;
    StartScaleTween(_restScale * _settings.scaleDownValue);
}

void AnimatedButton::CancelPress() {
    if (std::exchange(_isPressed, false)) StartScaleTween(_restScale);
}

bool AnimatedButton::IsPressValid(const PointerEvent& event) const {
    if (_pressRect.IsEmpty()) return false;
    const Node& node = GetNode();
    const bool active = node.IsActiveInHierarchy();
    const bool contains = _pressRect.Contains(event.position);
    GameLogger::Log("UI", "active:{0}, name:{1}, target:{2}, contains:{3}, rect:{4}, pos:{5}", active, node.Name(),
                    true, contains,
                    fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", _pressRect.min.x, _pressRect.min.y,
                                _pressRect.Width(), _pressRect.Height()),
                    fmt::format("({:.2f}, {:.2f})", event.position.x, event.position.y));
    return active && contains;
}

bool AnimatedButton::IsCoolingDown() const {
    // Before the first click there is no time to compare, so the button is ready. With a cooldown
    // of 0.3, a click at 10.0 blocks one at 10.2 but not one at 10.4.
    return _lastClickTime && GetScheduler().UnscaledTime() - *_lastClickTime < _settings.clickCooldown;
}

void AnimatedButton::ProcessClick() {
    // Checked again here because EquipmentItemButton starts its press without looking at the
    // cooldown.
    if (IsCoolingDown()) return;
    EventBus::Publish(PlaySfxEvent{SfxId::ButtonClick});
    _lastClickTime = GetScheduler().UnscaledTime();
    OnClick.Emit();
}

void AnimatedButton::StartScaleTween(Vec2 target) {
    _scaleTween.Stop();
    _scaleTween = Tweens::Scale(GetNode(), target, _settings.animationDuration).Unscaled();
}

void EquipmentItemButton::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) _pressDue = GetScheduler().UnscaledTime() + PressDelay;
}

void EquipmentItemButton::OnUpdate() {
    if (_pressDue && GetScheduler().UnscaledTime() >= *_pressDue) {
        _pressDue.reset();
        StartPress();
    }
}

void EquipmentItemButton::OnPointerUp(const PointerEvent& event) {
    // The list taking the finger for a scroll ends the touch too, as a drag: then no press shows.
    if (std::exchange(_pressDue, std::nullopt) && !event.dragging) StartPress();
    // A quick tap was pressed just above, so the base class can release and click it. After an
    // early drag nothing is pressed, and the base class returns at once.
    AnimatedButton::OnPointerUp(event);
}

void EquipmentItemButton::OnDisable() {
    // Otherwise the press would still fall due once the button is enabled again.
    _pressDue.reset();
    AnimatedButton::OnDisable();
}

} // namespace vg
