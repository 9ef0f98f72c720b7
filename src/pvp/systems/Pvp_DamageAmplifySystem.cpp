/*
 * Resolves each bullet hit against its attacker and target and passes the result on as a
 * PlayerDamageRequest, which Pvp_DamageMitigationSystem consumes. Outside a running round it
 * returns before reading, so it leaves the hits unconsumed.
 */
#include "pvp/systems/Pvp_DamageAmplifySystem.h"

#include "combat/components/Damage.h"
#include "combat/components/Debuffs.h"
#include "combat/damage/HitResolution.h"
#include "pvp/components/Fighters.h"
#include "pvp/systems/PvpMatchQueries.h"

namespace vg {

void Pvp_DamageAmplifySystem::OnUpdate(float) {
    if (!RunningMatch(_match)) return;
    for (const BulletHitRequest& hit : _world.Consume<BulletHitRequest>()) {
        const Entity target = hit.targetEntity;
        if (!_world.IsAlive(target)) continue;
        // When the attacker is gone, the earlier last attacker stays in place and the hit is still
        // resolved. Pvp_HealthSystem::Die reads this component to name the killer.
        if (_world.IsAlive(hit.fromEntity)) {
            const auto* team = _world.Find<Pvp_TeamComponent>(hit.fromEntity);
            _world.Set(target, Pvp_LastAttackerComponent{hit.fromEntity, team ? team->teamId : -1});
        }
        if (hit.damageContext.isAoe) _world.Publish(ApplyAoeVulnerabilityRequest{target});
        // Dead and reviving targets go on too: the defender's half drops them.
        _world.Publish(
            PlayerDamageRequest{target, ResolveHit(_world, hit.fromEntity, target, hit.damageContext), hit.fromEntity});
    }
}

} // namespace vg
