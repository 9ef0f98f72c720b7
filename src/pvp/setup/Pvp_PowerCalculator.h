#pragma once

#include "data/pvp/PvpMatchDto.h"
#include "meta/model/loadout/LoadoutRules.h"

#include <span>
#include <vector>

namespace vg {

class Pvp_StatBuilder;
struct PvpArenaConfig;

/// A side's combat power (its leader's alone) and lineup power (every slot's, with health raised for the body
/// armour's revivals and damage weighed by slot), by the same formula as the player's own.
struct PvpSidePowers {
    double combatPower = 0;
    double lineupPower = 0;
};

struct PvpMatchPowers {
    PvpSidePowers player;
    PvpSidePowers opponent;
};

namespace Pvp_PowerCalculator {

/// Without settings, revivals count as the defaults do and no slot is weighed. Each slot's power is appended to
/// `heroPowers` when it is given.
PvpSidePowers Calculate(const PvpSideDto& side, const Pvp_StatBuilder& stats, const PvpArenaConfig* arena,
                        std::vector<double>* heroPowers = nullptr);
// Shared with the player's own lineup power in the menu, so that its numbers follow the same rules.
using LineupPower::GetReviveHpFactor;
using LineupPower::GetStatMultiplier;

} // namespace Pvp_PowerCalculator

} // namespace vg
