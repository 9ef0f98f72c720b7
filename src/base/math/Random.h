#pragma once

#include "base/math/RandomSource.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace vg {

/// A seedable random source (PCG) that gives the same sequence on every platform.
class Random : public RandomSource {
public:
    /// Generators with one seed but different streams are independent.
    explicit Random(std::uint64_t seed = 0, std::uint64_t stream = 0);

    std::uint32_t NextBits();
    /// In [0, 1].
    float Value() final;
    using RandomSource::Range;
    /// The bits times the size of the range, shifted down: no division.
    int Range(int min, int max) final;
    bool Chance(float probability) final;
    Vec2 InsideUnitCircle();

    /// `items` must not be empty.
    decltype(auto) Pick(auto& items) { return items[Range(0, static_cast<int>(std::size(items)))]; }

    void Shuffle(auto& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    std::uint64_t _state = 0;
    std::uint64_t _increment;
};

/// The stream for looks alone, so that drawing more or fewer sparks never changes how a run plays.
class CosmeticRandom final : public Random {
public:
    explicit CosmeticRandom(std::uint64_t seed = 0) : Random(seed, 1) {}
};

} // namespace vg
