/*
 * Resolves the enemy hits of an update in two passes over the same list. The first reads what each
 * hit needs into the lookup of the same index; the second applies the effects in the order of the
 * hits, by raising the hit event, publishing requests and changing the target's knockback. Both
 * passes prefetch entity data a few hits ahead. At the end, enemies whose marker wasn't renewed in
 * this update lose it.
 */
#include "battle/projectiles/EnemyHitSystem.h"

#include "battle/context/EnemyFinder.h"
#include "combat/components/Debuffs.h"
#include "combat/components/Elements.h"
#include "combat/components/Stacks.h"
#include "combat/components/Stats.h"
#include "combat/shots/Aim.h"
#include "combat/shots/BulletHits.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/LookAhead.h"

namespace vg {
namespace {

// The result is always overwritten, with nothing if the source lacks the effect, because lookups
// are reused and may hold the values of an earlier hit.
template <class Effect, class Values> void LookUpElement(const Holdings& source, std::optional<Values>& values) {
    const Effect* effect = source.Find<Effect>();
    values = effect ? std::optional<Values>(*effect) : std::nullopt;
}

} // namespace

// An enemy that was hit in the last update too keeps its marker, freshened, rather than losing it and gaining another.
void EnemyHitSystem::OnUpdate(float) {
    const int frame = _world.Frame();
    const std::span<const EnemyHitRequest> hits = _world.Consume<EnemyHitRequest>();
    // The list only grows, so its storage is kept between updates. Entries beyond the number of
    // hits are leftovers and aren't read.
    if (_lookups.size() < hits.size()) _lookups.resize(hits.size());
    // The sources and the targets lie all over memory: what each holds is asked for a few hits ahead of its turn.
    const auto fetchHoldings = Ahead<8>([&](std::size_t next) {
        _world.PrefetchHoldings(hits[next].targetEntity);
        _world.PrefetchHoldings(hits[next].fromEntity);
    });
    for (std::size_t index : LookAheadIndices(0, hits.size(), fetchHoldings)) LookUp(hits[index], _lookups[index]);

    // The effects look again at some of what the sources carry, and at the targets' knockback and marker.
    const auto fetchTables = Ahead<8>([&](std::size_t next) {
        _world.PrefetchFind<ChainComponent>(hits[next].fromEntity);
        _world.PrefetchFind<SplashOnHitComponent>(hits[next].fromEntity);
        _world.PrefetchFind<KnockbackComponent>(hits[next].targetEntity);
        _world.PrefetchFind<HitByBulletComponent>(hits[next].targetEntity);
    });
    // Tables are fetched eight hits ahead and components four, so a table is on its way before a
    // component is looked for through it.
    const auto fetchComponents = Ahead<4>([&](std::size_t next) {
        PrefetchComponents<KnockbackComponent, HitByBulletComponent>(_world, hits[next].targetEntity);
        PrefetchComponents<ChainComponent>(_world, hits[next].fromEntity);
    });
    for (std::size_t index : LookAheadIndices(0, hits.size(), fetchTables, fetchComponents)) {
        const EnemyHitRequest& hit = hits[index];
        if (!_lookups[index].isOnEnemy) continue;
        // If the source is no longer alive, its event and effects are skipped, but the enemy can
        // still be marked below.
        if (_lookups[index].isFromLiving) ApplyEffects(hit, _lookups[index]);
        // A hit without a direction renews no marker, so one left from an earlier update is
        // removed in the last loop.
        if (HasDirection(hit.direction))
            _world.Set(hit.targetEntity, HitByBulletComponent{Normalized(hit.direction), frame});
    }
    // New markers join the filter only at the commit: it holds the older ones alone.
    for (auto [enemy, marker] : _hitMarkers)
        if (marker.frame != frame) _world.Remove<HitByBulletComponent>(enemy);
}

// The hits change only counts on their sources and the states of their targets, none of which is read here.
void EnemyHitSystem::LookUp(const EnemyHitRequest& hit, Lookup& lookup) const {
    lookup.isOnEnemy = _world.HoldingsOf(hit.targetEntity).Has<EnemyTagComponent>();
    lookup.isFromLiving = lookup.isOnEnemy && _world.IsAlive(hit.fromEntity);
    // The other fields keep whatever an earlier hit left in them. They may be read only when
    // isFromLiving is set, as OnUpdate makes sure.
    if (!lookup.isFromLiving) return;
    const Holdings source = _world.HoldingsOf(hit.fromEntity);
    lookup.event = BulletHits::Describe(source, hit);
    lookup.damage = BulletHits::RampedDamage(_world, hit);
    LookUpElement<BurningEffectComponent>(source, lookup.burning);
    LookUpElement<FreezingEffectComponent>(source, lookup.freezing);
    LookUpElement<ShockingEffectComponent>(source, lookup.shocking);
    LookUpElement<PoisonousEffectComponent>(source, lookup.poison);
}

void EnemyHitSystem::ApplyEffects(const EnemyHitRequest& hit, Lookup& lookup) {
    // This has to come before the next line, which moves the event out of the lookup.
    BulletHits::MarkJump(_world, hit, lookup.event);
    _world.RaiseInPlace<EnemyHitEvent>(std::move(lookup.event));
    ApplySplash(hit);
    // Each excluded kind is checked by itself: a hit that rules out Split yields no fragments but
    // may still chain.
    if (!HasKind(hit.excludedKinds, BulletHitKind::Split))
        for (SpawnSplittedBulletRequest& fragment : BulletHits::Split(_world, hit)) _world.Publish(std::move(fragment));
    if (!HasKind(hit.excludedKinds, BulletHitKind::Chain)) ApplyChain(hit);
    ApplyKnockback(hit);

    // All four elements work from the one damage value that the first pass worked out.
    ApplyElement(hit, lookup.damage, lookup.burning);
    ApplyElement(hit, lookup.damage, lookup.freezing);
    ApplyElement(hit, lookup.damage, lookup.shocking);
    ApplyElement(hit, lookup.damage, lookup.poison);

    BulletHits::SlowDown(_world, hit);
    // Only hits by bullets add to the stacks.
    if (_world.Has<BulletComponent>(hit.fromEntity)) TriggerStacks(hit.fromEntity);
}

void EnemyHitSystem::ApplySplash(const EnemyHitRequest& hit) {
    auto splash = BulletHits::Splash(_world, hit, _hero.First(), _deps.config.handGrenadeAOERadius);
    // The vulnerability request below goes with a splash, so without one neither is sent.
    if (!splash) return;
    _world.Publish(std::move(*splash));
    _world.Publish(ApplyAoeVulnerabilityRequest{hit.targetEntity});
}

void EnemyHitSystem::ApplyChain(const EnemyHitRequest& hit) {
    auto* chain = _world.Find<ChainComponent>(hit.fromEntity);
    // A maximum below 1 counts as having no chain, which rules out the link and shackle requests
    // as well.
    if (!chain || chain->maxAmount < 1) return;

    if (auto link = BulletHits::Chain(_world, hit, *chain)) {
        const auto isFresh = [&](Entity enemy) { return !link->excludedEntityIds.contains(enemy); };
        // If each enemy in reach of the search is excluded, the prepared link is dropped unsent.
        if (const Target* next = _deps.enemies.Nearest(hit.hitPoint, isFresh)) {
            // From a hit at (1, 1) to an enemy at (4, 5) the difference is (3, 4) and the
            // direction (0.6, 0.8).
            link->direction = Normalized(next->position - hit.hitPoint);
            _world.Publish(std::move(*link));
        }
    }
    // These two go out even when the chain found no further enemy.
    _world.Publish(ApplyLinkRequest{hit.targetEntity});
    _world.Publish(ApplyShackleRequest{hit.targetEntity});
}

void EnemyHitSystem::ApplyKnockback(const EnemyHitRequest& hit) {
    // The strength is the hero's own stat, whatever the source of the hit was.
    const auto* strength = _world.Find<KnockBackStatComponent>(_hero.First());
    auto* knockback = _world.Find<KnockbackComponent>(hit.targetEntity);
    // An enemy without a knockback component, or with the dead tag, isn't pushed, and a hit
    // without a direction has nowhere to push it.
    if (strength && knockback && HasDirection(hit.direction) && !_world.Has<IsDeadTagComponent>(hit.targetEntity))
        BulletHits::KnockBack(*knockback, *strength, hit);
}

template <class Values>
void EnemyHitSystem::ApplyElement(const EnemyHitRequest& hit, const DamageContext& damage,
                                  const std::optional<Values>& values) {
    // The kind of values picks the type of request, and an empty optional sends none.
    if (values) _world.PublishInPlace<ApplyElementRequest<Values>>(hit.targetEntity, damage, *values);
}

/// Their systems know whether the hero has the weapon or the item for them.
void EnemyHitSystem::TriggerStacks(Entity bullet) {
    _world.Publish(BurstRequest{bullet});
    // Only the rage request needs the hero's entity; the other two are sent without one.
    if (const Entity hero = _hero.First()) _world.Publish(RageStackRequest{hero});
    _world.Publish(FeralStackRequest{});
}

} // namespace vg
