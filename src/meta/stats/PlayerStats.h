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

/// (initial + every Base) x (1 + every Add) x every Multiply, for each of the two. Other stats are the battle's affair.
PlayerStats FoldStats(PlayerStats initial, std::span<const ItemEffect> effects);

} // namespace vg
