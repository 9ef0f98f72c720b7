#pragma once

#include "engine/ecs/Entity.h"

#include <span>
#include <string>

namespace vg {

class World;
struct GameplayConfig;

/// Gives the owner the component of each item that acts on the enemies it hits, with the elements' present values, and
/// takes away those whose item it no longer has. The elemental bullets gained last are the ones that show.
void SyncOnHitItems(World& world, Entity owner, std::span<const std::string> itemIds, const GameplayConfig& config);

} // namespace vg
