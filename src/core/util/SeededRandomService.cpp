/*
 * Turns a seed into a repeatable sequence of integers. The constructor fills a ring of 55 words
 * and mixes it four times; each draw then moves two indices that stay 21 apart, subtracts one word
 * from the other and writes the result back, so every draw changes the state that later ones read.
 */
#include "core/util/SeededRandomService.h"

#include "base/Error.h"

#include <cstdlib>
#include <limits>

namespace vg {
namespace {

constexpr std::int32_t Modulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t SeedConstant = 161'803'398;

/// Large seeds overflow here, and the wrap-around is part of the sequence.
std::int32_t Subtract(std::int32_t a, std::int32_t b) {
    const auto difference = static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    return difference < 0 ? difference + Modulus : difference;
}

} // namespace

SeededRandomService::SeededRandomService(std::int32_t seed) {
    // The lowest 32-bit seed has no positive counterpart, so it counts as `Modulus`. Seeds 5 and
    // -5 give the same sequence.
    std::int32_t previous = SeedConstant - (seed < -Modulus ? Modulus : std::abs(seed));
    std::int32_t current = 1;
    _state[WordCount] = previous;
    for (int i = 1; i < WordCount; ++i) {
        // 21 and 55 share no factor, so the slots 21, 42, 8 and so on reach each of 1 to 54 once.
        std::int32_t& word = _state[21 * i % WordCount];
        word = current;
        current = Subtract(previous, current);
        previous = word;
    }
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 1; i <= WordCount; ++i) _state[i] = Subtract(_state[i], _state[1 + (i + 30) % WordCount]);
}

int SeededRandomService::Next(int minInclusive, int maxExclusive) {
    if (minInclusive > maxExclusive) throw Error("the range from {} to {} runs backwards", minInclusive, maxExclusive);
    const double sample = Draw() * (1.0 / Modulus);
    // Taken in double, since the width of the full int range overflows an int.
    const double range = static_cast<double>(maxExclusive) - minInclusive;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(sample * range));
}

void SeededRandomService::Skip(std::int64_t count) {
    for (; count > 0; --count) Draw();
}

std::int32_t SeededRandomService::Draw() {
    // Runs from 1 to 55 and then back to 1, so slot 0 stays unused.
    _next = _next % WordCount + 1;
    _nextLagged = _nextLagged % WordCount + 1;
    const std::int32_t draw = Subtract(_state[_next], _state[_nextLagged]);
    // Lowering `Modulus` by one keeps the sample below 1, and `Next` below its exclusive end.
    return _state[_next] = draw == Modulus ? Modulus - 1 : draw;
}

} // namespace vg
