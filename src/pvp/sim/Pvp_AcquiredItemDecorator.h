#pragma once

#include "engine/ecs/Entity.h"

#include <span>

namespace vg {

class World;
struct GameplayConfig;
struct Item;

/// What a fighter's acquired items change about its bullets, each time it is spawned. It runs inside the match, on
/// the item rows that the match is handed; the loadout's decorator offers it as its own last step.
struct Pvp_AcquiredItemDecorator {
    /// Once the fighter's loadout is on it, and before it fires: then the look of its bullets. `items` holds the row of
    /// each of its item ids, in their order and repeats included; each counts.
    static void DecorateAcquiredItems(World& world, Entity entity, std::span<const Item* const> items,
                                      const GameplayConfig& gameplay);
    /// The bullets' look, from the fighter's weapon and the looks that its items give.
    static void ApplyProjectileShape(World& world, Entity entity, std::span<const Item* const> items);
};

} // namespace vg
