/*
 * Poses a rig from a clock kept here, or copies the pose of the rig that leads its key. Each
 * update poses first and moves the clock on after, so a new clip shows its first pose before it
 * advances.
 */
#include "battle/enemies/rigs/ManualAnimationPlayer.h"

#include "base/log/GameLogger.h"
#include "battle/enemies/rigs/AnimationHandler.h"
#include "engine/animation/Animator.h"
#include "engine/scene/PrefabElement.h"

namespace vg {

ManualAnimationPlayer::ManualAnimationPlayer(Node& node)
    : Behaviour(node),
      _animator(node.Get<Animator>()),
      _handler(Service<AnimationHandler>()),
      _instancerKey(node.Source()->Text("data-instancer-key", "default")) {
    _animator.SetSpeed(0);
}

void ManualAnimationPlayer::PlayClip(std::string_view id, AnimationProperties properties) {
    if (!_animator.HasClip(id))
        return GameLogger::LogWarning("ANIMATION", "Animation with ID '{0}' not found in {1}", id, GetNode().Path());
    // A rig that plays for itself gives up the lead, or its crowd would go on copying a clip of
    // its own.
    if (!properties.optimized) _handler.RemoveMasterSampler(_instancerKey, GetNode());
    _currentClip = id;
    _properties = properties;
    _currentTime = 0;
}

float ManualAnimationPlayer::ClipLength(std::string_view id) const { return _animator.ClipLength(id); }

void ManualAnimationPlayer::OnUpdate() {
    if (_currentClip.empty()) return;
    const float length = ClipLength(_currentClip);
    const Node& master = _properties.optimized ? _handler.MasterSampler(_instancerKey, GetNode()) : GetNode();
    if (&master == &GetNode()) {
        // The animator takes the time as a share of the clip: 0.5 s into 2 s is 0.25.
        _animator.Play(_currentClip, InverseLerp(0, length, _currentTime));
    } else {
        _animator.Stop();
        AnimationHandler::ApplyToTransforms(master, GetNode());
    }

    // The clock also runs while copying, so a rig that takes over the lead goes on from its own
    // time.
    _currentTime += DeltaTime() * _properties.speed;
    // A clip that does not loop stays on its last pose.
    if (_currentTime >= length) _currentTime = _properties.loop ? 0 : length;
}

void ManualAnimationPlayer::OnDisable() {
    _handler.RemoveMasterSampler(_instancerKey, GetNode());
    // With no clip named, a caller that compares `CurrentClip` starts its clip again.
    _currentClip.clear();
}

} // namespace vg
