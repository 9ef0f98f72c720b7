/*
 * Settles an update's damage and healing in a fixed order: redirected hits, direct hits, then
 * heals. Both kinds of hit meet in `ApplyDamageDirectly`, which sends the hero to `HurtHero` and
 * others that run out of health to `KillTheEntity`. Death is only a tag here, so a target stays in
 * the world and can be hit again in the same pass. Since heals come last, they can't keep a hit
 * from being lethal.
 */
#include "battle/damage/HealthSystem.h"

#include "base/signals/Router.h"
#include "battle/damage/LootDropper.h"
#include "combat/components/HeroEvents.h"
#include "combat/components/Movement.h"
#include "combat/components/Pickups.h"
#include "combat/components/Waves.h"
#include "combat/damage/HeroVitals.h"
#include "engine/ecs/LookAhead.h"

namespace vg {
namespace {

// Gives 0 when the enemy belongs to no wave, or when its wave entity has no state to read.
int WaveNumberOf(const World& world, Entity enemy) {
    const auto* member = world.Find<WaveEnemyComponent>(enemy);
    const auto* wave = member ? world.Find<EnhancedWaveStateComponent>(member->waveEntity) : nullptr;
    return wave ? wave->waveNumber : 0;
}

} // namespace

void HealthSystem::OnUpdate(float) {
    for (const RedirectDamageRequest& request : _world.Consume<RedirectDamageRequest>()) ApplyRedirected(request);
    const std::span<const DamageRequest> hits = _world.Consume<DamageRequest>();
    // The targets lie all over memory: where the stores keep what a hit reads of its target is asked for first, and
    // the target's health itself a few hits later.
    const auto fetchTables = Ahead<8>([this](const DamageRequest& next) {
        _world.PrefetchFind<HealthStatComponent>(next.targetEntity);
        _world.PrefetchFind<HealthComponent>(next.targetEntity);
        _world.PrefetchFind<EnemyTagComponent>(next.targetEntity);
    });
    const auto fetchHealth =
        Ahead<4>([this](const DamageRequest& next) { PrefetchComponents<HealthComponent>(_world, next.targetEntity); });
    for (const auto& [target, hit] : LookAhead(hits, fetchTables, fetchHealth)) {
        ApplyDamageDirectly(target, hit);
        PublishEnemyDamagedEvent(target, hit);
    }
    ApplyHeals();
}

// The pool loses the health, but the damage update and the event name the source, the piece that
// was struck. A pool that is gone or dead swallows the hit without either.
void HealthSystem::ApplyRedirected(const RedirectDamageRequest& request) {
    const auto& [source, pool, hit] = request;
    if (!_world.IsAlive(pool) || _world.Has<IsDeadTagComponent>(pool)) return;
    ApplyDamageDirectly(pool, hit);
    _world.Publish(DamageUpdateRequest{source, hit});
    PublishEnemyDamagedEvent(source, hit);

    // The pool was alive on entry, so a dead tag here means that this very hit killed it. Its
    // marked pieces then die of the same hit.
    if (!_world.Has<IsDeadTagComponent>(pool)) return;
    for (auto [piece, redirect] : _liveRedirectors)
        if (redirect.target == pool && redirect.shouldKillSourceOnDeath) KillTheEntity(piece, hit);
}

void HealthSystem::ApplyDamageDirectly(Entity target, const DamageContext& hit) {
    if (_world.Has<HealthStatComponent>(target)) return HurtHero(target, hit);
    auto* health = _world.Find<HealthComponent>(target);
    if (!health) return;

    // Read before the subtraction, so that the killing hit is still reported. With 4 health, a hit
    // of 10 leaves -6, kills and publishes; a further 5 leaves -11 and publishes no update.
    const bool hadHealth = health->amount > 0;
    health->amount -= hit.finalDamage;
    if (health->amount <= 0 && !_world.Has<IsDeadTagComponent>(target)) KillTheEntity(target, hit);
    if (hadHealth) _world.PublishInPlace<DamageUpdateRequest>(target, hit);
    // Counts the whole hit, also the part beyond the health that was left, and stops at the type's
    // limit instead of wrapping.
    if (auto* statistics = _statistics.Single(); statistics && !_world.Has<PlayerTagComponent>(target))
        statistics->totalDamageDealt = SaturatingAdd(statistics->totalDamageDealt, hit.finalDamage);
}

void HealthSystem::HurtHero(Entity hero, const DamageContext& hit) {
    const HeroVitals::Wound wound = HeroVitals::TakeDamage(_world, hero, hit.finalDamage);
    if (wound.bulwarkSeconds) _world.Publish(ApplyInvulnerabilityRequest{*wound.bulwarkSeconds});
    // The tag lets one death send one `CharacterDeadRequest`, however many lethal hits follow,
    // until `ChapterEndSystem` takes it off at a revival.
    if (wound.isLethal && !_world.Has<IsDeadTagComponent>(hero)) {
        _world.Add<IsDeadTagComponent>(hero);
        _world.Publish(CharacterDeadRequest{});
    }
    _world.Publish(DamageUpdateRequest{hero, hit});
}

void HealthSystem::PublishEnemyDamagedEvent(Entity target, const DamageContext& hit) {
    if (_world.Has<EnemyTagComponent>(target)) _world.RaiseInPlace<EnemyDamagedEvent>(target, hit);
}

// Callers check the dead tag first, and it is set before all else here, so loot and counts come
// once for each death.
void HealthSystem::KillTheEntity(Entity victim, const DamageContext& hit) {
    _world.Add<IsDeadTagComponent>(victim);
    if (auto* statistics = _statistics.Single(); statistics && _world.Has<BoxDropletTagComponent>(victim))
        ++statistics->boxesBroken;
    _deps.loot.Drop(victim);
    if (_world.Has<PlayerTagComponent>(victim)) _world.Publish(CharacterDeadRequest{});

    const auto* enemy = _world.Find<EnemyTagComponent>(victim);
    // A child enemy dies and goes through the loot step, but raises no kill event, so
    // `VampiricSystem` never sees it.
    if (!enemy || _world.Has<ChildEnemyTagComponent>(victim)) return;
    _world.Raise(EnemyKilledEvent{WaveNumberOf(_world, victim), _world.Get<MovementComponent>(victim).worldPosition,
                                  hit, enemy->enemyTag});
}

void HealthSystem::ApplyHeals() {
    const Entity hero = _hero.First();
    if (!hero) return;
    for (const auto& heal : _world.Consume<HealByPercentageRequest>())
        if (HeroVitals::HealByPercentage(_world, hero, heal.percentage)) _deps.router.Publish(PlayerHealEvent{});
    for (const auto& heal : _world.Consume<HealByAmountRequest>())
        if (HeroVitals::HealByAmount(_world, hero, heal.amount)) _deps.router.Publish(PlayerHealEvent{});
    // Comes after both kinds of heal, so that none of them adds to its result; several requests
    // act as one.
    if (!_world.Consume<SetHealthToOneRequest>().empty()) HeroVitals::SetHealthToOne(_world, hero);
}

} // namespace vg
