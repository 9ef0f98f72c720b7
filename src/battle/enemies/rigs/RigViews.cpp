/*
 * Drives rigs from the components of their entity: position, facing, gait, death and attack. Most
 * of it compares the current clip's name with the wanted one and calls `PlayClip` only on a
 * change, because each call starts the clip over.
 */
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
constexpr float AttackFullTime = 2.f / 3;
/// Held on the first pose of the clip.
constexpr AnimationProperties Still{.speed = 0, .loop = false, .optimized = false};

} // namespace

void FacingView::OnUpdate() {
    const auto* facing = TryGet<FacingComponent>();
    // Hardly any direction keeps the last facing, so the body does not flicker from side to side.
    if (!facing || Length(facing->direction) < FlipThreshold) return;
    const Vec2 scale = _objectToFlip.Scale();
    // Keeps the size and sets only the sign: a scale of 2 facing right becomes -2.
    _objectToFlip.SetScale({-Sign(facing->direction.x) * std::abs(scale.x), scale.y});
}

void RigView::FollowEntity() { GetNode().SetWorldPosition(Get<MovementComponent>().worldPosition); }

void RigView::Face() { _flip.SetScale({Get<FacingComponent>().direction.x > 0 ? -1.f : 1.f, 1}); }

void RigView::PlayGait(AnimationProperties walking) {
    const bool isWalking = Normalized(Get<FacingComponent>().direction) != Vec2{};
    const std::string_view clip = isWalking ? "walk" : "idle";
    // Since only the name is compared, new properties for the same clip do not take effect until
    // the clip changes.
    if (_animationPlayer.CurrentClip() != clip) _animationPlayer.PlayClip(clip, isWalking ? walking : Still);
}

GroundMovementView::GroundMovementView(Node& node)
    : RigView(node), _deathTime(node.Source()->Float("data-death-time", 0.15f)) {}

// Undoes what `FadeOut` switched, so the view starts with its body shown and the effect hidden.
void GroundMovementView::Initialize() {
    Set(DeathFallComponent{_deathTime});
    _deathEffect.SetActive(false);
    _animationPlayer.GetNode().SetActive(true);
}

void GroundMovementView::OnUpdate() {
    FollowEntity();
    if (Has<IsDeadTagComponent>()) return FadeOut();
    Face();
    PlayGait({.speed = 1, .loop = true, .optimized = true});
}

void GroundMovementView::FadeOut() {
    _animationPlayer.GetNode().SetActive(false);
    _deathEffect.SetActive(true);
    // The opacity is the share of the death time that `seconds` holds: 0.075 of 0.15 gives half.
    _deathEffect.SetAlpha(InverseLerp(0, _deathTime, Get<DeathFallComponent>().seconds));
}

void RangedAnimationView::OnUpdate() {
    FollowEntity();
    Face();
    // The time passes only during the attack clip, so this ends an attack after 2/3 s. Going back
    // to the gait changes the clip's name, which lets the check below start the next attack, even
    // in the same update.
    if (_attackPassedTime >= AttackFullTime) {
        PlayGait(Still);
        _attackPassedTime = 0;
    }

    const auto* gun = TryGet<AutoFireComponent>();
    if (!gun) return;
    const bool isAttacking = _animationPlayer.CurrentClip() == "attack";
    if (isAttacking) _attackPassedTime += DeltaTime();
    if (gun->timer <= AttackStartTime && !isAttacking) {
        _animationPlayer.PlayClip("attack", Still);
        _attackPassedTime = 0;
    }
}

} // namespace vg
