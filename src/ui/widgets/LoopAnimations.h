#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "ui/widgets/LoopMotions.h"

// Decorations that draw the eye for as long as they are enabled.

namespace vg {

/// Poses its node by the game clock, and puts it back at rest when disabled.
class PoseLoop : public Behaviour {
public:
    using Behaviour::Behaviour;

private:
    virtual LoopPose PoseAt(double clock) const = 0;

    void OnUpdate() override;
    void OnDisable() override { Apply({}); }
    void Apply(const LoopPose& pose);

    Vec2 _restScale = GetNode().Scale();
    float _restRotation = GetNode().Rotation();
    Vec2 _restPosition = GetNode().Position();
    Vec2 _posedPosition = _restPosition;
};

template <class Motion> class MotionLoop final : public PoseLoop {
public:
    explicit MotionLoop(Node& node, const Motion& motion = {}) : PoseLoop(node), _motion(motion) {}

private:
    LoopPose PoseAt(double clock) const override { return _motion.At(clock); }

    Motion _motion;
};

using BounceAnimation = MotionLoop<BounceMotion>;
using BounceAnimationVertical = MotionLoop<VerticalBounceMotion>;
using JumpAnimation = MotionLoop<JumpMotion>;

/// Fades its node in and out without end, on real time. While it is stopped the node is invisible.
class PulseAnimation final : public Behaviour {
public:
    struct Settings {
        float pulseDuration = 0.8f;
        float minAlpha = 0.3f;
        float maxAlpha = 1;
        Ease ease = Ease::InOutSine;
        float delay = 0;
        bool playOnEnable = true;
    };
    PulseAnimation(Node& node, const Settings& settings) : Behaviour(node), _settings(settings) {}

    void Play();
    void Stop();

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void StartPulse();

    Settings _settings;
    Tween _tween;
};

/// Turns its node clockwise without end, on real time, slowing down towards the end of each turn.
class LoadingSpinner final : public Behaviour {
public:
    explicit LoadingSpinner(Node& node, float rotationDuration = 1)
        : Behaviour(node), _rotationDuration(rotationDuration) {}

private:
    void OnEnable() override;
    void OnDisable() override { _tween.Stop(); }

    float _rotationDuration;
    Tween _tween;
};

/// Keeps its node on the moving end of a bar's fill.
class FillBarTipFollower final : public Behaviour {
public:
    FillBarTipFollower(Node& node, Node& fill, Vec2 offset) : Behaviour(node), _fill(fill), _offset(offset) {}

private:
    void OnLateUpdate() override;

    Node& _fill;
    Vec2 _offset;
};

} // namespace vg
