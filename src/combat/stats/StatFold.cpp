/*
 * Gathers effects into separate totals for each stat, then applies them to a base value. Apply
 * changes nothing, so one fold serves any number of bases.
 */
#include "combat/stats/StatFold.h"

namespace vg {

void StatFold::Add(const ItemEffect& effect) {
    Terms& terms = _terms.at(static_cast<std::size_t>(effect.stat));
    switch (effect.effectType) {
    case EffectType::Base: terms.sumBase += effect.value; break;
    case EffectType::Add: terms.sumAdd += effect.value; break;
    case EffectType::Multiply: terms.product *= effect.value; break;
    }
}

void StatFold::Add(std::span<const ItemEffect> effects) {
    for (const ItemEffect& effect : effects) Add(effect);
}

void StatFold::AddBoosted(ItemEffect effect, float boost) {
    const float scale = 1 + boost;
    // For a multiplier only the distance from 1 grows: a boost of 0.5 turns ×1.2 into ×1.3, and an
    // addition of 0.2 into 0.3.
    effect.value = effect.effectType == EffectType::Multiply ? scale * (effect.value - 1) + 1 : scale * effect.value;
    Add(effect);
}

float StatFold::Apply(StatType stat, float base) const {
    const Terms& terms = _terms[static_cast<std::size_t>(stat)];
    return terms.product * ((base + terms.sumBase) * (1 + terms.sumAdd));
}

} // namespace vg
