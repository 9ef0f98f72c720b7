/*
 * Carries a hero's components over to its puppet every frame, and answers each shot with a muzzle
 * flash. The frame is a one-way path from components to `Pose` to the rig, while shots arrive
 * separately as events. The weapon, movement, gun direction and mouth are read without a check, so
 * the entity must have them whenever this updates.
 */
#include "combat/hero/FarmerMovement.h"

#include "base/signals/Router.h"
#include "combat/components/Elements.h"
#include "combat/components/Gear.h"
#include "combat/components/Hero.h"
#include "combat/components/HeroEvents.h"
#include "combat/components/Melee.h"
#include "combat/components/Movement.h"
#include "combat/components/Shooters.h"
#include "combat/hero/BodyGunMovement.h"
#include "combat/hero/MuzzleContainer.h"
#include "engine/world/Renderer.h"

namespace vg {

FarmerMovement::FarmerMovement(Node& node, BodyGunMovement& rig)
    : EntityProvider(node),
      _rig(rig),
      _muzzles{&Find("muzzle0").Add<MuzzleContainer>(), &Find("muzzle1").Add<MuzzleContainer>()} {
    Keep(Service<Router>().Subscribe<BulletFiredEvent>(this, &FarmerMovement::OnBulletFired));
    // An item can change the mouth in the middle of a fight.
    if (auto* renderer = node.Services().TryGet<Renderer>())
        for (const Node* mouth : {&_steak, &_vampire}) renderer->ForeseeSprites(*mouth);
}

void FarmerMovement::OnUpdate() {
    // Comes before `Show`, which chooses between swinging, two guns and one by what `SetWeapon`
    // has noted.
    _rig.SetWeapon(Get<WeaponComponent>());
    _rig.Show(Pose());
    ShowMouth();
}

RigPose FarmerMovement::Pose() const {
    RigPose pose{.movement = Get<MovementComponent>().direction, .aim = Get<GunDirectionComponent>().direction};
    // Without this component both gun directions stay zero, and without an attack the pose has no
    // swing.
    if (const auto* dual = TryGet<DualWieldComponent>())
        pose.gunDirections = {dual->weapons[0].direction, dual->weapons[1].direction};
    if (const auto* attack = TryGet<MeleeAttackComponent>())
        pose.swing = {attack->swingDuration, attack->swingProgress, attack->isLeftSide};
    return pose;
}

void FarmerMovement::ShowMouth() {
    const std::string& mouthId = Get<MouthComponent>().mouthId;
    _steak.SetActive(mouthId == "mouth_steak");
    _vampire.SetActive(mouthId == "mouth_vampire");
}

void FarmerMovement::OnBulletFired(const BulletFiredEvent& shot) {
    // A shot that names no owner is taken as this hero's own; one that names another entity is
    // ignored.
    if (!IsRunning() || (shot.owner && shot.owner != GetEntity())) return;
    const auto* active = TryGet<ActiveElementalComponent>();
    const ElementalType element = active ? active->elementalType : ElementalType::None;

    if (Get<WeaponComponent>().dualWield) {
        // Shots of a pair flash at hand 0, 1, 0 and so on, by this object's own count. Shots of a
        // single gun don't advance it.
        const std::size_t hand = std::exchange(_nextHand, 1 - _nextHand);
        _muzzles[hand]->TriggerMuzzleAnimation(_rig.DualSpawnPoint(hand), shot.shapeId, element);
    } else {
        _muzzles[0]->TriggerMuzzleAnimation(_rig.BulletSpawnPoint(), shot.shapeId, element);
    }
}

} // namespace vg
