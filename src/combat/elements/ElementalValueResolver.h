#pragma once

#include "combat/components/Elements.h"

#include <functional>
#include <string_view>
#include <utility>

namespace vg {

class World;
struct GameplayConfig;

/// The items that give a hero's bullets an element, and that element. Of several, the one picked last leads.
inline constexpr std::pair<std::string_view, ElementalType> BulletElementItems[] = {
    {"item_burning_bullets", ElementalType::Burning},
    {"item_freezing_bullets", ElementalType::Freezing},
    {"item_shocking_bullets", ElementalType::Shocking},
    {"item_poison_bullets", ElementalType::Poison},
};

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
