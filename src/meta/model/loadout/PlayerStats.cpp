/*
 * Runs both stats through one StatFold that is loaded once with the effects, each from its own
 * base, and rounds only the folded result.
 */
#include "meta/model/loadout/PlayerStats.h"

#include "base/math/Math.h"
#include "combat/stats/StatFold.h"

namespace vg {

PlayerStats FoldStats(PlayerStats initial, std::span<const ItemEffect> effects) {
    StatFold fold;
    fold.Add(effects);
    const auto folded = [&fold](StatType stat, int base) {
        return RoundToInt(fold.Apply(stat, static_cast<float>(base)));
    };
    return {folded(StatType::Damage, initial.totalDamage), folded(StatType::MaxHealth, initial.totalHealth)};
}

} // namespace vg
