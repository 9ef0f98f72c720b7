#pragma once

#include "engine/ecs/Entity.h"

#include <string_view>

namespace vg {

class World;
struct HeroAbilityComponent;

/// What holding an item does to a fighter beyond the stats that all items fold into: the components that arm the
/// fighter's system for it. Each system that an item arms says how, beside its line in the system table.
struct PvpItemArming {
    std::string_view itemId;
    /// As the fighter is made for a round.
    void (*onSpawn)(World& world, Entity fighter) = nullptr;
    /// With the round's first requests, once its countdown is over.
    void (*onRoundStart)(World& world, Entity fighter) = nullptr;
};

/// A hero's ability as its loadout gives it: whether the hero has it, the cooldown of the shared skill timer, and
/// whether what it summons stays, which lets the first cast come at once.
struct PvpAbilityLoadout {
    bool held = false;
    float cooldown = 0;
    bool permanent = false;
};
using PvpAbilityReader = PvpAbilityLoadout (*)(const HeroAbilityComponent& ability);

} // namespace vg
