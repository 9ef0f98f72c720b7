#include "combat/skills/ShadowView.h"

#include "combat/components/Gear.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Shooters.h"
#include "combat/hero/BodyGunMovement.h"
#include "engine/animation/Animator.h"

namespace vg {
namespace {

/// How long it takes to appear when its puppet has no clip for it.
constexpr float FallbackAppearSeconds = 1;

} // namespace

ShadowView::ShadowView(Node& node) : SummonedAllyView(node), _body(_puppet.Add<BodyGunMovement>(RotationSpeed())) {}

void ShadowView::Equip() { AddAll<ShadowComponent, GunDirectionComponent, WeaponComponent>(); }

// Its hands stay empty until it has appeared.
void ShadowView::SetArmed(bool isArmed) { _body.SetArmsVisible(isArmed && !IsAppearing()); }

// It comes facing the way it was cast, and keeps that while it appears, whichever way the hero turns.
void ShadowView::BeginAppearing() {
    _body.SetBodyFacing(Get<ShadowComponent>().facing.x);
    const float clip = _animator.ClipLength(HeroClips::Unlock);
    _appearSecondsLeft = clip > 0 ? clip : FallbackAppearSeconds;
}

bool ShadowView::HasAppeared() { return (_appearSecondsLeft -= DeltaTime()) <= 0; }

void ShadowView::OnAppeared() {
    _body.SetArmsVisible(true);
    _body.RefreshWalkAnimation();
}

void ShadowView::Place() { GetNode().SetWorldPosition(Get<ShadowComponent>().position); }

void ShadowView::Follow() {
    if (IsAppearing()) return;
    const auto& shadow = Get<ShadowComponent>();
    _body.SetWeapon(Get<WeaponComponent>());

    RigPose pose{.movement = shadow.facing,
                 .aim = Get<GunDirectionComponent>().direction,
                 .gunDirections = {shadow.gun0Direction, shadow.gun1Direction},
                 .holdsAimWithoutTarget = true};
    if (shadow.isSwinging) pose.swing = {.duration = shadow.swingDuration, .isLeft = shadow.isSwingingLeft};
    _body.Show(pose);
}

} // namespace vg
