/*
 * Aims each of the hero's two guns on its own. Heroes that already carry the dual component are
 * aimed first; those whose weapon has just become dual then get the component, their hand offsets
 * and a first aim, so no hero is aimed twice in one update.
 */
#include "battle/weapons/DualWeaponSystem.h"

#include "combat/shots/Aim.h"
#include "config/tuning/GameplayConfig.h"

namespace vg {

void DualWeaponSystem::OnUpdate(float) {
    for (auto [hero, movement, dualWield] : _heroes) Aim(movement.worldPosition, dualWield);
    // A hero that has just taken up two guns aims them at once, for they may fire in this update.
    for (auto [hero, movement, weapon] : _oneHanded) {
        if (!weapon.dualWield) continue;
        auto& dualWield = _world.Add<DualWieldComponent>(hero);
        for (std::size_t hand = 0; hand < dualWield.weapons.size(); ++hand)
            dualWield.weapons[hand].pivotOffset = _deps.gameplay.heroMuzzles.dualGunPivots[hand];
        Aim(movement.worldPosition, dualWield);
    }
}

void DualWeaponSystem::Aim(Vec2 heroPosition, DualWieldComponent& dualWield) const {
    for (DualWieldComponent::Gun& gun : dualWield.weapons) {
        const Vec2 pivot = heroPosition + gun.pivotOffset;
        gun.closestTarget = _deps.targets.FindClosestFrom(pivot, gun.closestTarget);
        const auto* target = _world.Find<MovementComponent>(gun.closestTarget);
        // Measured from the hand, not the hero. Without a target the direction is zero, and the
        // muzzle offset is still worked out from it.
        gun.direction = target ? target->worldPosition - pivot : Vec2{};
        gun.fireOffset = gun.pivotOffset + MuzzleFromHand(_deps.gameplay.heroMuzzles.dualGun, gun.direction);
    }
}

} // namespace vg
