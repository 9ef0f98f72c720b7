#pragma once

#include "combat/components/Elements.h"

#include <span>

namespace vg {

class World;
struct GameplayConfig;
struct Item;

/// Reads the elements of a hero's picked items, from their rows in the order they were picked.
ElementalItems ReadElementalItems(std::span<const Item* const> items);

/// Works out how strong a hero's elements are, from the tuning, its gear and runes, and the items it has picked.
struct ElementalValueResolver {
    const World& world;
    Entity hero;
    const GameplayConfig& config;
    const ElementalItems& items;

    BurningValues ResolveBurning() const;
    PoisonValues ResolvePoison() const;
    FreezingValues ResolveFreezing() const;
    ShockingValues ResolveShocking() const;
};

} // namespace vg
