/*
 * Steps a 64-bit state by a multiplication and an addition, and scrambles the old state into 32
 * bits that the other draws scale.
 */
#include "base/math/Random.h"

#include <bit>

namespace vg {
namespace {

constexpr std::uint32_t FloatSteps = 1 << 24;

} // namespace

// The increment is made odd, without which the state wouldn't pass through all its 2^64 values.
Random::Random(std::uint64_t seed, std::uint64_t stream) : _increment(stream << 1 | 1) {
    NextBits();
    _state += seed;
    NextBits();
}

std::uint32_t Random::NextBits() {
    const std::uint64_t old = std::exchange(_state, _state * 6364136223846793005ULL + _increment);
    return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

// Dividing by one less than the number of steps makes 1 reachable; Chance divides by the full
// number, so a probability of 1 always succeeds.
float Random::Value() { return static_cast<float>(NextBits() >> 8) / (FloatSteps - 1); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() * count >> 32));
}

bool Random::Chance(float probability) { return static_cast<float>(NextBits() >> 8) / FloatSteps < probability; }

Vec2 Random::InsideUnitCircle() {
    const Vec2 direction = Direction();
    // The root spreads points evenly over the area instead of crowding the centre.
    return direction * std::sqrt(Value());
}

} // namespace vg
