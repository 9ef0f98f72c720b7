#pragma once

#include <span>

namespace vg {

struct ItemEffect;

/// The two numbers that the menu shows of a hero.
struct PlayerStats {
    int totalDamage = 0;
    int totalHealth = 0;
    bool operator==(const PlayerStats&) const = default;
};

/// The two after the effects, folded as a battle folds them and then rounded.
PlayerStats FoldStats(PlayerStats initial, std::span<const ItemEffect> effects);

} // namespace vg
