/*
 * Copies the health, generation, heading and damage held in the spawn metadata onto the components
 * of freshly spawned enemies.
 */
#include "battle/setup/bosses/BouncerInitializationSystem.h"

#include "base/math/Vec2.h"
#include "combat/components/Damage.h"

namespace vg {

void BouncerInitializationSystem::OnUpdate(float) {
    for (auto [enemy, fresh] : _freshEnemies) {
        const EnemySpawnMetadata::Bouncer& piece = fresh.metadata.bouncerMetaData;
        // Zero health, zero generation and a heading shorter than 0.00001 (the limit is on the
        // squared length) count as an unfilled record, so the enemy keeps its own values.
        if (piece.healthAmount == 0 && piece.generation == 0 && SqrLength(piece.direction) < 1e-10f) continue;

        if (auto* blob = _world.Find<BouncerBossComponent>(enemy)) {
            blob->generation = piece.generation;
            blob->direction = piece.direction;
        }
        if (piece.healthAmount > 0) {
            if (auto* health = _world.Find<HealthComponent>(enemy)) health->amount = piece.healthAmount;
            if (auto* initial = _world.Find<InitialHealthComponent>(enemy)) initial->maxHealth = piece.healthAmount;
        }
        if (auto* contact = _world.Find<CollisionDamageComponent>(enemy); contact && piece.damageAmount >= 1)
            contact->damage = piece.damageAmount;
    }
}

} // namespace vg
