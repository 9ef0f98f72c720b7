/*
 * Counts down each started attack, holding the enemy still until its timer runs out. A ground slam
 * goes off on the way, in the update where the timer crosses the action delay, as a burst request
 * published to the world. Freeze and shock suspend the countdown, so the blow is postponed rather
 * than lost.
 */
#include "battle/enemies/AttackSystem.h"

#include "battle/enemies/looks/StatusDisplay.h"
#include "combat/components/Areas.h"
#include "combat/components/Damage.h"
#include "combat/components/Movement.h"
#include "config/tuning/GameplayConfig.h"

namespace vg {

// The first attack of a battle may come from the middle of a crowd.
void AttackSystem::OnAwake() {
    _world.ReserveComponents<MovementFrozenTag>();
    _slamBurst = _config.groundSlamAttackConfig.burstEffectId;
}

void AttackSystem::OnUpdate(float deltaTime) {
    for (auto [enemy, attack] : _attackers) {
        if (attack.phase != AttackPhase::Started) continue;
        _world.Add<MovementFrozenTag>(enemy);
        if (IsFrozenSolid(_world, enemy) || IsStunnedByShock(_world, enemy)) continue;

        // Comparing before and after the step fires the slam once per attack: with a delay of 0.5,
        // a step of 0.03 from 0.52 to 0.49 fires, and the next one doesn't.
        const bool wasAhead = attack.animationTimer > attack.actionDelay;
        attack.animationTimer -= deltaTime;
        if (wasAhead && attack.animationTimer <= attack.actionDelay && attack.attackType == AttackType::GroundSlam)
            ExecuteGroundSlam(enemy);
        // Checked after the slam, so a long frame that passes both marks still lands the blow
        // before the attack ends.
        if (attack.animationTimer > 0) continue;

        _world.Remove<MovementFrozenTag>(enemy);
        attack.animationTimer = 0;
        attack.phase = AttackPhase::NotStarted;
    }
}

void AttackSystem::ExecuteGroundSlam(Entity enemy) {
    const auto* movement = _world.Find<MovementComponent>(enemy);
    if (!movement) return;
    const auto* facing = _world.Find<FacingComponent>(enemy);
    const auto* contact = _world.Find<CollisionDamageComponent>(enemy);
    // Shifts the burst towards the side faced: an offset of 2 facing left puts it 2 units to the
    // left. Without a facing it stays centred.
    const float side = facing ? Sign(facing->direction.x) : 0;
    const GroundSlamAttackConfig& slam = _config.groundSlamAttackConfig;
    _world.Publish(SpawnRotBurstRequest{.bulletId = _slamBurst,
                                        .position = movement->worldPosition + Vec2{slam.burstOffset * side, 0},
                                        .radius = slam.burstRadius,
                                        .damageContext = DamageContext::Default(contact ? contact->damage : 0),
                                        .flipScaleX = -side});
}

} // namespace vg
