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
    physics.isSimulated = isSimulated;
    physics.rigidbody2D->SetSimulated(isSimulated);
    physics.collider2D->SetEnabled(isSimulated);
}

} // namespace

void Rigidbody2DSimulationSystem::OnUpdate(float) {
    const MovementComponent* hero = _hero.Single();
    if (!hero) return;
    for (auto [flyer, physics] : _flyers) SetSimulated(physics, true);

    const float radius = _zoom.Scaled(_config.rigidbodySimMult, _config.rigidbodySimRadius);
    const float now = _world.Time();
    int checksLeft = _config.rigidbodySimCheckBatchSize;
    for (auto [enemy, physics, movement] : _chasers) {
        if (now - physics.lastCheckTime < _config.rigidbodySimCheckInterval) continue;
        if (checksLeft-- <= 0) break;
        SetSimulated(physics, SqrDistance(hero->worldPosition, movement.worldPosition) <= radius * radius);
        physics.lastCheckTime = now;
    }
}

// Only a batch is looked at in an update, and its teleports are taken before the next one's.
void EnemyDespawnSystem::OnAwake() {
    _world.ReserveRequests<TeleportEnemyRequest>(static_cast<std::size_t>(std::max(0, _config.despawnBatchSize)));
}

void EnemyDespawnSystem::OnUpdate(float) {
    const MovementComponent* hero = _hero.Single();
    const int count = _enemies.Count();
    if (!hero || count == 0) return;

    const float distance = _zoom.Scaled(_config.despawnDistanceMult, _config.enemyDespawnDistance);
    const int batchSize = Clamp(_config.despawnBatchSize, 0, count);
    const int batchStart = _batchIndex % count;
    _batchIndex = (batchStart + batchSize) % count;

    int index = 0;
    for (auto [enemy, despawnable, movement] : _enemies) {
        const int placeInBatch = (index++ - batchStart + count) % count;
        if (placeInBatch >= batchSize || !IsDue(enemy, despawnable)) continue;
        despawnable.lastCheckTime = _world.Time();
        if (SqrDistance(hero->worldPosition, movement.worldPosition) > distance * distance) Despawn(enemy);
    }
}

bool EnemyDespawnSystem::IsDue(Entity enemy, const DespawnableComponent& despawnable) const {
    return _world.Time() - despawnable.lastCheckTime >= _config.despawnCheckInterval && !IsFrozen(_world, enemy) &&
           !IsStunned(_world, enemy);
}

void EnemyDespawnSystem::Despawn(Entity enemy) {
    if (_world.Has<WaveEnemyComponent>(enemy) && !_world.Has<DirectionalMovementComponent>(enemy))
        _world.Publish(TeleportEnemyRequest{enemy});
    else
        _world.Add<IsDestroyedComponent>(enemy);
}

} // namespace vg
