/*
 * Moves enemies that jump, in two ways. `JumpBehaviour` and `AnimatedJumpBehaviour` start a
 * `LeapBy` task that shifts their node frame by frame. `JumpView` instead follows the timers of a
 * `JumpComponent`, which it only reads, through four states, and in flight writes the position to
 * the entity's `MovementComponent` before the node follows.
 */
#include "battle/enemies/rigs/JumpViews.h"

#include "base/tasks/Scheduler.h"
#include "combat/components/Movement.h"
#include "config/tables/EnemyRows.h"
#include "engine/animation/Animator.h"
#include "engine/scene/PrefabElement.h"
#include "engine/tween/Tweens.h"

namespace vg {
namespace {

constexpr float PopDuration = 0.2f;
constexpr float PopScale = 0.6f;

/// Carries a node by `way`, eased by `ease`, as a hop: in the first half it rises `data-jump-power` above where it
/// started, whichever way it leaps, and in the second it drops onto its landing.
Task<> LeapBy(Handle<Behaviour> jumper, Vec2 way, float seconds, Ease ease) {
    Node& node = jumper->GetNode();
    Scheduler& time = jumper->GetScheduler();
    const Vec2 start = node.WorldPosition();
    const Vec2 landing = start + way;
    const float peak = start.y + node.Source()->Float("data-jump-power", 2);
    // With 0 seconds the loop is skipped, so nothing is divided by zero and the node goes straight
    // to its landing.
    for (float elapsed = 0; elapsed < seconds; elapsed += time.DeltaTime()) {
        const float progress = elapsed / seconds;
        // Only the sideways motion uses `ease`. From height 0 with a power of 2, a quarter of the
        // way gives OutQuad(0.5) = 0.75 and a height of 1.5; halfway it is at 2.
        const float height = progress < 0.5f ? Lerp(start.y, peak, ApplyEase(Ease::OutQuad, 2 * progress))
                                             : Lerp(peak, landing.y, ApplyEase(Ease::InQuad, 2 * progress - 1));
        node.SetWorldPosition({start.x + way.x * ApplyEase(ease, progress), height});
        co_await time.NextFrame();
    }
    // The last frame of the loop falls short of the full way, so the landing is set exactly.
    node.SetWorldPosition(landing);
}

} // namespace

void JumpBehaviour::Initialize() {
    AddAll<TimedActionComponent>();
    Set(TimedActionViewComponent{this});
    _popTarget.SetScale(1);
}

void JumpBehaviour::ApplyViewConfig(const Skill& skill) {
    _range = skill.range;
    // A shot speed of 4 gives leaps of 0.25 s; 0 or less gives a leap without flight time.
    _leapSeconds = skill.shotSpeed > 0 ? 1 / skill.shotSpeed : 0;
    Set(TimedActionComponent{.timer = skill.cooldown / 2, .cooldown = skill.cooldown});
}

Task<> JumpBehaviour::Jump(Vec2 towards) {
    // The leap is always a full range long, even if the target is nearer. Its direction is fixed
    // before the squash, so a target that moves meanwhile is not followed.
    const Vec2 way = Normalized(towards - GetNode().WorldPosition()) * _range;
    co_await Tweens::Scale(_popTarget, Vec2{1, PopScale}, PopDuration / 2);
    // Not awaited, unlike the squash before it: the leap begins without waiting for the body to
    // stretch back.
    Tweens::Scale(_popTarget, Vec2{1, 1}, PopDuration / 2);
    co_await LeapBy(this, way, _leapSeconds, Ease::OutQuad);
}

void AnimatedJumpBehaviour::PerformJump() { GetNode().GetInChildren<Animator>().Play("BossJump"); }

void AnimatedJumpBehaviour::OnJump() { Spawn(LeapBy(this, Normalized(direction) * distance, duration, jumpEase)); }

void JumpView::Initialize() {
    AddAll<JumpComponent>();
    TransitionToState(JumpState::Idle);
}

void JumpView::OnUpdate() {
    const JumpComponent& jump = Get<JumpComponent>();
    _stateTimer += DeltaTime();
    // Moves by the state from before this frame's transition, so the flight's first step comes an
    // update after `OnAir` is entered.
    if (_state == JumpState::OnAir && jump.isJumping) UpdateMovement(jump);
    if (const JumpState next = CheckTransition(jump); next != _state) TransitionToState(next);
}

JumpView::JumpState JumpView::CheckTransition(const JumpComponent& jump) const {
    using enum JumpState;
    // The crouch starts one clip length before take-off: with a clip of 0.5 s, once the cooldown
    // is down to 0.5.
    const bool isDue = jump.cooldownTimer <= _animationPlayer.ClipLength("jump-start");
    switch (_state) {
    case Idle: return isDue && jump.cooldownTimer > 0 && !jump.isJumping ? JumpStart : Idle;
    // If the cooldown is raised again during the crouch, the jump is called off and the view
    // returns to idle.
    case JumpStart: return jump.isJumping && jump.durationTimer > 0 ? OnAir : isDue ? JumpStart : Idle;
    // The landing waits until the flag is cleared and the flight time has run out, both.
    case OnAir: return jump.isJumping || jump.durationTimer > 0 ? OnAir : JumpEnd;
    default: return _stateTimer >= _animationPlayer.ClipLength("jump-end") ? Idle : JumpEnd;
    }
}

void JumpView::TransitionToState(JumpState state) {
    // In the order of `JumpState`, whose value is the index.
    constexpr std::string_view Clips[] = {"idle", "jump-start", "onair", "jump-end"};
    const std::string_view clip = Clips[static_cast<int>(state)];
    const float flightTime = Get<JumpComponent>().jumpDuration;
    const bool spansFlight = state == JumpState::OnAir && flightTime > 0;
    // Between jumps it holds the first pose of its idle.
    const float speed = state == JumpState::Idle ? 0 : spansFlight ? _animationPlayer.ClipLength(clip) / flightTime : 1;
    _animationPlayer.PlayClip(clip, {.speed = speed, .loop = false});
    _state = state;
    _stateTimer = 0;
    // Both ends are noted on every transition but used only in the air, so a later change of the
    // component's target does not bend a flight under way.
    _startPosition = GetNode().WorldPosition();
    _targetPosition = Get<JumpComponent>().targetPosition;
}

void JumpView::UpdateMovement(const JumpComponent& jump) {
    // The timer counts what is left: 0.25 of a 1 s flight means a progress of 0.75.
    const float progress = 1 - InverseLerp(0, jump.jumpDuration, jump.durationTimer);
    Get<MovementComponent>().worldPosition =
        Lerp(_startPosition, _targetPosition, progress) + Vec2{0, jumpHeightCurve.Evaluate(progress) * jumpHeight};
    FollowEntity();
}

} // namespace vg
