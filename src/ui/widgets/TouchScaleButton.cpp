/*
 * Plays a press as a snap to full scale, a shrink and an optional sound; _pressed lets only the
 * first up or exit event start the way back.
 */
#include "ui/widgets/TouchScaleButton.h"

#include "core/messages/AudioMessages.h"
#include "core/messages/EventBus.h"
#include "engine/tween/Tweens.h"

namespace vg {

void TouchScaleButton::OnPointerDown(const PointerEvent&) {
    _pressed = true;
    GetNode().SetScale(1);
    Tweens::Scale(GetNode(), _settings.scaleDownValue, _settings.animationDuration);
    if (_settings.sound) EventBus::Publish(PlaySfxEvent{*_settings.sound});
}

void TouchScaleButton::SpringBack() {
    if (std::exchange(_pressed, false)) Tweens::Scale(GetNode(), 1.f, _settings.animationDuration);
}

} // namespace vg
