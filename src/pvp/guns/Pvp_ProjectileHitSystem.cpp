#include "pvp/guns/Pvp_ProjectileHitSystem.h"

#include "combat/components/Damage.h"
#include "combat/components/Debuffs.h"

#include <algorithm>

namespace vg {

void Pvp_ProjectileHitSystem::OnUpdate(float) {
    const Pvp_MatchComponent* match = _match.Single();
    if (!match || match->state != Pvp_MatchState::Running) return;
    // Every fighter's body where it stands in this step; who may be struck is decided hit by hit.
    _bodies.clear();
    for (auto [fighter, team, movement] : _fighters)
        _bodies.push_back({fighter, movement.worldPosition, _fighterRadius});

    // A bullet spent during the run stays in its set until the run ends.
    for (auto [bullet, shot, collision, owner] : _singleHit) OnSingleHitBullet(bullet);
    for (auto [bullet, shot, collision, owner] : _multipleHit) {
        const auto& chain = _world.Get<ChainComponent>(bullet);
        // One with jumps still to make, the last one too, stops at its first target.
        if (chain.maxAmount >= 1 && chain.chained <= chain.maxAmount)
            OnSingleHitBullet(bullet);
        else
            OnPierceBullet(bullet);
    }
}

void Pvp_ProjectileHitSystem::OnSingleHitBullet(Entity bullet) {
    if (GatherValidHits(bullet) == 0) return;
    PublishHit(bullet, _validHits[0].target);
    AssignHitToEnemy(bullet, _validHits[0]);
    KillBullet(bullet);
}

void Pvp_ProjectileHitSystem::OnPierceBullet(Entity bullet) {
    const int count = GatherValidHits(bullet);
    if (count == 0) return;
    auto& pierce = _world.Get<MultipleHitComponent>(bullet);
    for (const ValidHit& hit : std::span(_validHits).first(static_cast<std::size_t>(count))) {
        PublishHit(bullet, hit.target);
        AssignHitToEnemy(bullet, hit);
        ++pierce.pierced;
        _world.Publish(ApplyImpaleRequest{hit.target});
        _world.Publish(ApplyMaimRequest{hit.target});
    }
    // The limit is looked at once the step's strikes are done, and the damage fades once a step, however many it
    // struck.
    if (pierce.pierced >= pierce.maxAmount) {
        KillBullet(bullet);
    } else {
        auto& damage = _world.Get<BulletComponent>(bullet).damageContext;
        damage = damage.WithMultiplier(pierce.effectiveDamageMultiplier);
    }
}

int Pvp_ProjectileHitSystem::GatherValidHits(Entity bullet) {
    const auto& place = _world.Get<BulletPositionComponent>(bullet);
    if (SqrLength(place.position - place.prevPosition) < 9.9999994e-11f) return 0;
    const int rayHits = HitTests::CastSegment(place.prevPosition, place.position, _bodies, _rayHits);

    const int ownTeam = _world.Get<Pvp_BulletOwnerComponent>(bullet).teamId;
    const EntityList& excluded = _world.Get<BulletCollisionComponent>(bullet).excludedEntityIds;
    int count = 0;
    for (const CastHit& hit : std::span(_rayHits).first(static_cast<std::size_t>(rayHits))) {
        const auto* team = _world.Find<Pvp_TeamComponent>(hit.entity);
        if (!team || team->teamId == ownTeam || _world.Has<IsDeadTagComponent>(hit.entity) ||
            _world.Has<Pvp_RevivingTagComponent>(hit.entity) || excluded.contains(hit.entity))
            continue;
        ValidHit valid{hit.distance, team->heroIndex, hit.entity, hit.point};
        // A stable insertion by distance, then hero index: equal ones keep the cast's order.
        int place = count++;
        for (; place > 0; --place) {
            const ValidHit& before = _validHits[static_cast<std::size_t>(place - 1)];
            if (before.distance < valid.distance ||
                (before.distance == valid.distance && before.heroIndex <= valid.heroIndex))
                break;
            _validHits[static_cast<std::size_t>(place)] = before;
        }
        _validHits[static_cast<std::size_t>(place)] = valid;
    }
    return count;
}

void Pvp_ProjectileHitSystem::PublishHit(Entity bullet, Entity target) {
    const DamageContext& damage = _world.Get<BulletComponent>(bullet).damageContext;
    const float ramp = _world.Get<BulletRangeComponent>(bullet).distanceDamageMultiplier;
    _world.Publish(
        BulletHitRequest{damage.WithMultiplier(ramp), target, _world.Get<Pvp_BulletOwnerComponent>(bullet).owner});
}

void Pvp_ProjectileHitSystem::AssignHitToEnemy(Entity bullet, const ValidHit& hit) {
    _world.Get<BulletCollisionComponent>(bullet).excludedEntityIds.push_back(hit.target);
    _world.Publish(EnemyHitRequest{
        .fromEntity = bullet,
        .targetEntity = hit.target,
        .hitPoint = hit.point,
        .damageContext = _world.Get<BulletComponent>(bullet).damageContext,
        .direction = _world.Get<BulletVelocityComponent>(bullet).direction,
        .knockbackMultiplier = _world.Get<BulletKnockbackComponent>(bullet).knockbackMultiplier,
    });
}

} // namespace vg
