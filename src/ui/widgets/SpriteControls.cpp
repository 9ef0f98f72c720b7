/*
 * Gives sprites in the world the behaviour of buttons, switches and progress bars, and adds a
 * button whose presses are passed in by hand. For that button TryPress and Release come as a pair:
 * the first shrinks it, the second grows it back and may report a click.
 */
#include "ui/widgets/SpriteControls.h"

#include "core/messages/AudioMessages.h"
#include "core/messages/EventBus.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"

#include <utility>

namespace vg {
namespace {

constexpr float LeastVisibleFill = 0.001f;
constexpr float PressedScale = 0.85f;
constexpr float PressDuration = 0.1f;
constexpr float ClickCooldown = 0.3f;

} // namespace

SpriteButton::SpriteButton(Node& node) : AnimatedButton(node) {
    const auto* sprite = node.TryGet<SpriteRenderer>();
    if (sprite && node.LocalRect().IsEmpty()) node.SetSize(sprite->LocalBounds().Size());
}

SpriteToggle::SpriteToggle(Node& node) : Behaviour(node) {
    Listen(node.Get<Button>().OnClick, this, &SpriteToggle::Toggle);
}

void SpriteToggle::Toggle() {
    SetIsOnWithoutNotify(!IsOn());
    OnToggled.Emit(IsOn());
}

SpriteSlider::SpriteSlider(Node& node) : Behaviour(node), _fill(Find<SpriteRenderer>("fill")) {}

float SpriteSlider::GetValueNormalized() const { return _fill.Fill(); }

void SpriteSlider::SetValueNormalized(float value) {
    _fill.SetFill(value);
    // A fill of 0.001 or less hides the sprite altogether; 0.002 shows it.
    _fill.SetEnabled(value > LeastVisibleFill);
}

bool RenderTextureButton::TryPress(Vec2 worldPoint) {
    if (!Covers(worldPoint)) return false;
    // During the cooldown the press is still claimed, but _isPressed stays false, so the Release
    // that follows does nothing.
    if (_cooldown.IsAlive()) return true;
    _isPressed = true;
    ScaleTo(_originalScale * PressedScale, Ease::OutQuad);
    return true;
}

void RenderTextureButton::Release(Vec2 worldPoint) {
    if (!std::exchange(_isPressed, false)) return;
    ScaleTo(_originalScale, Ease::OutBack);
    // The scale is already on its way back here, so letting go off the button restores it without
    // a click.
    if (!Covers(worldPoint)) return;
    _cooldown = Tweens::Delay(GetNode(), ClickCooldown).Unscaled();
    EventBus::Publish(PlaySfxEvent{SfxId::ButtonClick});
    OnClicked.Emit();
}

void RenderTextureButton::ScaleTo(Vec2 scale, Ease ease) {
    _scaleTween.Stop();
    _scaleTween = Tweens::Scale(GetNode(), scale, PressDuration).Eased(ease).Unscaled();
}

} // namespace vg
