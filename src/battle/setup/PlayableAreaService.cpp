/*
 * Answers where things may stand in a battle. The level type picks a rectangle around the origin,
 * and a boss arena, while one is set, takes its place in the current-area queries. Clamping and
 * enemy placement go through those queries, so they follow the arena as soon as UpdateBossArea
 * stores it and fall back to the level once it is reset.
 */
#include "battle/setup/PlayableAreaService.h"

#include "base/math/Random.h"
#include "battle/context/BaseWaveGameMode.h"
#include "config/tuning/GameplayConfig.h"

#include <algorithm>

namespace vg {
namespace {

/// Slides a rectangle into the level, and trims what still sticks out.
Rect FitInto(Rect area, const Rect& level) {
    // Each axis is handled alone. With a level from -5 to 5 and an area from 3 to 9, the size
    // stays 6, min slides to -1 and max becomes 5. An area wider than the level shrinks to the
    // level's own span.
    for (int axis = 0; axis < 2; ++axis) {
        const float size = std::min(area.Size()[axis], level.Size()[axis]);
        area.min[axis] = Clamp(area.min[axis], level.min[axis], level.max[axis] - size);
        area.max[axis] = area.min[axis] + size;
    }
    return area;
}

} // namespace

PlayableAreaService::PlayableAreaService(Deps deps) : _deps(deps) { SetLevelType(deps.mode.GetLevelType()); }

Rect PlayableAreaService::GetLevelBounds() const {
    const GameplayConfig& config = _deps.config;
    // The configured vectors are half extents, so a value of 10 spans -10 to 10.
    const Vec2 half = _levelType == LevelType::Vertical ? config.verticalLevelBounds
                      : _levelType == LevelType::Box    ? config.boxLevelBounds
                                                        : config.playerAreaLimit;
    return {-half, half};
}

Vec2 PlayableAreaService::ClampPosition(Vec2 position, float inset) const {
    if (GetCurrentAreaShape() == AreaShape::Circular) return ClampToCircularArea(position, inset);
    return GetCurrentAreaBounds().Expanded(-inset).ClosestPoint(position);
}

void PlayableAreaService::UpdateBossArea(Vec2 bossPosition, const BossAreaConfig& config, AreaShape shape) {
    if (shape == AreaShape::Circular) {
        // The bounds are the square around the circle, hence the doubled radius; its centre serves
        // later as the circle's centre. A circle is not fitted into the level.
        _arena = {shape, Rect::FromCenter(bossPosition, Vec2{config.bossRectRadius * 2}), config.bossRectRadius};
        return;
    }
    const Rect bounds = Rect::FromCenter(bossPosition, {config.bossRectWidth, config.bossRectHeight});
    _arena = {shape, _levelType == LevelType::Open ? bounds : FitInto(bounds, GetLevelBounds())};
}

void PlayableAreaService::SetLevelType(std::string_view name) { _levelType = LevelTypeOf(name); }

Vec2 PlayableAreaService::ClampBossIndicatorPosition(Vec2 position) const {
    return _levelType == LevelType::Vertical ? GetLevelBounds().ClosestPoint(position) : position;
}

Vec2 PlayableAreaService::GetBossSpawnPosition(Vec2 requested) const {
    if (_levelType == LevelType::Open) return requested;
    return {0, _levelType == LevelType::Vertical ? requested.y : 0};
}

Vec2 PlayableAreaService::GetEnemySpawnPosition(Vec2 requested, bool isDirectional, Vec2 heroPosition) {
    if (isDirectional) return requested;
    if (_levelType == LevelType::Open) return ClampPosition(requested);
    if (_levelType == LevelType::Box) return ReflectPositionIntoBounds(requested, heroPosition);
    const Rect bounds = GetCurrentAreaBounds();
    // A vertical level spreads enemies at random across the width and keeps the requested height,
    // even one outside the bounds.
    return {_deps.random.Range(bounds.min.x, bounds.max.x), requested.y};
}

// Needs an arena to be set. ClampPosition guarantees that, because the shape is reported as
// circular only when an arena says so.
Vec2 PlayableAreaService::ClampToCircularArea(Vec2 position, float inset) const {
    const Vec2 center = _arena->bounds.Center();
    // An inset larger than the radius leaves radius 0, which pulls each position to the centre.
    const float radius = std::max(_arena->radius - inset, 0.f);
    return Distance(center, position) <= radius ? position : center + Normalized(position - center) * radius;
}

// Clamping alone would drop enemies on top of a hero who stands by a wall.
Vec2 PlayableAreaService::ReflectPositionIntoBounds(Vec2 position, Vec2 heroPosition) const {
    // An axis that leaves the bounds is mirrored through the hero. With a wall at 5, the hero at 4
    // and a request at 7, the enemy lands at 1. A mirrored point can still overshoot the far wall,
    // so the result is clamped at the end.
    const Rect bounds = GetCurrentAreaBounds();
    for (int axis = 0; axis < 2; ++axis)
        if (position[axis] < bounds.min[axis] || position[axis] > bounds.max[axis])
            position[axis] = 2 * heroPosition[axis] - position[axis];
    return bounds.ClosestPoint(position);
}

} // namespace vg
