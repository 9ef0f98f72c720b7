#pragma once

#include "combat/components/Lifecycle.h"
#include "engine/ecs/Filter.h"
#include "pvp/components/Fighters.h"

namespace vg {

/// A fighter's current primary target, as the targeting left it, for the weapons and abilities that need one.
namespace Pvp_WeaponTarget {

/// False when the fighter's first weapon has no target, or its target is dead or reviving.
inline bool TryGet(const World& world, const Filter<Pvp_WeaponInstanceComponent>& weapons, Entity owner,
                   Entity& target) {
    target = {};
    for (auto [entity, weapon] : weapons) {
        if (weapon.owner != owner || weapon.weaponIndex != 0) continue;
        const Entity aimed = weapon.closestTarget;
        if (!aimed || !world.IsAlive(aimed) || world.Has<IsDeadTagComponent>(aimed) ||
            world.Has<Pvp_RevivingTagComponent>(aimed))
            return false;
        target = aimed;
        return true;
    }
    return false;
}

} // namespace Pvp_WeaponTarget

} // namespace vg
