/*
 * Pure helpers for attack patterns: two weighted picks from a roll that the caller supplies, and
 * two ways to spread directions, over an arc or a full circle.
 */
#include "battle/enemies/bosses/kit/BossPatterns.h"

#include <numeric>

namespace vg {

std::size_t PickByWeight(std::span<const float> weights, float roll) {
    const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
    std::size_t pick = 0;
    float reached = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        if (weights[index] <= 0) continue;
        // Remembers the last index with weight, so a roll of 1, or a sum that rounding leaves just
        // short of 1, still lands on it. Weights {1, 0, 3} with roll 0.25 give index 2, since 0.25
        // isn't below 0.25.
        pick = index;
        reached += weights[index] / total;
        if (roll < reached) break;
    }
    return pick;
}

std::size_t PickByRunningSum(std::span<const float> weights, float roll) {
    float reached = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        if (weights[index] <= 0) continue;
        reached += weights[index];
        if (roll <= reached) return index;
    }
    return 0;
}

std::vector<Vec2> FanDirections(Vec2 aim, int count, float degrees) {
    std::vector<Vec2> directions;
    for (int index = 0; index < count; ++index) {
        const float share = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
        // Three directions over 90 degrees lie at -45, 0 and 45 from the aim.
        directions.push_back(FromAngle(AngleOf(aim) + (share - 0.5f) * degrees));
    }
    return directions;
}

std::vector<Vec2> RingDirections(Vec2 first, int count) {
    std::vector<Vec2> directions;
    for (int index = 0; index < count; ++index)
        directions.push_back(Rotated(first, 360 * static_cast<float>(index) / static_cast<float>(count)));
    return directions;
}

} // namespace vg
