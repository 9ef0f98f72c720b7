#include "combat/skills/ShadowView.h"

#include "combat/components/Gear.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Shooters.h"
#include "combat/hero/BodyGunMovement.h"

namespace vg {

ShadowView::ShadowView(Node& node) : SummonedAllyView(node), _body(_puppet.Add<BodyGunMovement>(RotationSpeed())) {}

void ShadowView::Equip() { AddAll<ShadowComponent, GunDirectionComponent, WeaponComponent>(); }

void ShadowView::SetArmed(bool isArmed) { _body.SetArmsVisible(isArmed); }

void ShadowView::OnAppeared() { _body.RefreshWalkAnimation(); }

void ShadowView::Place() { GetNode().SetWorldPosition(Get<ShadowComponent>().position); }

void ShadowView::Follow() {
    const auto& shadow = Get<ShadowComponent>();
    _body.SetWeapon(Get<WeaponComponent>());
    if (IsAppearing()) return _body.SetBodyFacing(shadow.lastMoveDir.x);

    RigPose pose{.movement = shadow.facing,
                 .aim = Get<GunDirectionComponent>().direction,
                 .gunDirections = {shadow.gun0Direction, shadow.gun1Direction}};
    if (shadow.isSwinging) pose.swing = {.duration = shadow.swingDuration, .isLeft = shadow.isSwingingLeft};
    _body.Show(pose);
}

} // namespace vg
