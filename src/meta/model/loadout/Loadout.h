#pragma once

#include "core/enums/RuneEnums.h"
#include "data/loadout/HeroDataRepo.h"
#include "meta/model/loadout/EquippedGameItem.h"

#include <optional>
#include <string>
#include <vector>

namespace vg {

/// All that a player's strength follows from, as a value: read from this save, or told by another player.
struct Loadout {
    struct Rune {
        std::string runeId;
        RuneRarity rarity = RuneRarity::None;
    };

    std::vector<EquippedGameItem> gear;
    std::vector<Rune> runes;
    int evolutionLevels = 0;
    int topUnlockedMajorConfigIndex = 0;

    /// The one who fights.
    std::optional<HeroData> hero;
    std::vector<HeroData> ownedHeroes;
    /// Heroes add no stats before their feature opens.
    bool heroesUnlocked = true;
};

} // namespace vg
