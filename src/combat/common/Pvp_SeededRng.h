#pragma once

#include "base/math/RandomSource.h"

#include <cstdint>

namespace vg {

/// A 32-bit xorshift generator. A match must come out the same on every device, so every bit of this is a contract.
/// As a random source, each call is one step of the state: a value in [0, 1), a range by the remainder of a division,
/// and a chance as a value below it.
class Pvp_SeededRng final : public RandomSource {
public:
    /// A state of zero would stay zero for ever.
    explicit Pvp_SeededRng(int seed) : _state(seed != 0 ? static_cast<std::uint32_t>(seed) : 0x92D68CA2u) {}

    std::uint32_t NextUInt() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return _state;
    }
    /// An empty range gives its start, and uses up a draw all the same.
    int NextRange(int minInclusive, int maxExclusive) {
        const std::uint32_t bits = NextUInt();
        const auto start = static_cast<std::uint32_t>(minInclusive);
        const std::uint32_t range = static_cast<std::uint32_t>(maxExclusive) - start;
        return static_cast<int>(range == 0 ? start : start + bits % range);
    }
    /// For whoever checks that two matches went the same way.
    [[nodiscard]] std::uint32_t State() const { return _state; }
    /// In [0, 1).
    float NextFloat01() { return static_cast<float>(NextUInt() & 0xFFFFFFu) / 16777216.f; }

    float Value() override { return NextFloat01(); }
    using RandomSource::Range;
    int Range(int min, int max) override { return NextRange(min, max); }
    bool Chance(float probability) override { return NextFloat01() < probability; }

private:
    std::uint32_t _state;
};

} // namespace vg
