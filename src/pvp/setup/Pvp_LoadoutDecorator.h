#pragma once

#include "data/pvp/PvpMatchDto.h"
#include "meta/model/loadout/Loadout.h"
#include "pvp/sim/PvpMatchSetup.h"
#include "pvp/sim/Pvp_AcquiredItemDecorator.h"

#include <vector>

namespace vg {

class LoadoutDecorator;

/// Gives a fighter the gear, runes and skills of its side's saved loadout, through the same fillers as the player's
/// own hero. The match sets them on each round's fighter as they stand, and then decorates it with its acquired items.
class Pvp_LoadoutDecorator final : public Pvp_AcquiredItemDecorator {
public:
    Pvp_LoadoutDecorator(const LoadoutDecorator& decorator, Loadout side)
        : _decorator(decorator), _side(std::move(side)) {}

    [[nodiscard]] PvpFighterLoadout Decorate(const PvpHeroDto& hero, std::vector<ItemEffect> effects) const;

private:
    const LoadoutDecorator& _decorator;
    Loadout _side;
};

} // namespace vg
