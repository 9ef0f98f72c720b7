#include "battle/hero/steering/AutoMoveModifiers.h"

#include "battle/context/IPlayableAreaService.h"
#include "battle/hero/steering/PlayerMovementSystem.h"
#include "combat/components/Gear.h"
#include "combat/melee/MeleeRules.h"
#include "combat/stats/StatRules.h"
#include "config/tuning/AutoPlayConfigSo.h"

#include <algorithm>
#include <limits>

namespace vg {
namespace {

/// The share of the weapon's reach within which a boss counts as near enough.
constexpr float EngageShare = 0.9f;
/// About the room that the hero needs to turn in.
constexpr float WallLookAhead = 2.5f;
constexpr float WallTurnStep = 15;
/// Nearer than this, a wall starts to push the hero off; at the wall it pushes as hard as a crowd.
constexpr float WallRoom = 2.5f;
constexpr int WallProbes = 8;
/// Circling a boss turns back at a wall no sooner than this, or a corner would hold it turning on the spot.
constexpr float SecondsBetweenTurns = 1;

/// A pull of a fixed length, however far away its cause is.
Vec2 Urge(Vec2 offset, float weight) { return IsSteering(offset) ? Normalized(offset) * weight : Vec2{}; }

} // namespace

Vec2 AutoMoveCollectModifier::Modify(Vec2 movement, Entity hero, float) {
    if (_config.collectionWeight <= 0 || !_bosses.IsEmpty()) return movement;

    const Vec2 position = _world.Get<MovementComponent>(hero).worldPosition;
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

Vec2 AutoMoveEngageModifier::Modify(Vec2 movement, Entity hero, float deltaTime) {
    if (_config.collectionWeight <= 0 || _bosses.IsEmpty()) return movement;

    const Vec2 position = _world.Get<MovementComponent>(hero).worldPosition;
    Vec2 toNearest = _bosses.Single()->worldPosition - position;
    for (auto [boss, place] : _bosses)
        if (SqrDistance(position, place.worldPosition) < SqrLength(toNearest))
            toNearest = place.worldPosition - position;
    if (Length(toNearest) > EngageShare * WeaponReach(hero))
        return movement + Urge(toNearest, _config.collectionWeight);
    return movement + Urge(Around(toNearest, position, deltaTime), _config.collectionWeight);
}

Vec2 AutoMoveEngageModifier::Around(Vec2 toBoss, Vec2 position, float deltaTime) {
    _sinceTurn += deltaTime;
    const Vec2 around = Perpendicular(toBoss) * _side;
    const Vec2 ahead = position + Normalized(around) * WallLookAhead;
    if (_sinceTurn < SecondsBetweenTurns || !IsSteering(_area.ClampPosition(ahead) - ahead)) return around;
    _side = -_side;
    _sinceTurn = 0;
    return -around;
}

Vec2 AutoMoveRoomModifier::Modify(Vec2 movement, Entity hero, float) {
    if (_config.evasionWeight <= 0 || _bosses.IsEmpty()) return movement;
    const Vec2 position = _world.Get<MovementComponent>(hero).worldPosition;
    Vec2 away;
    for (int probe = 0; probe < WallProbes; ++probe) {
        const Vec2 direction = Rotated({1, 0}, 360.f * static_cast<float>(probe) / WallProbes);
        const Vec2 reach = position + direction * WallRoom;
        away -= direction * (Length(_area.ClampPosition(reach) - reach) / WallRoom);
    }
    if (!IsSteering(away)) return movement;
    return movement + away * (_config.evasionWeight / std::max(1.f, Length(away)));
}

float AutoMoveEngageModifier::WeaponReach(Entity hero) const {
    const auto& weapon = _world.Get<WeaponComponent>(hero);
    if (weapon.meleeRangeMultiplier > 0) return MeleeRules::CalculateMeleeRange(_world, hero, weapon);
    return EffectiveStat(_world, hero, StatType::Range) * weapon.bulletRangeMultiplier;
}

AutoMoveEvadeModifier::AutoMoveEvadeModifier(World& world, const AutoPlayConfigSo& config,
                                             const IPlayableAreaService& area)
    : _world(world), _config(config), _area(area) {
    _nearest.reserve(static_cast<std::size_t>(std::max(config.evasionEnemyCount, 1)) + 1);
}

Vec2 AutoMoveEvadeModifier::Modify(Vec2 movement, Entity hero, float) {
    if (_config.evasionWeight <= 0) return movement;

    const Vec2 position = _world.Get<MovementComponent>(hero).worldPosition;
    _nearest.clear();
    for (auto [enemy, place] : _enemies) {
        const float sqr = SqrDistance(position, place.worldPosition);
        if (UpdateEvaded(enemy, sqr)) InsertNearest({sqr, place.worldPosition});
    }
    if (_nearest.empty()) return movement;

    Vec2 sum;
    for (const Threat& threat : _nearest) sum += threat.position;
    const Vec2 push = Urge(position - sum / static_cast<float>(_nearest.size()), _config.evasionWeight);
    return movement + ClearOfWalls(push, hero);
}

// It turns to the side that the hero is heading for already, which carries it through a corner and out again.
Vec2 AutoMoveEvadeModifier::ClearOfWalls(Vec2 push, Entity hero) const {
    const Vec2 position = _world.Get<MovementComponent>(hero).worldPosition;
    const Vec2 heading = _world.Get<PlayerLastDirectionComponent>(hero).direction;
    const float side = SignedAngle(push, heading) < 0 ? -1 : 1;
    for (float turn = 0; turn < 180; turn += WallTurnStep) {
        const Vec2 turned = Rotated(push, side * turn);
        const Vec2 ahead = position + Normalized(turned) * WallLookAhead;
        if (!IsSteering(_area.ClampPosition(ahead) - ahead)) return turned;
    }
    return push;
}

bool AutoMoveEvadeModifier::UpdateEvaded(Entity enemy, float sqrDistance) {
    const bool wasEvaded = _world.Has<AutoMoveEvadedTag>(enemy);
    const float range = _config.evasionDistance * (wasEvaded ? 1 + _config.evasionRangeExitPercent : 1);
    const bool isEvaded = sqrDistance <= range * range;
    if (isEvaded && !wasEvaded) _world.Add<AutoMoveEvadedTag>(enemy);
    if (wasEvaded && !isEvaded) _world.Remove<AutoMoveEvadedTag>(enemy);
    return isEvaded;
}

void AutoMoveEvadeModifier::InsertNearest(Threat threat) {
    _nearest.insert(std::ranges::upper_bound(_nearest, threat.sqrDistance, {}, &Threat::sqrDistance), threat);
    if (std::ssize(_nearest) > std::max(_config.evasionEnemyCount, 1)) _nearest.pop_back();
}

Vec2 AutoMoveSteerModifier::Modify(Vec2 movement, Entity hero, float deltaTime) {
    for (IAutoMoveModifier* source : _sources) movement = source->Modify(movement, hero, deltaTime);
    if (!IsSteering(movement)) return {};

    const Vec2 desired = Normalized(movement);
    const Vec2 last = _world.Get<PlayerLastDirectionComponent>(hero).direction;
    const Vec2 blended = last + desired * (_config.steerWeight * deltaTime);
    return IsSteering(blended) ? Normalized(blended) : desired;
}

} // namespace vg
