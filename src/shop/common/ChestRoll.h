#pragma once

#include "core/enums/EquipmentEnums.h"

namespace vg {

/// The chances of one chest, in percent. What they leave of 100 gives `floor`.
struct ChestOdds {
    float top = 0; ///< S-tier gear or a primal rune, which always comes at Epic.
    float epic = 0;
    float rare = 0;
    float good = 0;
    EquipmentRarity floor = EquipmentRarity::Normal;
};

/// What the player is owed by this opening.
struct ChestGuarantee {
    bool epic = false;
    bool top = false;
};

/// How good one opening is, before the prize itself is chosen.
struct ChestRoll {
    EquipmentRarity rarity = EquipmentRarity::Normal;
    bool isTop = false;
    bool wasPityReward = false;

    bool IsEpic() const { return rarity == EquipmentRarity::Epic; }
    bool operator==(const ChestRoll&) const = default;
};

/// `draw` is uniform from 0 to 100; the lower, the better.
constexpr ChestRoll RollChest(const ChestOdds& odds, float draw, ChestGuarantee owed = {}) {
    using enum EquipmentRarity;
    if (owed.top || owed.epic) return {Epic, owed.top, true};

    float reach = odds.top;
    if (draw < reach) return {Epic, true};
    if (draw < (reach += odds.epic)) return {Epic};
    if (draw < (reach += odds.rare)) return {Rare};
    return {draw < reach + odds.good ? Good : odds.floor};
}

} // namespace vg
