/*
 * Spreads two distance checks on the crowd over many updates, so that no single update pays for
 * all of it. The first switches physics on for chasers near the hero and off for distant ones. The
 * second teleports or destroys enemies left too far behind. Both do nothing without a hero, and
 * both stamp an enemy with the time of its check to space out the next.
 */
#include "battle/hero/crowd/StragglerSystems.h"

#include "base/math/Math.h"
#include "battle/hero/crowd/Immobility.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace vg {
namespace {

// A new enemy's collider is off until its first check.
void SetSimulated(Rigidbody2DComponent& physics, bool isSimulated) {
    // The movement code reads this flag to choose between aiming the body and placing it, so flag
    // and body must change together.
    physics.isSimulated = isSimulated;
    physics.rigidbody2D->SetSimulated(isSimulated);
    physics.collider2D->SetEnabled(isSimulated);
}

} // namespace

void Rigidbody2DSimulationSystem::OnUpdate(float) {
    const MovementComponent* hero = _hero.Single();
    if (!hero) return;
    for (auto [flyer, physics] : _flyers) SetSimulated(physics, true);

    const float radiusSquared = CalculateSimulationRadiusSquared();
    const float now = _world.Time();
    int checksLeft = _config.rigidbodySimCheckBatchSize;
    for (auto [enemy, physics, movement] : _chasers) {
        // Those not yet due cost nothing from the batch, so it goes wholly to enemies that are.
        if (now - physics.lastCheckTime < _config.rigidbodySimCheckInterval) continue;
        // The rest keep their old check time, and so are still due in the next update.
        if (checksLeft-- <= 0) break;
        SetSimulated(physics, SqrDistance(hero->worldPosition, movement.worldPosition) <= radiusSquared);
        physics.lastCheckTime = now;
    }
}

float Rigidbody2DSimulationSystem::CalculateSimulationRadiusSquared() const {
    const float radius = _zoom.Scaled(_config.rigidbodySimMult, _config.rigidbodySimRadius);
    return radius * radius;
}

// Only a batch is looked at in an update, and its teleports are taken before the next one's.
void EnemyDespawnSystem::OnAwake() {
    // A negative size turned straight into an unsigned one would ask for a huge amount of room.
    _world.ReserveRequests<TeleportEnemyRequest>(static_cast<std::size_t>(std::max(0, _config.despawnBatchSize)));
}

void EnemyDespawnSystem::OnUpdate(float) {
    const MovementComponent* hero = _hero.Single();
    const int count = _enemies.Count();
    // An empty crowd must stop here, because the count divides below.
    if (!hero || count == 0) return;

    const float distanceSquared = CalculateDespawnDistanceSquared();
    const float now = _world.Time();
    const int batchSize = Clamp(_config.despawnBatchSize, 0, count);
    // The crowd may have shrunk since the index was stored, so it is wrapped again.
    const int batchStart = _batchIndex % count;
    _batchIndex = (batchStart + batchSize) % count;

    int index = 0;
    for (auto [enemy, despawnable, movement] : _enemies) {
        // The place counts from the start of the batch and wraps round the end. With 10 enemies, a
        // start of 8 and a batch of 4, indices 8, 9, 0 and 1 get places 0 to 3, and the next batch
        // starts at 2.
        const int placeInBatch = (index++ - batchStart + count) % count;
        if (placeInBatch >= batchSize) continue;
        // A frozen or stunned enemy keeps its old check time, so it can be judged on its first
        // turn after it is freed.
        if (now - despawnable.lastCheckTime < _config.despawnCheckInterval || IsEnemyImmobilized(enemy)) continue;
        despawnable.lastCheckTime = now;
        if (SqrDistance(hero->worldPosition, movement.worldPosition) > distanceSquared) {
            // A straight flyer would only fly off again: it goes, whatever wave it belongs to.
            if (!_world.Has<DirectionalMovementComponent>(enemy) && _world.Has<WaveEnemyComponent>(enemy))
                TeleportEnemy(enemy);
            else
                KillEnemy(enemy);
        }
    }
}

float EnemyDespawnSystem::CalculateDespawnDistanceSquared() const {
    const float distance = _zoom.Scaled(_config.despawnDistanceMult, _config.enemyDespawnDistance);
    return distance * distance;
}

bool EnemyDespawnSystem::IsEnemyImmobilized(Entity enemy) const {
    return IsFrozen(_world, enemy) || IsStunned(_world, enemy);
}

void EnemyDespawnSystem::KillEnemy(Entity enemy) {
    // The mark may be there already, as the enemy can come up again before it is gone.
    if (!_world.Has<IsDestroyedComponent>(enemy)) _world.Add<IsDestroyedComponent>(enemy);
}

// This only files the request; the enemy's position is untouched here.
void EnemyDespawnSystem::TeleportEnemy(Entity enemy) { _world.Publish(TeleportEnemyRequest{enemy}); }

} // namespace vg
