/*
 * Plain value records with no methods: one player's display figures beside the worn gear, the
 * runes and the lineup, with each id held as its own string.
 */
#pragma once

#include "core/enums/EquipmentEnums.h"
#include "core/enums/HeroEnums.h"
#include "core/enums/RuneEnums.h"

#include <string>
#include <vector>

namespace vg {

/// What anyone may see of a player: this one, or an opponent in the arena.
struct PlayerLoadout {
    struct EquipmentEntry {
        std::string id;
        // The braces give the enum its zero value, so that a default entry never holds an
        // indeterminate rarity.
        EquipmentRarity rarity{};
        int level = 0;
    };
    struct RuneEntry {
        std::string id;
        RuneRarity rarity{};
        int slotIndex = 0;
    };
    struct HeroEntry {
        std::string id;
        int level = 0;
        int star = 0;
        HeroTier tier{};
    };

    std::string displayName;
    std::string avatarKey;
    int xpLevel = 0;
    int combatPower = 0;
    int lineupPower = 0;
    int totalDamage = 0;
    int totalHealth = 0;
    std::string previewHeroId;
    std::vector<EquipmentEntry> equipment;
    std::vector<RuneEntry> runes;
    std::vector<HeroEntry> lineupHeroes;
};

} // namespace vg
