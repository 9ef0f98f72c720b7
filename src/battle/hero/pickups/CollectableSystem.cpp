/*
 * Moves pickups to the hero through three states: None while they lie, Retreat while they hop
 * away, and Attraction while they are pulled in. Each update builds one Pull for the magnetable
 * pickups and one for the rest, and the same Move drives both. Arrival only publishes a request,
 * which leaves the reward to another system. Without a living hero nothing moves.
 * LinearPickupSystem feeds in from the side, by writing the growth multiplier that PickupRadiusOf
 * reads.
 */
#include "battle/hero/pickups/CollectableSystem.h"

#include "base/math/Math.h"
#include "base/math/Random.h"
#include "battle/context/IPlayableAreaService.h"
#include "battle/hero/pickups/PickupKinds.h"
#include "combat/components/Stats.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/tween/Ease.h"

#include <algorithm>

namespace vg {
namespace {

constexpr float DefaultPickupRadius = 2;
constexpr float MagnetEasingRate = 100;
/// A magnet factor this close to 1 is 1.
constexpr float MagnetRestTolerance = 0.1f;
constexpr float MinRetreatDuration = 0.01f;
constexpr float DampingPerFrame = 0.95f;
constexpr float CollectionTolerance = 0.1f;

// Waves count from 1: of 5 waves, the first gives 0, the third 0.5 and the fifth 1. Fewer than two
// waves count as full progress, which also keeps the divisor from being zero.
float CalculateWaveProgress(int currentWave, int totalWaves) {
    return totalWaves < 2 ? 1 : static_cast<float>(currentWave - 1) / static_cast<float>(totalWaves - 1);
}

} // namespace

void CollectableSystem::OnUpdate(float deltaTime) {
    const Entity hero = _hero.First();
    if (!hero) return;

    const GameplayConfig& config = _deps.config;
    const Vec2 position = _world.Get<MovementComponent>(hero).worldPosition;
    const float radius = PickupRadiusOf(hero);
    // The magnet widens the reach for magnetable pickups only; the others are tested against the
    // plain radius below.
    const float magnetRadius = radius * UpdateMagnetFactor(hero, deltaTime);
    Move(_magnetables,
         {position, magnetRadius, config.magnetableLootForce, config.magnetableInitialVelocity,
          IsCollectingLastLoot(hero)},
         deltaTime);
    Move(_others, {position, radius, config.collectableLootForce, config.collectableInitialVelocity}, deltaTime);
}

float CollectableSystem::UpdateMagnetFactor(Entity hero, float deltaTime) {
    auto* magnet = _world.Find<MagnetPickupComponent>(hero);
    if (!magnet) return 1;
    magnet->multiplier = Lerp(magnet->multiplier, magnet->targetMultiplier, deltaTime * MagnetEasingRate);
    if (std::abs(magnet->multiplier - 1) < MagnetRestTolerance) magnet->multiplier = 1;
    // With nothing left to attract, the target goes back to 1. The easing has already run by now,
    // so the factor starts to sink in the next update.
    if (_magnetables.IsEmpty()) magnet->targetMultiplier = 1;
    return magnet->multiplier;
}

float CollectableSystem::PickupRadiusOf(Entity hero) const {
    const auto* radius = _world.Find<PickupRadiusStatComponent>(hero);
    const auto* growth = _world.Find<LinearPickupComponent>(hero);
    return (radius ? radius->effective : DefaultPickupRadius) * (growth ? growth->multiplier : 1);
}

bool CollectableSystem::IsCollectingLastLoot(Entity hero) const {
    const auto* win = _world.Find<WinCollectionStateComponent>(hero);
    return win && win->collectionState == WinCollectionStateComponent::State::Collecting;
}

void CollectableSystem::Move(const Filter<MagnetMovementComponent>& pickups, const Pull& pull, float deltaTime) {
    using enum MagnetMovementState;
    for (auto [entity, pickup] : pickups) {
        if (pickup.movementState == None && ShouldStartRetreat(pickup, pull, deltaTime))
            StartRetreat(pickup, pull.playerPosition);

        // A pickup that has just started its retreat takes its first step here in the same update.
        // One whose retreat ends here waits for the next update before it is pulled, because of
        // the else.
        if (pickup.movementState == Retreat)
            ProcessRetreatPhase(pickup, pull.playerPosition);
        else if (pickup.movementState == Attraction && ProcessApproachPhase(pickup, pull, deltaTime))
            RequestCollection(_world, entity, pull.skipStatsUpdate);
    }
}

bool CollectableSystem::ShouldStartRetreat(MagnetMovementComponent& pickup, const Pull& pull, float deltaTime) {
    if (!pickup.forceRetreat)
        return SqrDistance(pickup.currentPosition, pull.playerPosition) <= pull.pickupRadius * pull.pickupRadius;
    // A forced pickup ignores the radius and waits for its timer alone. The check comes before the
    // subtraction, so the retreat starts in the update after the one that used up the timer.
    if (pickup.forceRetreatDelayTimer <= 0) return true;
    pickup.forceRetreatDelayTimer -= deltaTime;
    return false;
}

void CollectableSystem::StartRetreat(MagnetMovementComponent& pickup, Vec2 heroPosition) {
    pickup.movementState = MagnetMovementState::Retreat;
    pickup.retreatStartTime = _world.Time();
    pickup.retreatDirection = Normalized(pickup.currentPosition - heroPosition);
    pickup.retreatDistance = _deps.random.Range(_deps.config.retreatDistanceMin, _deps.config.retreatDistanceMax);
    // The hop is worked out from this fixed origin in each update, not added up step by step, so
    // the frame rate doesn't change its path.
    pickup.retreatOriginPosition = pickup.currentPosition;
    pickup.forceRetreat = false;
}

void CollectableSystem::ProcessRetreatPhase(MagnetMovementComponent& pickup, Vec2 heroPosition) const {
    // The lower limit keeps the division below valid when the configured duration is zero.
    const float duration = std::max(_deps.config.retreatDuration, MinRetreatDuration);
    const float progress = (_world.Time() - pickup.retreatStartTime) / duration;
    if (progress < 1) {
        // The easing is fast at first: halfway through the time it has covered 0.75 of the way, so
        // a hop of 2 units is already 1.5 out. The result is then held inside the level's bounds.
        const Vec2 hop = pickup.retreatDirection * (ApplyEase(Ease::OutQuad, progress) * pickup.retreatDistance);
        pickup.currentPosition = _deps.area.GetLevelBounds().ClosestPoint(pickup.retreatOriginPosition + hop);
    } else {
        pickup.movementState = MagnetMovementState::Attraction;
        pickup.targetPosition = heroPosition;
        // Zero is the mark for a pull that has yet to start: ProcessApproachPhase answers it with
        // the initial velocity.
        pickup.attractionForce = {};
    }
}

// The velocity is turned straight at the hero in every frame, so a pickup never ends up in orbit.
bool CollectableSystem::ProcessApproachPhase(MagnetMovementComponent& pickup, const Pull& pull, float deltaTime) {
    const Vec2 toHero = pull.playerPosition - pickup.currentPosition;
    const Vec2 direction = Normalized(toHero);
    // What is left to travel up to the edge of the collection threshold, not to the hero's centre.
    // It is negative once the pickup is inside.
    const float gap = Length(toHero) - pickup.collectionThreshold;

    const Vec2 velocity = pickup.attractionForce == Vec2{} ? direction * pull.initialVelocity : pickup.attractionForce;
    // The force counts squared, and the damping applies once per update. At speed 10 towards the
    // hero, with force 20 and 0.02 seconds, this is (10 + 400 * 0.02) * 0.95 = 17.1. A velocity
    // left over from another direction adds less, so a hero who changes course slows the pickup
    // down.
    const float speed = Length(velocity + direction * (pull.force * pull.force * deltaTime)) * DampingPerFrame;
    const bool wouldOvershoot = speed * deltaTime > gap;
    // A step that would pass the edge is cut to the gap below, and the velocity is cleared. If the
    // pickup is still not collected, its pull starts again from the initial velocity.
    pickup.attractionForce = wouldOvershoot ? Vec2{} : direction * speed;

    if (gap <= 0)
        pickup.currentPosition = pull.playerPosition;
    else
        pickup.currentPosition += direction * std::min(speed * deltaTime, gap);
    // A shortened step ends right on the threshold, where rounding could leave it a hair outside;
    // the tolerance still counts that as arrived.
    return Distance(pickup.currentPosition, pull.playerPosition) <= pickup.collectionThreshold + CollectionTolerance;
}

void LinearPickupSystem::OnUpdate(float) {
    LinearPickupComponent* growth = _hero.Single();
    const EnhancedWaveProgressComponent* waves = _progress.Single();
    if (!growth || !waves) return;
    // Derived anew from the wave number instead of being accumulated. With multipliers from 1 to
    // 2, wave 3 of 5 gives 1.5.
    growth->multiplier = Lerp(_config.linearPickupStartMultiplier, _config.linearPickupFinalMultiplier,
                              CalculateWaveProgress(waves->currentWaveNumber, waves->totalWaveGroups));
}

} // namespace vg
