#pragma once

#include "core/enums/StatType.h"

#include <array>
#include <span>

namespace vg {

inline constexpr std::size_t StatCount = static_cast<std::size_t>(StatType::PurgeDamage) + 1;

/// Gathers effects on all stats at once. A stat comes to product × ((base + sum of bases) × (1 + sum of additions)).
/// Floats don't commute, so the order in which effects are folded in is part of the rules.
class StatFold final {
public:
    void Add(const ItemEffect& effect);
    void Add(std::span<const ItemEffect> effects);
    /// With the change that the effect makes grown by the fraction `boost`.
    void AddBoosted(ItemEffect effect, float boost);

    [[nodiscard]] float Apply(StatType stat, float base) const;

private:
    struct Terms {
        float sumBase = 0;
        float sumAdd = 0;
        float product = 1;
    };
    std::array<Terms, StatCount> _terms;
};

} // namespace vg
