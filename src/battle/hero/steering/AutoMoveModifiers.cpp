/*
 * Works out the direction of the self-walking hero as a chain, in which each modifier takes the
 * movement so far and returns its own version. Collect and evade each add a vector of their
 * configured weight, so distance picks the target but never the strength. The steer runs them as
 * its sources, keeps only the direction of the sum and blends it into the way the hero last went.
 * Evade keeps its memory between frames as AutoMoveEvadedTag on the enemies.
 */
#include "battle/hero/steering/AutoMoveModifiers.h"

#include "battle/hero/steering/PlayerMovementSystem.h"
#include "config/tuning/AutoPlayConfigSo.h"

#include <algorithm>
#include <limits>

namespace vg {
namespace {

/// Shorter than this, an offset or a sum points nowhere in particular.
bool IsTooShort(Vec2 v) { return SqrLength(v) < 0.0001f; }

/// A pull of a fixed length, however far away its cause is.
Vec2 Urge(Vec2 offset, float weight) { return IsTooShort(offset) ? Vec2{} : Normalized(offset) * weight; }

} // namespace

Vec2 AutoMoveCollectModifier::Modify(Vec2 movement, Entity hero, float) {
    if (_config.collectionWeight <= 0 || !_bosses.IsEmpty()) return movement;

    const Vec2 position = _world.Get<MovementComponent>(hero).worldPosition;
    // Starting from the hero's own place makes the offset zero when no pickup qualifies, and Urge
    // turns that into no pull at all.
    Vec2 nearest = position;
    float nearestSqr = std::numeric_limits<float>::max();
    for (auto [entity, pickup] : _pickups) {
        const float sqr = SqrDistance(position, pickup.currentPosition);
        if (pickup.movementState == MagnetMovementState::Attraction || sqr >= nearestSqr) continue;
        nearest = pickup.currentPosition;
        nearestSqr = sqr;
    }
    return movement + Urge(nearest - position, _config.collectionWeight);
}

AutoMoveEvadeModifier::AutoMoveEvadeModifier(World& world, const AutoPlayConfigSo& config)
    : _world(world), _config(config) {
    // A configured count below 1 is taken as 1. The extra place is for InsertNearest, which
    // inserts before it drops the farthest.
    _nearest.reserve(static_cast<std::size_t>(std::max(config.evasionEnemyCount, 1)) + 1);
}

Vec2 AutoMoveEvadeModifier::Modify(Vec2 movement, Entity hero, float) {
    if (_config.evasionWeight <= 0) return movement;

    const Vec2 position = _world.Get<MovementComponent>(hero).worldPosition;
    _nearest.clear();
    for (auto [enemy, place] : _enemies) {
        const float sqr = SqrDistance(position, place.worldPosition);
        // Called for each enemy in the filter, even one too far to make the list, because it also
        // keeps the tag up to date.
        if (UpdateEvaded(enemy, sqr)) InsertNearest({sqr, place.worldPosition});
    }
    if (_nearest.empty()) return movement;

    Vec2 sum;
    for (const Threat& threat : _nearest) sum += threat.position;
    // With the hero at 0 and enemies at 2 and 4 on one axis, the middle is 3 and the push goes the
    // other way. Enemies evenly around the hero cancel out and give no push.
    return movement + Urge(position - sum / static_cast<float>(_nearest.size()), _config.evasionWeight);
}

bool AutoMoveEvadeModifier::UpdateEvaded(Entity enemy, float sqrDistance) {
    const bool wasEvaded = _world.Has<AutoMoveEvadedTag>(enemy);
    // The exit percentage is a fraction: with a distance of 4 and 0.5, an enemy is noticed within
    // 4 and forgotten beyond 6.
    const float range = _config.evasionDistance * (wasEvaded ? 1 + _config.evasionRangeExitPercent : 1);
    const bool isEvaded = sqrDistance <= range * range;
    if (isEvaded && !wasEvaded) _world.Add<AutoMoveEvadedTag>(enemy);
    if (wasEvaded && !isEvaded) _world.Remove<AutoMoveEvadedTag>(enemy);
    return isEvaded;
}

void AutoMoveEvadeModifier::InsertNearest(Threat threat) {
    // Inserting in order keeps the farthest last. With a count of 2, adding 2 to {1, 4} gives {1,
    // 2, 4}, and the 4 is dropped.
    _nearest.insert(std::ranges::upper_bound(_nearest, threat.sqrDistance, {}, &Threat::sqrDistance), threat);
    if (std::ssize(_nearest) > std::max(_config.evasionEnemyCount, 1)) _nearest.pop_back();
}

Vec2 AutoMoveSteerModifier::Modify(Vec2 movement, Entity hero, float deltaTime) {
    for (const auto& source : _sources) movement = source->Modify(movement, hero, deltaTime);
    if (IsTooShort(movement)) return {};

    const Vec2 desired = Normalized(movement);
    // PlayerMovementSystem writes this from the input, so the direction steered in one frame is
    // the start of the next blend.
    const Vec2 last = _world.Get<PlayerLastDirectionComponent>(hero).direction;
    const Vec2 blended = last + desired * (_config.steerWeight * deltaTime);
    // A desired direction straight against the last one can cancel it almost to zero, which can't
    // be normalised sensibly, so the hero then turns at once.
    return IsSteering(blended) ? Normalized(blended) : desired;
}

} // namespace vg
