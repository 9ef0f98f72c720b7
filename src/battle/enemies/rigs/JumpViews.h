#pragma once

#include "base/math/Curve.h"
#include "battle/enemies/rigs/RigViews.h"
#include "combat/components/Enemies.h"
#include "engine/tween/Ease.h"

namespace vg {

struct Skill;

/// An enemy that hops at the hero whenever its timed action comes round: its "popTarget" squashes, then it leaps.
class JumpBehaviour final : public EntityProvider, public IActionView {
public:
    using EntityProvider::EntityProvider;

    /// The skill's range is the length of a leap, and its shot speed the leaps that would fit in a second.
    void ApplyViewConfig(const Skill& skill);
    void OnAction(Vec2 targetPosition) override { Spawn(Jump(targetPosition)); }

private:
    void Initialize() override;
    Task<> Jump(Vec2 towards);

    Node& _popTarget = Find("popTarget");
    float _range = 0;
    float _leapSeconds = 0;
};

/// A leap of a fixed length and direction, for a puppet's clip to set off.
class AnimatedJumpBehaviour final : public Behaviour {
public:
    using Behaviour::Behaviour;

    void PerformJump();
    void OnJump();

    Vec2 direction{-1, 0};
    float distance = 2.5f;
    float duration = 1;
    Ease jumpEase = Ease::Linear;
};

/// When an enemy jumps and where to. Whoever makes it jump counts the timers down.
struct JumpComponent {
    float jumpCooldown = 0;
    float jumpDuration = 0;
    float cooldownTimer = 0; ///< Until take-off.
    float durationTimer = 0; ///< Until the landing.
    bool isJumping = false;
    bool canJump = false;
    Vec2 targetPosition;
    float jumpDistance = 0;
};

/// Shows a JumpComponent: crouches ahead of the jump, carries the body through the air, and lands.
class JumpView final : public RigView {
public:
    using RigView::RigView;

    Curve jumpHeightCurve = Curve::EaseInOut(0, 0, 1, 1);
    float jumpHeight = 3;

private:
    enum class JumpState { Idle, JumpStart, OnAir, JumpEnd };

    void Initialize() override;
    void OnUpdate() override;
    [[nodiscard]] JumpState CheckTransition(const JumpComponent& jump) const;
    void TransitionToState(JumpState state);
    void UpdateMovement(const JumpComponent& jump);

    JumpState _state = JumpState::Idle;
    float _stateTimer = 0;
    Vec2 _startPosition;
    /// Where the flight lands, as it was at take-off.
    Vec2 _targetPosition;
};

} // namespace vg
