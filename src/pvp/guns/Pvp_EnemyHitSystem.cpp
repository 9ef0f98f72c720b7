/*
 * Drains the queue of confirmed hits, drops those whose target or owner no longer counts, and
 * turns each of the rest into one event and a set of follow-up requests. Other systems carry out
 * the splash, split, chain, link and statuses, while knockback and slow are applied directly
 * through BulletHits. The steps in Handle share the bullet's components, so their order matters.
 */
#include "pvp/guns/Pvp_EnemyHitSystem.h"

#include "combat/components/Elements.h"
#include "combat/components/Gear.h"
#include "combat/components/Stats.h"
#include "combat/shots/Aim.h"
#include "combat/shots/BulletHits.h"
#include "combat/shots/BulletIds.h"
#include "config/tuning/GameplayConfig.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/rules/Pvp_StatusRequests.h"

namespace vg {
void Pvp_EnemyHitSystem::OnUpdate(float) {
    const Pvp_MatchComponent* match = _match.Single();
    if (!match) return;
    const bool isRunning = match->state == Pvp_MatchState::Running;
    // The round's state is tested inside the handler, so the queue is emptied even while the round
    // is not running, and old hits cannot take effect later.
    _world.ConsumeUntilEmpty<EnemyHitRequest>([&](const EnemyHitRequest& hit) {
        if (!isRunning || !_world.IsAlive(hit.targetEntity) || !_world.Has<Pvp_TeamComponent>(hit.targetEntity) ||
            _world.Has<IsDeadTagComponent>(hit.targetEntity))
            return;
        const auto* source = _world.Find<Pvp_BulletOwnerComponent>(hit.fromEntity);
        // The owner only has to exist in the world. One that carries the dead tag still gets the
        // effects of bullets it fired before.
        if (!source || !source->owner || !_world.IsAlive(source->owner)) return;
        Handle(hit, source->owner, source->teamId);
    });
}

void Pvp_EnemyHitSystem::Handle(const EnemyHitRequest& hit, Entity owner, int ownerTeam) {
    // The event and the split read the chain's count before this hit adds its jump.
    EnemyHitEvent event = BulletHits::Describe(_world, hit);
    BulletHits::MarkJump(_world, hit, event);
    _world.Raise(Pvp_EnemyHitEvent{event, owner, ownerTeam});

    // Taken before the chain and the slow can change the bullet; only the statuses use it.
    const DamageContext damage = BulletHits::RampedDamage(_world, hit);
    TrySplashOnHit(hit, owner);
    if (!HasKind(hit.excludedKinds, BulletHitKind::Split))
        for (SpawnSplittedBulletRequest& fragment : BulletHits::Split(_world, hit))
            _world.Publish(Pvp_SpawnSplittedBulletRequest{std::move(fragment), owner});
    // A hit that excludes chaining loses the link as well as the jump.
    if (!HasKind(hit.excludedKinds, BulletHitKind::Chain)) {
        TryChain(hit, owner, ownerTeam);
        TryLink(hit, owner);
    }
    ApplyKnockback(hit, owner);
    PublishStatuses(_world, hit.fromEntity, owner, hit.targetEntity, damage);
    BulletHits::SlowDown(_world, hit);
}

void Pvp_EnemyHitSystem::TrySplashOnHit(const EnemyHitRequest& hit, Entity owner) {
    const auto splash = BulletHits::Splash(_world, hit, owner, _gameplay.handGrenadeAOERadius);
    if (!splash) return;
    const auto* look = _world.Find<BulletConfigComponent>(hit.fromEntity);
    // The beam flag decides the route in the explosion system: a beam's splash is resolved at once
    // instead of waiting in a batch.
    _world.Publish(Pvp_ExplosionRequest{
        .owner = owner,
        .position = splash->position,
        .radius = splash->radius,
        .damageContext = splash->damageContext,
        .excludeEntityId = splash->excludeEntityId,
        .fromBeam = look && look->configId == BulletIds::Beam,
    });
}

void Pvp_EnemyHitSystem::TryChain(const EnemyHitRequest& hit, Entity owner, int ownerTeam) {
    auto* chain = _world.Find<ChainComponent>(hit.fromEntity);
    if (!chain || chain->maxAmount < 1) return;
    auto link = BulletHits::Chain(_world, hit, *chain);
    if (!link) return;

    // The list is a member, so its storage is reused, but it is refilled for each jump. It holds
    // both teams and the struck fighter too; the query sorts out sides and exclusions.
    _fighters.clear();
    for (auto [fighter, team, movement] : _living)
        _fighters.push_back({.entity = fighter,
                             .position = movement.worldPosition,
                             .team = team.teamId,
                             .heroIndex = team.heroIndex,
                             .isReviving = _world.Has<Pvp_RevivingTagComponent>(fighter)});
    // A jump may go to a fighter that is coming back to life; with nobody left to reach, it is lost.
    const auto next = OpponentQuery(_fighters).Nearest(
        {.from = hit.hitPoint, .team = ownerTeam, .includeReviving = true, .excluded = link->excludedEntityIds});
    if (!next) return;
    // The spawner multiplies this by the speed without normalizing it, so it must have unit length
    // here. A hit at (1, 2) with the next fighter at (4, 6) gives (0.6, 0.8).
    link->direction = Normalized(next->position - hit.hitPoint);
    // The link takes a copy of the bullet's list of those it has struck, which ends with the bullet.
    _world.Publish(Pvp_SpawnChainedBulletRequest{std::move(*link), owner});
}

// Depends on the chain's limit and the owner's gloves, not on whether the jump found a target.
void Pvp_EnemyHitSystem::TryLink(const EnemyHitRequest& hit, Entity owner) {
    const auto* chain = _world.Find<ChainComponent>(hit.fromEntity);
    const auto* gloves = _world.Find<GlovesComponent>(owner);
    if (chain && chain->maxAmount >= 1 && gloves && gloves->linkDuration > 0)
        _world.Publish(Pvp_ApplyLinkRequest{hit.targetEntity, owner});
}

void Pvp_EnemyHitSystem::ApplyKnockback(const EnemyHitRequest& hit, Entity owner) {
    const auto* strength = _world.Find<KnockBackStatComponent>(owner);
    auto* knockback = _world.Find<KnockbackComponent>(hit.targetEntity);
    // A hit without a direction pushes nobody.
    if (strength && knockback && HasDirection(hit.direction)) BulletHits::KnockBack(*knockback, *strength, hit);
}

} // namespace vg
