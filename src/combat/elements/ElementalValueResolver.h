#pragma once

#include "combat/components/Elements.h"

#include <functional>
#include <string_view>

namespace vg {

class World;
struct GameplayConfig;

/// Works out how strong a hero's elements are, from the tuning, its gear and runes, and the items it has picked.
struct ElementalValueResolver {
    const World& world;
    Entity hero;
    const GameplayConfig& config;
    std::function<bool(std::string_view itemId)> hasItem;

    BurningValues ResolveBurning() const;
    PoisonValues ResolvePoison() const;
    FreezingValues ResolveFreezing() const;
    ShockingValues ResolveShocking() const;
};

} // namespace vg
