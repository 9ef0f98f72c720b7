/*
 * Drives decorations in two ways: pose loops recompute an offset from a stored rest pose each
 * frame, while the pulse and the spinner start endless tweens and stop them through the handle
 * they keep.
 */
#include "ui/widgets/LoopAnimations.h"

#include "base/tasks/Scheduler.h"
#include "engine/tween/Tweens.h"

namespace vg {

void PoseLoop::OnUpdate() { Apply(PoseAt(GetScheduler().Time())); }

void PoseLoop::Apply(const LoopPose& pose) {
    Node& node = GetNode();
    // A layout may have given the node a new place to rest.
    if (node.Position() != _posedPosition) _restPosition = node.Position();
    // Remembered so that the next call can tell its own move from a layout's: a rest at 100 with a
    // lift of 25 poses at 125, and finding 40 there instead makes 40 the new rest.
    _posedPosition = _restPosition + Vec2{0, pose.lift};
    node.SetPosition(_posedPosition);
    node.SetScale(_restScale * pose.scale);
    node.SetRotation(_restRotation + pose.tilt);
}

void PulseAnimation::Play() {
    Stop();
    // The same handle holds first the delay and then the fade, so Stop ends whichever is running.
    _tween = Tweens::Delay(GetNode(), _settings.delay).Unscaled().OnComplete(Bind([this] { StartPulse(); }));
}

void PulseAnimation::Stop() {
    _tween.Stop();
    GetNode().SetAlpha(0);
}

void PulseAnimation::OnEnable() {
    if (_settings.playOnEnable) Play();
}

void PulseAnimation::StartPulse() {
    GetNode().SetAlpha(_settings.minAlpha);
    _tween = Tweens::Fade(GetNode(), _settings.maxAlpha, _settings.pulseDuration)
                 .Eased(_settings.ease)
                 .Forever(LoopMode::Yoyo)
                 .Unscaled();
}

void LoadingSpinner::OnEnable() {
    GetNode().SetRotation(0);
    _tween = Tweens::Rotate(GetNode(), -360, _rotationDuration).Eased(Ease::OutCubic).Forever().Unscaled();
}

void FillBarTipFollower::OnLateUpdate() {
    GetNode().SetWorldPosition(_fill.ToWorld(_fill.LocalRect().PointAt({1, 0.5f}) + _offset));
}

} // namespace vg
