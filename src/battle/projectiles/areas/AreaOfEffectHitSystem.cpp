/*
 * Turns the hero's areas into hit requests: a circle is scanned for enemies, the damage is scaled
 * by how crowded the circle is, and the hits are published for other systems to take. A blast
 * loses its hit-once tag as it is handled, while the aura, craters and rains keep going and hit
 * only when `PulsingZone` says that a pulse is due. Both kinds of pulse end in `Pulse`. A catch
 * points into the shared scanner, so it has to be used up before the next scan.
 */
#include "battle/projectiles/areas/AreaOfEffectHitSystem.h"

#include "base/math/Random.h"
#include "battle/projectiles/areas/AreaScanner.h"
#include "combat/areas/AoeCrowdBonus.h"
#include "combat/areas/PulsingZone.h"
#include "combat/areas/SplashGrid.h"
#include "combat/components/Damage.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "combat/damage/CriticalRoll.h"
#include "config/tuning/GameplayConfig.h"

namespace vg {

void AreaOfEffectHitSystem::OnUpdate(float deltaTime) {
    ProcessOneShotAOEHits();
    ProcessPurgeAOEHits(deltaTime);
    ProcessZoneHits(_craters, deltaTime);
    ProcessZoneHits(_bulletRains, deltaTime);
}

void AreaOfEffectHitSystem::ProcessOneShotAOEHits() {
    const auto* buffer = _world.Find<AOEBatchBufferComponent>(_hero.First());
    for (auto [area, damage] : _oneShotAreas) {
        // The tag goes whether or not the hero has a batch buffer, so a blast gets one chance:
        // without the buffer it is spent and hits no one.
        _world.Remove<AreaOfEffectHitOnceTagComponent>(area);
        if (buffer) ProcessSingleAOEHit(area, damage, *buffer);
    }
}

void AreaOfEffectHitSystem::ProcessSingleAOEHit(Entity area, const AreaOfEffectDamageComponent& damage,
                                                const AOEBatchBufferComponent& buffer) {
    const AreaCatch caught = Scan(area);
    // The bonus goes by colliders, not by targets: with 5 colliders of which 3 are enemies, it is
    // the multiplier for 5.
    const float crowdMultiplier = AoeCrowdBonus::GetMultiplier(caught.colliderCount, _world, _hero.First());
    const EntityList& spared = _world.Get<BulletCollisionComponent>(area).excludedEntityIds;
    const bool isBatched = damage.batchId != AreaOfEffectDamageComponent::NoBatch;

    for (const Entity target : caught.targets) {
        // A batched blast works out its damage for each target from the entries of its batch, and
        // a result of zero or less means that the target is spared. The list of excluded entities
        // counts only for a blast without a batch.
        const DamageContext hit =
            isBatched ? CalculateBatchedDamage(EntriesOfBatch(buffer, damage.batchId), target) : damage.damageContext;
        const bool isSpared = isBatched ? hit.finalDamage <= 0 : spared.contains(target);
        if (!isSpared) _world.Publish(BulletHitRequest{AoeCrowdBonus::Apply(hit, crowdMultiplier), target});
    }
}

void AreaOfEffectHitSystem::ProcessPurgeAOEHits(float deltaTime) {
    // This comes before the early return, so that the addition also ends when the hero no longer
    // has the purge.
    for (auto [enemy, weakened] : _weakened) weakened.purgeDamageAddition = 0;

    const Entity hero = _hero.First();
    if (!_world.Has<PurgeComponent>(hero)) return;
    for (auto [aura, area, damage, pulse] : _purgeZones) {
        // `Scan` reads the circle from the component, so position and radius must be brought up to
        // date first. A stat of 1.5 and a configured radius of 4 give 6.
        area.position = _hero.Single()->worldPosition;
        area.radius = _world.Get<AOEStatComponent>(hero).effective * _deps.config.purgeAOERadius;
        const AreaCatch caught = Scan(aura);
        // Marking happens in every update, between pulses too. Only the damage below waits for the
        // pulse.
        MarkEnemiesInAura(caught);
        if (!PulsingZone::IsPulseDue(pulse, deltaTime)) continue;

        PulsingZone::TakeElements(_world, _deps.elements, hero, aura);
        // One roll serves the whole pulse, so its targets share the same context.
        damage.damageContext = RollPurgeDamage(aura);
        Pulse(aura, caught, damage.damageContext);
    }
}

/// With the rune, they take more from everything for the rest of this update.
void AreaOfEffectHitSystem::MarkEnemiesInAura(const AreaCatch& caught) {
    const auto* rune = _world.Find<CoreRuneComponent>(_hero.First());
    if (!rune || rune->insideAuraDamageAddition <= 0) return;
    for (const Entity enemy : caught.targets)
        if (auto* weakened = _world.Find<WeakenedComponent>(enemy))
            weakened->purgeDamageAddition = rune->insideAuraDamageAddition;
}

DamageContext AreaOfEffectHitSystem::RollPurgeDamage(Entity aura) {
    const Entity hero = _hero.First();
    // The state of the full pulse is kept on the aura, and it has to be resolved first because the
    // base damage depends on it.
    const bool isFullPulse = PulsingZone::ResolveFullPulseState(_world.Get<FullPulseStateComponent>(aura),
                                                                _world.Find<CoreRuneComponent>(hero), _deps.random);
    const int baseDamage = PulsingZone::CalculatePurgeDamage(_world, hero, isFullPulse, _deps.config);
    DamageContext damage = CriticalRoll::RollHitContext(_world, _deps.random, baseDamage, hero);
    damage.isPurge = damage.isAoe = true;
    return damage;
}

void AreaOfEffectHitSystem::ProcessZoneHits(const Zones& zones, float deltaTime) {
    for (auto [zone, area, damage, pulse] : zones)
        if (PulsingZone::IsPulseDue(pulse, deltaTime)) Pulse(zone, Scan(zone), damage.damageContext);
}

// Each target gets two requests with the same scaled damage. The hit point is the centre of the
// zone, not the place where the target stands.
void AreaOfEffectHitSystem::Pulse(Entity zone, const AreaCatch& caught, const DamageContext& damage) {
    const DamageContext hit = AoeCrowdBonus::Apply(damage, caught.colliderCount, _world, _hero.First());
    const Vec2 center = _world.Get<AreaOfEffectComponent>(zone).position;
    for (const Entity target : caught.targets) {
        _world.Publish(BulletHitRequest{hit, target});
        _world.Publish(
            EnemyHitRequest{.fromEntity = zone, .targetEntity = target, .hitPoint = center, .damageContext = hit});
    }
}

AreaCatch AreaOfEffectHitSystem::Scan(Entity area) {
    const auto& circle = _world.Get<AreaOfEffectComponent>(area);
    return _deps.scanner.FindEnemies(circle.position, circle.radius,
                                     _world.Get<BulletCollisionComponent>(area).layerMask);
}

} // namespace vg
