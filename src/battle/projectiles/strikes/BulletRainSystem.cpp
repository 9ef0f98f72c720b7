/*
 * Listens to the hits on enemies and, by the chance on the hero's rune, asks for a damaging zone
 * where the bullet hit. The cooldown runs down even while the chance is zero, and the request
 * carries damage that is scaled from the hero's stat and then rolled for a critical.
 */
#include "battle/projectiles/strikes/BulletRainSystem.h"

#include "base/math/Random.h"
#include "combat/components/Areas.h"
#include "combat/components/Bullets.h"
#include "combat/damage/CriticalRoll.h"
#include "combat/shots/BulletIds.h"
#include "config/tuning/GameplayConfig.h"

namespace vg {

void BulletRainSystem::OnUpdate(float deltaTime) {
    PhaseRuneComponent* rune = _heroRune.Single();
    if (!rune) return;
    if (rune->bulletRainCooldownTimer > 0) rune->bulletRainCooldownTimer -= deltaTime;
    if (rune->bulletRainOnHitChance <= 0) return;

    for (const EnemyHitEvent& hit : _world.Events<EnemyHitEvent>()) {
        // Checked for each hit, because a success further down restarts the cooldown and must stop
        // the remaining hits of this update.
        if (rune->bulletRainCooldownTimer > 0) return;
        const bool isBullet = !hit.sourceBulletConfigId.empty() && hit.sourceBulletConfigId != BulletIds::Beam;
        if (!isBullet || !_deps.random.Chance(rune->bulletRainOnHitChance)) continue;
        _world.Publish(SpawnBulletRainRotRequest{hit.hitPoint, BuildDamageContext(_heroRune.First())});
        rune->bulletRainCooldownTimer = _deps.config.bulletRainCooldown;
    }
}

DamageContext BulletRainSystem::BuildDamageContext(Entity hero) const {
    const int damage =
        ScaleDamage(_world.Get<DamageStatComponent>(hero).effective, _deps.config.bulletRainDamageMultiplier);
    return CriticalRoll::RollHitContext(_world, _deps.random, damage, hero);
}

} // namespace vg
