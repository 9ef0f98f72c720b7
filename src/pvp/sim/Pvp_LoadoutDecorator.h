#pragma once

#include "data/pvp/PvpMatchDto.h"
#include "engine/ecs/Entity.h"
#include "meta/model/loadout/Loadout.h"

#include <span>
#include <string>

namespace vg {

class LoadoutDecorator;
class World;
struct GameplayConfig;

/// Gives a fighter the gear, runes and skills of its side's saved loadout, through the same fillers as the player's
/// own hero, and then what its items change about its bullets. All of it at spawn; nothing here runs in a step.
class Pvp_LoadoutDecorator final {
public:
    Pvp_LoadoutDecorator(const LoadoutDecorator& decorator, Loadout side)
        : _decorator(decorator), _side(std::move(side)) {}

    void Decorate(World& world, Entity fighter, const PvpHeroDto& hero) const;
    void DecorateAcquiredItems(World& world, Entity fighter, std::span<const std::string> itemIds,
                               const GameplayConfig& gameplay) const;

private:
    const LoadoutDecorator& _decorator;
    Loadout _side;
};

} // namespace vg
