/*
 * Works out the geometry of the shooter's volleys without touching the battle: where the bullets
 * of a wave start around the boss, and which directions of a ring are left after its gaps are cut
 * out.
 */
#include "battle/enemies/bosses/shooter/ShooterPatterns.h"

#include "battle/enemies/bosses/shooter/ShooterBossConfig.h"

#include <algorithm>

namespace vg {
namespace {

constexpr float WaveDepth = 2;
constexpr float SpreadPerUnit = 15;

/// `across` runs from -1 at one end of the line to 1 at the other.
float CalculateDepthOffset(BouncyWaveShape shape, float across) {
    // The middle of the line, at 0, is 2 units ahead in both bent shapes and the ends are level
    // with the boss. Halfway out, at 0.5, ReverseU gives 1.5 and V gives 1.
    switch (shape) {
    case BouncyWaveShape::ReverseU: return WaveDepth * (1 - across * across);
    case BouncyWaveShape::V: return WaveDepth * (1 - std::abs(across));
    default: return 0;
    }
}

bool IsInGap(const ShooterBossConfig& config, int place) {
    const int gaps = std::max(config.ringGapCount, 1);
    const int places = config.ringBulletCount;
    // Gaps start at evenly spaced places: 12 places and 2 gaps of size 1 leave out places 0 and 6.
    // Adding `places` keeps the remainder from going negative.
    for (int gap = 0; gap < gaps; ++gap)
        if ((place - gap * (places / gaps) + places) % places < config.ringGapSize) return true;
    return false;
}

} // namespace

std::vector<Vec2> WaveOffsets(const ShooterBossConfig& config, Vec2 direction) {
    const int count = config.bouncyWaveBulletCount;
    const float halfWidth = config.bouncyWaveSpreadAngle / SpreadPerUnit;
    std::vector<Vec2> offsets;
    for (int index = 0; index < count; ++index) {
        // A single bullet sits in the middle, which also avoids dividing by zero.
        const float across = count > 1 ? 2 * static_cast<float>(index) / static_cast<float>(count - 1) - 1 : 0;
        offsets.push_back(Perpendicular(direction) * (halfWidth * across) +
                          direction * CalculateDepthOffset(config.bouncyWaveShape, across));
    }
    return offsets;
}

std::vector<Vec2> GappedRing(const ShooterBossConfig& config, Vec2 firstGap, int ring) {
    // Guards the division below and the remainder in IsInGap against zero.
    if (config.ringBulletCount < 1) return {};
    const float step = 360 / static_cast<float>(config.ringBulletCount);
    const float gapAngle = AngleOf(firstGap) + static_cast<float>(ring) * (step + config.ringRotationPerShot);
    std::vector<Vec2> directions;
    for (int place = 0; place < config.ringBulletCount; ++place)
        if (!IsInGap(config, place)) directions.push_back(FromAngle(gapAngle + step * static_cast<float>(place)));
    return directions;
}

} // namespace vg
