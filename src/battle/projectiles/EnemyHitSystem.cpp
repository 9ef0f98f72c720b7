#include "battle/projectiles/EnemyHitSystem.h"

#include "battle/context/EnemyFinder.h"
#include "combat/components/Debuffs.h"
#include "combat/components/Elements.h"
#include "combat/components/Stacks.h"
#include "combat/components/Stats.h"
#include "combat/shots/Aim.h"
#include "combat/shots/BulletHits.h"
#include "config/tuning/GameplayConfig.h"

namespace vg {

// An enemy that was hit in the last update too keeps its marker, freshened, rather than losing it and gaining another.
void EnemyHitSystem::OnUpdate(float) {
    const int frame = _world.Frame();
    for (const EnemyHitRequest& hit : _world.Consume<EnemyHitRequest>()) {
        if (!_world.Has<EnemyTagComponent>(hit.targetEntity)) continue;
        if (_world.IsAlive(hit.fromEntity)) ApplyEffects(hit);
        if (HasDirection(hit.direction))
            _world.Set(hit.targetEntity, HitByBulletComponent{Normalized(hit.direction), frame});
    }
    // New markers join the filter only at the commit: it holds the older ones alone.
    for (auto [enemy, marker] : _hitMarkers)
        if (marker.frame != frame) _world.Remove<HitByBulletComponent>(enemy);
}

void EnemyHitSystem::ApplyEffects(const EnemyHitRequest& hit) {
    _world.Raise(BulletHits::Describe(_world, hit));
    ApplySplash(hit);
    if (!HasKind(hit.excludedKinds, BulletHitKind::Split))
        for (SpawnSplittedBulletRequest& fragment : BulletHits::Split(_world, hit)) _world.Publish(std::move(fragment));
    if (!HasKind(hit.excludedKinds, BulletHitKind::Chain)) ApplyChain(hit);
    ApplyKnockback(hit);

    const DamageContext damage = BulletHits::RampedDamage(_world, hit);
    ApplyElement<BurningEffectComponent, ApplyBurnRequest>(hit, damage);
    ApplyElement<FreezingEffectComponent, ApplyFreezeRequest>(hit, damage);
    ApplyElement<ShockingEffectComponent, ApplyShockRequest>(hit, damage);
    ApplyElement<PoisonousEffectComponent, ApplyPoisonRequest>(hit, damage);

    BulletHits::SlowDown(_world, hit);
    if (_world.Has<BulletComponent>(hit.fromEntity)) TriggerStacks(hit.fromEntity);
}

void EnemyHitSystem::ApplySplash(const EnemyHitRequest& hit) {
    auto splash = BulletHits::Splash(_world, hit, _hero.First(), _deps.config.handGrenadeAOERadius);
    if (!splash) return;
    _world.Publish(std::move(*splash));
    _world.Publish(ApplyAoeVulnerabilityRequest{hit.targetEntity});
}

void EnemyHitSystem::ApplyChain(const EnemyHitRequest& hit) {
    auto* chain = _world.Find<ChainComponent>(hit.fromEntity);
    if (!chain || chain->maxAmount < 1) return;

    if (auto link = BulletHits::Chain(_world, hit, *chain)) {
        const auto isFresh = [&](Entity enemy) { return !link->excludedEntityIds.contains(enemy); };
        if (const Target* next = _deps.enemies.Nearest(hit.hitPoint, isFresh)) {
            link->direction = Normalized(next->position - hit.hitPoint);
            _world.Publish(std::move(*link));
        }
    }
    _world.Publish(ApplyLinkRequest{hit.targetEntity});
    _world.Publish(ApplyShackleRequest{hit.targetEntity});
}

void EnemyHitSystem::ApplyKnockback(const EnemyHitRequest& hit) {
    const auto* strength = _world.Find<KnockBackStatComponent>(_hero.First());
    auto* knockback = _world.Find<KnockbackComponent>(hit.targetEntity);
    if (strength && knockback && HasDirection(hit.direction) && !_world.Has<IsDeadTagComponent>(hit.targetEntity))
        BulletHits::KnockBack(*knockback, *strength, hit);
}

template <class Effect, class Request>
void EnemyHitSystem::ApplyElement(const EnemyHitRequest& hit, const DamageContext& damage) {
    if (const Effect* effect = _world.Find<Effect>(hit.fromEntity))
        _world.Publish(Request{hit.targetEntity, damage, *effect});
}

/// Their systems know whether the hero has the weapon or the item for them.
void EnemyHitSystem::TriggerStacks(Entity bullet) {
    _world.Publish(BurstRequest{bullet});
    if (const Entity hero = _hero.First()) _world.Publish(RageStackRequest{hero});
    _world.Publish(FeralStackRequest{});
}

} // namespace vg
