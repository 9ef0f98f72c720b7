#pragma once

#include "core/enums/EquipmentEnums.h"
#include "meta/model/rewards/ItemFace.h"

#include <optional>
#include <string>
#include <vector>

namespace vg {

/// All there is to say about a piece of gear or a rune at one rarity, in the player's language.
struct ItemDetails {
    struct Stat {
        std::string icon;
        std::string label;
        int value = 0;
        /// False where the tables hold no stats for the piece's slot at the slot's level.
        bool found = true;
        /// A piece's main stat has its line even at 0, where the tables give it nothing.
        bool shownAtZero = false;
    };
    struct Level {
        int current = 1;
        int max = 1;
    };
    struct Ability {
        /// The rarity that brings it.
        EquipmentRarity rarity = EquipmentRarity::None;
        std::string text;
        bool isUnlocked = false;
        /// The mark of its rarity, as it reads before and once the item reaches it.
        std::string icon = {};
    };

    std::string id;
    std::string name;
    /// The name as the tables give it, which the log uses in every language; empty where it is `name`.
    std::string tableName = {};
    std::string description = {};
    /// The slot or the rune category.
    std::string kind;
    EquipmentRarity rarity = EquipmentRarity::None;
    ItemFace face;
    /// Behind the name, by the base rarity.
    std::string header = {};
    /// The same ones at every rarity, so a value may be 0.
    std::vector<Stat> stats = {};
    /// Runes have none.
    std::optional<Level> level = {};
    std::vector<Ability> abilities = {};
};

} // namespace vg
