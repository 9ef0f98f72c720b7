/*
 * Applies the bullets of each item row to a fighter, then picks its projectile id from its weapon
 * and the same rows. An empty span leaves the bullets alone, yet the id is still written. Rows are
 * dereferenced untested, so the span must hold no null pointers.
 */
#include "pvp/sim/Pvp_AcquiredItemDecorator.h"

#include "combat/components/Gear.h"
#include "combat/components/Shooters.h"
#include "combat/items/ItemRules.h"
#include "config/tables/ItemRows.h"
#include "engine/ecs/World.h"

#include <string>

namespace vg {

void Pvp_AcquiredItemDecorator::DecorateAcquiredItems(World& world, Entity entity, std::span<const Item* const> items,
                                                      const GameplayConfig& gameplay) {
    for (const Item* item : items) ApplyBulletConfiguration(world, entity, item->bullets, gameplay);
    ApplyProjectileShape(world, entity, items);
}

void Pvp_AcquiredItemDecorator::ApplyProjectileShape(World& world, Entity entity, std::span<const Item* const> items) {
    world.Get<ProjectileShapeComponent>(entity).projectileId =
        std::string(ChooseProjectileLook(world.Get<WeaponComponent>(entity), items));
}

} // namespace vg
