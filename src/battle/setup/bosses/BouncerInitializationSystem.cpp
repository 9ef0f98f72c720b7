#include "battle/setup/bosses/BouncerInitializationSystem.h"

#include "combat/components/Damage.h"

namespace vg {

void BouncerInitializationSystem::OnUpdate(float) {
    for (auto [enemy, fresh] : _freshEnemies) {
        const EnemySpawnMetadata::Bouncer& piece = fresh.metadata.bouncerMetaData;
        if (piece.healthAmount == 0 && piece.generation == 0 && piece.direction == Vec2{}) continue;

        if (auto* blob = _world.Find<BouncerBossComponent>(enemy)) {
            blob->generation = piece.generation;
            blob->direction = piece.direction;
        }
        if (piece.healthAmount > 0) {
            _world.Set(enemy, HealthComponent{piece.healthAmount});
            _world.Set(enemy, InitialHealthComponent{piece.healthAmount});
        }
        if (piece.damageAmount > 0) _world.Set(enemy, CollisionDamageComponent{piece.damageAmount});
    }
}

} // namespace vg
