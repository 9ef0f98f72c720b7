/*
 * Picks a target for each weapon from that weapon's own pivot and stores the aim on it. The aim is
 * also passed to the owner's gun components, and the fire offset comes back from them. The
 * previous target feeds into the next choice, so closestTarget must persist between updates.
 */
#include "pvp/systems/Pvp_WeaponTargetingSystem.h"

#include "combat/components/Shooters.h"

#include <cmath>

namespace vg {

void Pvp_WeaponTargetingSystem::OnUpdate(float) {
    // Aims move nothing, so one look at the fighters serves every weapon of the step.
    const OpponentQuery opponents = _bodies.Gather();
    for (auto [entity, weapon] : _weapons) {
        const Entity owner = weapon.owner;
        const auto* movement = _world.Find<MovementComponent>(owner);
        // A dead or missing owner clears target and aim, while the fire offset stays as it was.
        if (!movement || _world.Has<IsDeadTagComponent>(owner)) {
            weapon.closestTarget = {};
            weapon.aimDirection = {};
            continue;
        }
        const Vec2 pivot = movement->worldPosition + weapon.pivotOffset;
        weapon.closestTarget =
            ChooseTarget(opponents, pivot, _world.Get<Pvp_TeamComponent>(owner).teamId, weapon.closestTarget);
        const auto* target = _world.Find<MovementComponent>(weapon.closestTarget);
        // The aim isn't normalized: its length is the distance to the target, and it is zero
        // without one.
        weapon.aimDirection = target ? target->worldPosition - pivot : Vec2{};

        // Only weapon 0 sets the shared direction, so the owner's other weapons don't overwrite
        // it.
        if (auto* gun = _world.Find<GunDirectionComponent>(owner); gun && weapon.weaponIndex == 0)
            gun->direction = weapon.aimDirection;
        auto* dual = _world.Find<DualWieldComponent>(owner);
        if (weapon.weaponCount > 1 && dual) {
            // Index 0 uses the first hand, any other index the second.
            auto& hand = dual->weapons[weapon.weaponIndex != 0 ? 1 : 0];
            hand.direction = weapon.aimDirection;
            weapon.fireOffset = hand.fireOffset;
        } else if (const auto* single = _world.Find<GunDirectionComponent>(owner)) {
            weapon.fireOffset = single->offset;
        }
    }
}

Entity Pvp_WeaponTargetingSystem::ChooseTarget(const OpponentQuery& opponents, Vec2 pivot, int ownTeam,
                                               Entity current) const {
    const auto nearest = opponents.Nearest({.from = pivot, .team = ownTeam});
    const Entity closest = nearest ? nearest->entity : Entity{};
    const auto* kept = _world.Find<MovementComponent>(current);
    const auto* team = _world.Find<Pvp_TeamComponent>(current);
    if (!kept || !team || team->teamId == ownTeam || _world.Has<IsDeadTagComponent>(current) ||
        _world.Has<Pvp_RevivingTagComponent>(current))
        return closest;
    const auto* best = _world.Find<MovementComponent>(closest);
    const float bestDistance = best ? Distance(best->worldPosition, pivot) : std::numeric_limits<float>::max();
    // With the closest opponent at 4, the current target is kept up to 4.5 and dropped at 4.6, so
    // two opponents at similar distances don't make the aim flicker.
    return Distance(kept->worldPosition, pivot) <= bestDistance + SwitchDelta ? current : closest;
}

} // namespace vg
