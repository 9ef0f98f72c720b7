#pragma once

#include "data/pvp/PvpMatchDto.h"
#include "meta/model/loadout/LoadoutRules.h"

#include <span>
#include <string_view>
#include <vector>

namespace vg {

class Pvp_StatBuilder;
struct PvpArenaConfig;
struct SheetDatabase;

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

// The side's shares of the power, by the same sums as the player's own. A rarity text is read whatever its letter
// case, and one that names no rarity rates as none at all, where the fighters' stats read it as Normal.
/// 0 where the table has no row of the key.
float GetCpConstant(const SheetDatabase& db, std::string_view key);
/// Of the side's owned heroes; a hero that the table doesn't know counts at the lowest tier.
float GetThresholdBonus(const SheetDatabase& db, std::span<const PvpHeroDto> heroes);
/// A piece whose id the table doesn't know adds nothing.
float GetEquipmentSkillBonus(const SheetDatabase& db, std::span<const PvpEquipmentDto> equipment);
/// A rune whose id the table doesn't know has no category, and so adds nothing.
float GetRuneSkillBonus(const SheetDatabase& db, std::span<const PvpRuneDto> runes);
int GetMajorEvoCount(const SheetDatabase& db, int topUnlockedMajorConfigIndex);

} // namespace Pvp_PowerCalculator

} // namespace vg
