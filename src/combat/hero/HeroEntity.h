#pragma once

#include "engine/ecs/Entity.h"

namespace vg {

class World;
struct GameplayConfig;
struct PlayerConfig;

/// Gives an entity every component that the systems expect of a hero, but for those that refer to its view: the body,
/// the collision box and the release hook. What the entity has already, it keeps.
void AddHeroComponents(World& world, Entity hero);

/// Sets the hero's stats, weapon and run counters to what a battle starts with. Every component written must be on the
/// hero already: the first that is missing throws, and leaves those after it as they were.
void ApplyHeroConfiguration(World& world, Entity hero, const PlayerConfig& player, const GameplayConfig& gameplay);

} // namespace vg
