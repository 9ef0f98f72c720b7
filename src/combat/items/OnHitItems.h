#pragma once

#include "engine/ecs/Entity.h"

#include <span>

namespace vg {

class World;
struct ElementalItems;
struct GameplayConfig;
struct Item;

/// Gives the owner the component of each kind of effect on a hit that its items have, as their rows give it, with the
/// elements' present values, and takes away those of the kinds that it no longer holds. The elemental bullets gained
/// last are the ones that show.
void SyncOnHitItems(World& world, Entity owner, std::span<const Item* const> items, const ElementalItems& elements,
                    const GameplayConfig& config);

} // namespace vg
