#include "battle/enemies/rigs/RigViews.h"

#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Shooters.h"
#include "engine/scene/PrefabElement.h"

namespace vg {
namespace {

constexpr float FlipThreshold = 0.1f;
/// The attack clip starts this long before the shot, and is held for twice that.
constexpr float AttackStartTime = 1.f / 3;

} // namespace

void FacingView::OnUpdate() {
    const auto* facing = TryGet<FacingComponent>();
    if (!facing || Length(facing->direction) < FlipThreshold) return;
    const Vec2 scale = _objectToFlip.Scale();
    _objectToFlip.SetScale({-Sign(facing->direction.x) * std::abs(scale.x), scale.y});
}

void RigView::FollowEntity() { GetNode().SetWorldPosition(Get<MovementComponent>().worldPosition); }

void RigView::PlayGait() {
    const bool isWalking = Normalized(Get<FacingComponent>().direction) != Vec2{};
    const std::string_view clip = isWalking ? "walk" : "idle";
    // One that stands still holds the first pose of its idle.
    if (_animationPlayer.CurrentClip() != clip)
        _animationPlayer.PlayClip(clip, isWalking ? AnimationProperties{.optimized = true}
                                                  : AnimationProperties{.speed = 0, .loop = false});
}

GroundMovementView::GroundMovementView(Node& node)
    : RigView(node), _deathTime(node.Source()->Float("data-death-time", 0.15f)) {}

void GroundMovementView::Initialize() {
    Set(DeathFallComponent{_deathTime});
    _deathEffect.SetActive(false);
    _animationPlayer.GetNode().SetActive(true);
}

void GroundMovementView::OnUpdate() {
    FollowEntity();
    if (Has<IsDeadTagComponent>())
        FadeOut();
    else
        PlayGait();
}

void GroundMovementView::FadeOut() {
    _animationPlayer.GetNode().SetActive(false);
    _deathEffect.SetActive(true);
    _deathEffect.SetAlpha(InverseLerp(0, _deathTime, Get<DeathFallComponent>().seconds));
}

void RangedAnimationView::OnUpdate() {
    FollowEntity();
    _attackTimeLeft -= DeltaTime();
    if (_attackTimeLeft > 0) return;

    const auto* gun = TryGet<AutoFireComponent>();
    if (!gun || gun->timer > AttackStartTime) return PlayGait();
    _animationPlayer.PlayClip("attack", {.loop = false});
    _attackTimeLeft = 2 * AttackStartTime;
}

} // namespace vg
