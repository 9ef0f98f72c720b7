#pragma once

#include "engine/scene/Behaviour.h"

#include <string>

namespace vg {

class AnimationHandler;
class Animator;

/// How a rig plays its clip: how fast, whether it loops, and whether it shares its crowd's pose.
struct AnimationProperties {
    float speed = 1;
    bool loop = true;
    bool optimized = false; ///< Shares its pose with the other rigs of its key.
};

/// Plays the clips of its node's animator on a clock of its own, so that the caller decides on speed and looping, and a
/// crowd can share one pose. The node's `data-instancer-key` names the crowd.
class ManualAnimationPlayer final : public Behaviour {
public:
    explicit ManualAnimationPlayer(Node& node);

    /// From the start. An unknown id is logged, and the present clip goes on.
    void PlayClip(std::string_view id, AnimationProperties properties = {});
    [[nodiscard]] const std::string& CurrentClip() const { return _currentClip; }
    /// 0 for an unknown id.
    [[nodiscard]] float ClipLength(std::string_view id) const;

private:
    void OnUpdate() override;
    void OnDisable() override;

    Animator& _animator;
    AnimationHandler& _handler;
    const std::string _instancerKey;
    std::string _currentClip;
    AnimationProperties _properties;
    float _currentTime = 0;
};

} // namespace vg
