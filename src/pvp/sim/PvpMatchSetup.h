#pragma once

#include "combat/components/Gear.h"
#include "combat/components/HeroAbility.h"
#include "combat/components/LoadoutFields.h"
#include "combat/components/Runes.h"
#include "core/enums/StatType.h"
#include "data/pvp/PvpMatchDto.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace vg {

/// One lineup hero as its side's gear, runes and hero level made it: the fields that the loadout sets, and the stat
/// effects that every step folds. The same for every round of a match.
struct PvpFighterLoadout {
    /// The side's shared effects, then the hero's own, in the order in which they are folded.
    std::vector<ItemEffect> effects;
    WeaponComponent weapon;
    BodyArmourComponent bodyArmour;
    AmuletComponent amulet;
    BeltComponent belt;
    GlovesComponent gloves;
    BootsComponent boots;
    CoreRuneComponent coreRune;
    IronRuneComponent ironRune;
    PrimalRuneComponent primalRune;
    PhaseRuneComponent phaseRune;
    HeroAbilityComponent ability;
};
BOOST_DESCRIBE_STRUCT(PvpFighterLoadout, (),
                      (effects, weapon, bodyArmour, amulet, belt, gloves, boots, coreRune, ironRune, primalRune,
                       phaseRune, ability))

/// All that a match steps from, in plain values: the record, each hero's items already holding its starter kit and
/// what the side's gear grants, and each lineup hero's loadout, in lineup order. Whoever prepares it reads the tables
/// and the loadout rules; the match reads only this.
struct PvpMatchSetup {
    PvpMatchDto record;
    std::vector<PvpFighterLoadout> playerFighters;
    std::vector<PvpFighterLoadout> opponentFighters;
};
BOOST_DESCRIBE_STRUCT(PvpMatchSetup, (), (record, playerFighters, opponentFighters))

} // namespace vg
