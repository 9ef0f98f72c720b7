#pragma once

#include "base/math/Random.h"
#include "combat/components/Enemies.h"

#include <string_view>

namespace vg {

// What waves and scripted events have in common when they send enemies. Every Vec2 range is (least, most).

/// A point on a ring around `center`.
inline Vec2 PointOnRing(Random& random, Vec2 center, Vec2 distanceRange, Vec2 angleRange) {
    const float distance = random.Range(distanceRange.x, distanceRange.y);
    return center + distance * FromAngle(random.Range(angleRange.x, angleRange.y));
}

/// Flies cross the field in a straight line instead of chasing the hero.
inline bool IsFly(std::string_view enemyId) { return enemyId == "enemy_fly" || enemyId == "enemy_red_fly"; }

/// One heading for a whole swarm, away from the side it comes from. Zero for what isn't a fly.
inline Vec2 DrawFlyDirection(Random& random, std::string_view enemyId, Vec2 angleRange) {
    return IsFly(enemyId) ? FromAngle(random.Range(angleRange.x, angleRange.y) + 180) : Vec2{};
}

inline void AimIfFly(EnemySpawnMetadata& metadata, std::string_view enemyId, Vec2 flyDirection) {
    metadata.isDirectional = IsFly(enemyId) && flyDirection != Vec2{};
    if (metadata.isDirectional) metadata.direction = flyDirection;
}

} // namespace vg
