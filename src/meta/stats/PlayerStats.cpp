/*
 * Folds item effects into damage and health, one pass over the effects for each stat.
 */
#include "meta/stats/PlayerStats.h"

#include "base/math/Math.h"
#include "core/enums/StatType.h"

namespace vg {
namespace {

// Adds are summed before they apply, while multipliers compound. With an initial 100, Base 20,
// Adds of 0.1 and 0.2 and Multiplies of 1.5 and 2, the result is 120 x 1.3 x 3 = 468. The order of
// the effects doesn't matter to the formula.
int FoldStat(int initial, std::span<const ItemEffect> effects, StatType stat) {
    float base = 0;
    float add = 0;
    float product = 1;
    for (const ItemEffect& effect : effects) {
        if (effect.stat != stat) continue;
        switch (effect.effectType) {
        case EffectType::Base: base += effect.value; break;
        case EffectType::Add: add += effect.value; break;
        case EffectType::Multiply: product *= effect.value; break;
        }
    }
    return RoundToInt(product * ((base + static_cast<float>(initial)) * (add + 1)));
}

} // namespace

PlayerStats FoldStats(PlayerStats initial, std::span<const ItemEffect> effects) {
    return {FoldStat(initial.totalDamage, effects, StatType::Damage),
            FoldStat(initial.totalHealth, effects, StatType::MaxHealth)};
}

} // namespace vg
