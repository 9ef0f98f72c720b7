#pragma once

#include <array>
#include <cstdint>

namespace vg {

/// Knuth's subtractive generator. Events save only a seed and a count of draws, and rebuild their boards from those,
/// so this sequence must never change.
class SeededRandomService final {
public:
    explicit SeededRandomService(std::int32_t seed);

    /// Each makes exactly one draw. A range that runs backwards throws.
    int Next(int maxExclusive) { return Next(0, maxExclusive); }
    int Next(int minInclusive, int maxExclusive);
    /// Fast-forwards to a saved count of draws.
    void Skip(std::int64_t count);
    /// The raw draw, in [0, 2^31 - 2].
    std::int32_t Draw();

private:
    static constexpr int WordCount = 55;

    /// Counted from 1.
    std::array<std::int32_t, WordCount + 1> _state{};
    int _next = 0;
    int _nextLagged = 21;
};

} // namespace vg
