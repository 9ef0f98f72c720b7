/*
 * Picks the bargainer's position by level type. Box and vertical levels draw random points in a
 * band along the inside of a rectangle and reject those too near the hero or the boss circle, with
 * a fixed fallback when the tries run out. Other levels take a random direction and distance from
 * the hero. Each result is clamped to the playable area last.
 */
#include "battle/levelups/bargain/BargainerPlacement.h"

#include "base/math/Random.h"
#include "battle/context/IPlayableAreaService.h"
#include "config/tuning/GameplayConfig.h"

#include <optional>

namespace vg {

namespace {

constexpr int MaxTries = 20;
constexpr float CornerInset = 1;

/// The inner rim of a rectangle, less a circle that is kept free.
struct Perimeter {
    Rect bounds;
    float band = 0;
    Vec2 bossCenter;
    float bossRadius = 0;
};

// Draws a side first, then a point in the strip along it. With y from 0 to 20 and a band of 2,
// case 0 keeps y between 18 and 20 over the full width.
Vec2 PointInBand(const Perimeter& perimeter, Random& random) {
    Rect side = perimeter.bounds;
    switch (random.Range(0, 4)) {
    case 0: side.min.y = side.max.y - perimeter.band; break;
    case 1: side.min.x = side.max.x - perimeter.band; break;
    case 2: side.max.y = side.min.y + perimeter.band; break;
    default: side.max.x = side.min.x + perimeter.band; break;
    }
    return {random.Range(side.min.x, side.max.x), random.Range(side.min.y, side.max.y)};
}

// Returns nothing after `MaxTries` misses, so the caller must supply a fallback. A point exactly
// at either limit is accepted.
std::optional<Vec2> FindSpot(const Perimeter& perimeter, Vec2 hero, float minDistance, Random& random) {
    for (int tries = 0; tries < MaxTries; ++tries) {
        const Vec2 spot = PointInBand(perimeter, random);
        if (Distance(spot, perimeter.bossCenter) >= perimeter.bossRadius && Distance(spot, hero) >= minDistance)
            return spot;
    }
    return std::nullopt;
}

// Tells the hero's side by the sign of his coordinates, so "far" assumes an area around the
// origin. In an area from -10 to 10 on both axes, a hero at (3, -2) gives (-9, 9).
Vec2 FarCorner(Rect area, Vec2 hero) {
    return {hero.x > 0 ? area.min.x + CornerInset : area.max.x - CornerInset,
            hero.y > 0 ? area.min.y + CornerInset : area.max.y - CornerInset};
}

Vec2 InBox(Vec2 hero, Rect area, const GameplayConfig& config, Random& random) {
    const Vec2 padding{config.bargainerEdgePadding, config.bargainerEdgePadding};
    const Perimeter perimeter{{area.min + padding, area.max - padding},
                              config.bargainerBoxPerimeterBand,
                              {},
                              config.bargainerBoxBossExclusionRadius};
    // The fallback corner is measured from the unpadded area and isn't tested against the
    // distances.
    return FindSpot(perimeter, hero, config.bargainerSpawnDistanceMin, random).value_or(FarCorner(area, hero));
}

Vec2 InCorridor(Vec2 hero, Rect area, const GameplayConfig& config, Random& random) {
    const float reach = config.bargainerSpawnDistanceMax;
    const float bossAhead = config.bargainerVerticalBossAheadDistance;
    const float bossRadius = config.bargainerVerticalBossExclusionRadius;
    // The stretch moves with the hero in y, and its top reaches at least the far edge of the boss
    // circle. With a reach of 8, a boss 6 ahead and a radius of 4, it ends 10 above the hero, not
    // 8.
    const Rect stretch{{area.min.x + config.bargainerEdgePadding, hero.y - reach},
                       {area.max.x - config.bargainerEdgePadding, hero.y + std::max(reach, bossRadius + bossAhead)}};
    const Perimeter perimeter{stretch, config.bargainerVerticalPerimeterBand, {0, hero.y + bossAhead}, bossRadius};
    return FindSpot(perimeter, hero, config.bargainerSpawnDistanceMin, random)
        .value_or(Vec2{FarCorner(area, hero).x, hero.y + reach});
}

Vec2 InTheOpen(Vec2 hero, const GameplayConfig& config, Random& random) {
    const Vec2 direction = random.Direction();
    // The distance is drawn within its limits, so this needs no retries.
    return hero + direction * random.Range(config.bargainerSpawnDistanceMin, config.bargainerSpawnDistanceMax);
}

} // namespace

Vec2 PlaceBargainer(Vec2 hero, const IPlayableAreaService& area, const GameplayConfig& config, Random& random) {
    switch (area.GetLevelType()) {
    case LevelType::Box: return area.ClampPosition(InBox(hero, area.GetCurrentAreaBounds(), config, random));
    case LevelType::Vertical: return area.ClampPosition(InCorridor(hero, area.GetCurrentAreaBounds(), config, random));
    default: return area.ClampPosition(InTheOpen(hero, config, random));
    }
}

} // namespace vg
