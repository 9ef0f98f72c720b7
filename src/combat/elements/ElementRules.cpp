/*
 * Puts four elements on targets for one attacker and steps them through time, handing damage back
 * as hits for the caller. An application rolls its damage at once, from the hit, the attacker's
 * stats and a possible elemental critical, and stores it on the target. Burning and poison share
 * templates for a queue of ticks that later hits add to, and for contagion, where one method
 * reports that a spread is due and another infects a target. Freezing deals its one stored tick
 * again and again and then cools down, while shocking deals its tick once.
 */
#include "combat/elements/ElementRules.h"

#include "base/math/RandomSource.h"
#include "combat/components/Debuffs.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/World.h"

#include <algorithm>

namespace vg {
namespace {

constexpr int BurnTicksPerApplication = 3;
constexpr float PoisonTicksPerApplication = 10;

// The share of a hit that a tick deals when the attacker has no stat for it.
constexpr float DefaultPoisonShare = 0.05f;
constexpr float DefaultFreezeShare = 0.05f;
constexpr float DefaultShockShare = 0.1f;

/// Keeps a rate of 0 from making a status last for ever.
constexpr float SlowestRate = 0.1f;

/// Where burning and poison differ only in a name or a number.
struct Traits {
    // Points to the mark that a hit of this element bears, so shared code can set it without
    // knowing the element.
    bool DamageContext::* flag;
    // Divides the tick interval: with a value of 4 and a tick each second, contagion is due every
    // 0.25 seconds.
    float spreadsPerTick;
    int cooldownTicks;
};
// The first argument only picks the overload by its type, and its content is not read.
Traits TraitsOf(const BurningValues&, const GameplayConfig& config) {
    return {&DamageContext::isBurning, std::max<float>(config.wildfireContagionSpreadTimerDivisor, SlowestRate),
            config.wildfireContagionCooldownTicks};
}
Traits TraitsOf(const PoisonValues&, const GameplayConfig& config) {
    return {&DamageContext::isPoisoned, std::max<float>(config.contagionSpreadTimerDivisor, SlowestRate),
            config.contagionCooldownTicks};
}

DamageContext HitOf(const ElementalTickDamage& tick, bool DamageContext::* element) {
    DamageContext hit = DamageContext::Default(tick.damage);
    hit.isElementalCrit = tick.isCritical;
    hit.*element = true;
    return hit;
}

} // namespace

bool ElementRules::TryRollElementalCrit() {
    // Success proves that the rune and the critical damage stat are there, which lets RollTick
    // fetch both without a check. Without them, or with a chance of 0, nothing is drawn.
    const auto* rune = _world.Find<PrimalRuneComponent>(_attacker);
    return rune && rune->elementalCritChance > 0 && _world.Has<CriticalHitDamageStatComponent>(_attacker) &&
           _random.Chance(rune->elementalCritChance);
}

template <class ShareStat> ElementalTickDamage ElementRules::RollTick(int hitDamage, float defaultShare) {
    const auto* share = _world.Find<ShareStat>(_attacker);
    // A hit of 200 with a share of 0.05 ticks for 10, and a critical factor of 2 makes that 20.
    // The retrigger carries the whole 200, because it goes through this roll again as a hit.
    const int damage = ScaleDamage(hitDamage, share ? share->effective : defaultShare);
    if (!TryRollElementalCrit()) return {damage};
    return {.damage = ScaleDamage(damage, _world.Get<CriticalHitDamageStatComponent>(_attacker).effective),
            .isCritical = true,
            .retriggerBulletDamage =
                _world.Get<PrimalRuneComponent>(_attacker).elementalRetriggerEnabled ? hitDamage : 0};
}

float ElementRules::TickInterval(float fireRateMultiplier) const {
    const auto* fireRate = _world.Find<FireRateStatComponent>(_attacker);
    // A stat of 2 and a multiplier of 1.5 give a tick every third of a second. The floor on the
    // rate means that no interval exceeds 10 seconds.
    return 1 / std::max((fireRate ? fireRate->effective : 1) * fireRateMultiplier, SlowestRate);
}

// Burning and poison

template <class Values> TickingStatus<Values>& ElementRules::Begin(Entity target, const Values& values) {
    // A running status keeps its timers, so a stream of hits can't put off the next tick. A new
    // one leaves here with no values and no ticks, and Stack has to fill in both.
    if (auto* running = _world.Find<TickingStatus<Values>>(target)) return *running;
    const float interval = TickInterval(values.fireRateMultiplier);
    return _world.Set(target,
                      TickingStatus<Values>{.timer = interval,
                                            .contagionTimer = interval / TraitsOf(values, _config).spreadsPerTick});
}

void ElementRules::Stack(Entity target, ElementalTickDamage first, const BurningValues& values) {
    BurningComponent& burn = Begin(target, values);
    const bool wasContagious = burn.values.contagionEnabled;
    burn.values = values;
    // Once a burn is contagious, a later hit without contagion can't switch that off.
    burn.values.contagionEnabled |= wasContagious;
    const float escalation = std::max(values.ignitionDamageEscalation, 0.f);
    // With 2 extra ticks the count is 5. Escalation compounds: at 0.5, the factor for tick 2 is
    // 1.5 squared, or 2.25.
    MergeTicks(burn, first, SaturatingAdd(values.extraBurnTicks, BurnTicksPerApplication),
               [escalation](float tick) { return escalation == 0 ? 1 : std::pow(1 + escalation, tick); });
}

void ElementRules::Stack(Entity target, ElementalTickDamage first, const PoisonValues& values) {
    PoisonComponent& poison = Begin(target, values);
    poison.values = values;
    const auto* rune = _world.Find<PhaseRuneComponent>(_attacker);
    const float step = rune ? std::max(rune->poisonTickDamageStepBonus, 0.f) : 0;
    // A multiplier of 1.25 gives 12.5 ticks, rounded up to 13. The growth is linear here, unlike
    // burning's: a step of 0.1 gives tick 3 a factor of 1.3.
    MergeTicks(poison, first, CeilToInt(values.poisonDurationMultiplier * PoisonTicksPerApplication),
               [step](float tick) { return step * tick + 1; });
}

void ElementRules::Apply(Entity target, int hitDamage, const BurningValues& values) {
    Stack(target, RollTick<BurningStatComponent>(hitDamage, _config.burningDamageMultiplier), values);
}

void ElementRules::Apply(Entity target, int hitDamage, const PoisonValues& values, bool instant) {
    // Starting the status early with a timer of 0 makes the first tick due at the next step, as
    // Stack then finds it running and leaves the timer alone. Poison that is already there keeps
    // its own pace.
    if (instant && !_world.Has<PoisonComponent>(target)) Begin(target, values).timer = 0;
    Stack(target, RollTick<PoisonStatComponent>(hitDamage, DefaultPoisonShare), values);
}

template <class Values>
std::optional<DamageContext> ElementRules::Advance(Entity target, TickingStatus<Values>& status, float deltaTime) {
    status.timer -= deltaTime;
    if (status.timer > 0) return std::nullopt;

    // One call yields at most one tick, however long the frame. The queue must not be empty here,
    // which holds because a status that runs out of ticks is removed below.
    const ElementalTickDamage tick = status.ticks.front();
    status.ticks.pop_front();
    // The retrigger has to come before the check for an empty queue, since it can refill the queue
    // and so keep the status alive. It gets a copy of the values because stacking writes to the
    // originals.
    if (tick.retriggerBulletDamage > 0) Apply(target, tick.retriggerBulletDamage, Values(status.values));
    status.timer = TickInterval(status.values.fireRateMultiplier);
    if (status.ticks.empty()) _world.Remove<TickingStatus<Values>>(target);
    return HitOf(tick, TraitsOf(status.values, _config).flag);
}

// Gives the damage to pass on when a spread is due, and 0 when none is. The status must still have
// a tick queued, as the next one sets the damage.
template <class Values> int ElementRules::AdvanceContagion(TickingStatus<Values>& status, float deltaTime) const {
    if (!status.values.contagionEnabled) return 0;
    status.contagionTimer -= deltaTime;
    if (status.contagionTimer > 0) return 0;
    status.contagionTimer =
        TickInterval(status.values.fireRateMultiplier) / TraitsOf(status.values, _config).spreadsPerTick;
    return status.ticks.front().damage;
}

template <class Values> void ElementRules::Infect(Entity target, int tickDamage, const Values& values) {
    // Contagion never stacks: it skips a target that already has the element or has caught it too
    // recently.
    if (_world.Has<TickingStatus<Values>>(target) || _world.Has<ContagionCooldown<Values>>(target)) return;
    Values caught = values;
    // The caught poison runs for the plain 10 ticks, even if the source's lasts longer. The other
    // values pass on unchanged, contagion included, so the target can infect others in turn.
    if constexpr (std::is_same_v<Values, PoisonValues>) caught.poisonDurationMultiplier = 1;
    Stack(target, {tickDamage}, caught);
    // The cooldown starts with the infection and runs beside it: 5 ticks at 0.5 seconds block a
    // new infection for about 2.5 seconds.
    _world.Set(target, ContagionCooldown<Values>{TraitsOf(values, _config).cooldownTicks,
                                                 TickInterval(values.fireRateMultiplier), values.fireRateMultiplier});
}

template <class Values>
void ElementRules::Advance(Entity target, ContagionCooldown<Values>& cooldown, float deltaTime) {
    cooldown.timer -= deltaTime;
    if (cooldown.timer > 0) return;
    // The interval is worked out anew for each tick, so a change in the attacker's fire rate
    // alters the rest of the cooldown.
    cooldown.timer = TickInterval(cooldown.fireRateMultiplier);
    if (--cooldown.ticksRemaining <= 0) _world.Remove<ContagionCooldown<Values>>(target);
}

// The template bodies live in this source file, so other files can link only to the versions named
// here. A new kind of ticking status needs its own lines, and its own TraitsOf.
template std::optional<DamageContext> ElementRules::Advance(Entity, BurningComponent&, float);
template std::optional<DamageContext> ElementRules::Advance(Entity, PoisonComponent&, float);
template int ElementRules::AdvanceContagion(BurningComponent&, float) const;
template int ElementRules::AdvanceContagion(PoisonComponent&, float) const;
template void ElementRules::Infect(Entity, int, const BurningValues&);
template void ElementRules::Infect(Entity, int, const PoisonValues&);
template void ElementRules::Advance(Entity, BurningContagionCooldownComponent&, float);
template void ElementRules::Advance(Entity, PoisonContagionCooldownComponent&, float);

// Freezing

bool ElementRules::Apply(Entity target, int hitDamage, const FreezingValues& values) {
    // The component stays on through the cooldown too, so a target can be neither refrozen nor
    // have its freeze prolonged until it is gone.
    if (_world.Has<FreezingComponent>(target)) return false;
    const ElementalTickDamage tick = RollTick<FreezeStatComponent>(hitDamage, DefaultFreezeShare);
    _world.Set(target, FreezingComponent{.duration = values.freezeDuration,
                                         .timeRemaining = values.freezeDuration,
                                         .cooldownDuration = values.cooldownDuration,
                                         .brittleDamageMultiplier = values.brittleDamageMultiplier,
                                         .skipCurrentFrameBrittle = true,
                                         .tickDamage = tick.damage,
                                         .tickInterval = _config.freezeTickInterval,
                                         .tickTimer = _config.freezeTickInterval,
                                         .isCritical = tick.isCritical});
    return true;
}

std::optional<DamageContext> ElementRules::Advance(Entity target, FreezingComponent& freeze, float deltaTime) {
    if (freeze.timeRemaining <= 0) {
        if (freeze.cooldownTimeRemaining <= 0) _world.Remove<FreezingComponent>(target);
        freeze.cooldownTimeRemaining -= deltaTime;
        return std::nullopt;
    }
    freeze.timeRemaining -= deltaTime;
    // The first step clears the flag set by Apply, and from then on brittleness counts until the
    // freeze ends.
    freeze.skipCurrentFrameBrittle = freeze.timeRemaining <= 0;
    if (freeze.timeRemaining <= 0) freeze.cooldownTimeRemaining = freeze.cooldownDuration;

    freeze.tickTimer -= deltaTime;
    if (freeze.tickTimer > 0 || freeze.tickDamage <= 0) return std::nullopt;
    // Adding the interval keeps the rhythm: a timer at -0.1 with an interval of 0.5 goes to 0.4.
    // Burning and poison start a full interval instead.
    freeze.tickTimer += freeze.tickInterval;
    return HitOf({freeze.tickDamage, freeze.isCritical}, &DamageContext::isFrozen);
}

// Shocking

bool ElementRules::Apply(Entity target, int hitDamage, const ShockingValues& values) {
    auto* weak = _world.Find<WeakenedComponent>(target);
    // Without a record of weaknesses a target can't be shocked at all, not even for the stun.
    if (!weak) return false;

    // This must be asked before Add, after which the component is there in either case. A repeated
    // shock renews the stun and the values but neither rolls nor delays the tick.
    const bool isNew = !_world.Has<ShockingComponent>(target);
    auto& shock = _world.Add<ShockingComponent>(target);
    shock.timeRemaining = values.stunDuration;
    shock.values = values;
    if (isNew) {
        shock.duration = values.stunDuration;
        ScheduleShockingDamageTick(shock, hitDamage);
    }

    const auto* rune = _world.Find<CoreRuneComponent>(_attacker);
    if (rune && rune->shockedEnemyDamageAddition > 0 && rune->shockedEnemyDamageIncreaseDuration > 0) {
        // Only a bonus that starts from nothing waits for the next countdown. Renewing one that
        // still runs must not interrupt it.
        if (weak->shockedEnemyDamageIncreaseTimeRemaining <= 0) weak->skipCurrentFrameDamageIncrease = true;
        weak->shockedEnemyDamageAddition = rune->shockedEnemyDamageAddition;
        weak->shockedEnemyDamageIncreaseTimeRemaining = rune->shockedEnemyDamageIncreaseDuration;
    }
    if (values.weakenDamageReduction > 0) {
        weak->shockDamageReduction = values.weakenDamageReduction;
        weak->shockTimeRemaining = values.weakenDuration;
    }
    return true;
}

void ElementRules::ScheduleShockingDamageTick(ShockingComponent& shock, int hitDamage) {
    shock.tick = RollTick<ShockingStatComponent>(hitDamage, DefaultShockShare);
    // The tick falls halfway through the stun, after 1 second of a 2 second stun. It reads the
    // stored values, so they must be set before this call.
    shock.delayTimer = shock.values.stunDuration * 0.5f;
}

std::optional<ElementalTickDamage> ElementRules::TakeDueTick(ShockingComponent& shock, float deltaTime) {
    shock.timeRemaining -= deltaTime;
    shock.delayTimer -= deltaTime;
    if (shock.tick.damage <= 0 || shock.delayTimer > 0) return std::nullopt;
    // Leaving an empty tick behind makes sure that it is dealt only once.
    return std::exchange(shock.tick, {});
}

std::optional<DamageContext> ElementRules::Conclude(Entity target, const ShockingComponent& shock,
                                                    std::optional<ElementalTickDamage> tick) {
    // Call this after TakeDueTick, with its result. A tick still waiting, or scheduled again
    // between the two calls, keeps the component on even when the stun is over.
    if (shock.timeRemaining <= 0 && shock.tick.damage <= 0) _world.Remove<ShockingComponent>(target);
    return tick ? std::optional(HitOf(*tick, &DamageContext::isShocked)) : std::nullopt;
}

} // namespace vg
