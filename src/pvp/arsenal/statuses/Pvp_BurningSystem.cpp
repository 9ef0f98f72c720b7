/*
 * Turns queued burn requests into lists of precomputed ticks on fighters and deals those ticks
 * over time. Each step, OnUpdate first lets new requests ignite a target or merge into its burn,
 * then counts down the contagion cooldowns, then advances the burns, and last ignites the fighters
 * that caught fire. Because spreading goes through a queue, a caught burn starts its countdown in
 * the next step. Damage leaves as BulletHitRequest messages; health is not touched here.
 */
#include "pvp/arsenal/statuses/Pvp_BurningSystem.h"

#include "base/math/PortableMath.h"
#include "base/math/RandomSource.h"
#include "combat/components/Damage.h"
#include "combat/components/Fx.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "combat/elements/ElementRules.h"
#include "config/tuning/GameplayConfig.h"
#include "pvp/arsenal/statuses/Pvp_StatusRules.h"

#include <limits>

namespace vg {
namespace {

DamageContext BurnHit(int damage, bool isCritical) {
    DamageContext hit = DamageContext::Default(damage);
    hit.isBurning = true;
    hit.isElementalCrit = isCritical;
    return hit;
}

// A fighter exactly on the edge counts: an offset of 3 and 4 is within a radius of 5, as 25 <= 25.
bool IsWithin(Vec2 from, Vec2 to, float radius) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    return dx * dx + dy * dy <= radius * radius;
}

} // namespace

int Pvp_BurningSystem::CalculateBurnTickDamage(int baseDamage, float escalation, int tickIndex) {
    if (escalation <= 0) return baseDamage;
    // Growth compounds and is rounded up: base 10 with escalation 0.5 gives 1.5 * 1.5 * 10 = 22.5,
    // so 23, at index 2.
    return CeilToInt(PortableMath::Pow(1 + escalation, static_cast<float>(tickIndex)) * static_cast<float>(baseDamage));
}

void Pvp_BurningSystem::OnUpdate(float deltaTime) {
    Pvp_MatchComponent* match = _match.Single();
    if (!match) return;
    const bool isRunning = match->state == Pvp_MatchState::Running;
    for (const auto& request : _world.Consume<Pvp_ApplyBurnRequest>())
        if (CanApply(_world, isRunning, request)) ApplyBurning(request, match->rng);
    CountDownContagionCooldowns(_world, _cooldowns, deltaTime);
    for (auto [fighter, burn, team] : _burning) {
        // Death clears a burn even when the round is not running; the countdown below does need a
        // running round.
        if (_world.Has<IsDeadTagComponent>(fighter)) {
            _world.Remove<BurningComponent>(fighter);
            continue;
        }
        if (isRunning) Burn(fighter, burn, deltaTime);
    }
    ProcessSpreadBurnRequests(isRunning);
}

void Pvp_BurningSystem::ApplyBurning(const Pvp_ApplyBurnRequest& request, RandomSource& random) {
    const Entity attacker = request.attacker;
    const auto* share = _world.Find<BurningStatComponent>(attacker);
    // The share is rounded up before the critical multiplier: 0.25 of 30 is 7.5, so 8, and a
    // multiplier of 2 makes it 16, not 15. An attacker without the stat gives 0 and leaves below,
    // before the critical roll.
    int base = CeilToInt((share ? share->effective : 0) * static_cast<float>(request.damageContext.finalDamage));
    if (base < 1) return;
    const bool isCritical = TryRollElementalCrit(_world, attacker, random);
    if (isCritical)
        base = CeilToInt(_world.Get<CriticalHitDamageStatComponent>(attacker).effective * static_cast<float>(base));
    // The rate is the attacker's as it stands now: a later change of its fire rate leaves this burn as it is.
    const auto* fireRate = _world.Find<FireRateStatComponent>(attacker);
    const float rate = (fireRate ? fireRate->effective : 1) * request.values.fireRateMultiplier;
    if (rate <= 0) return;

    BurningValues values = request.values;
    // The field now holds the finished rate, fire rate included. The tick timer, the contagion
    // timer and caught burns all read it so; multiplying by a fire rate again would count it
    // twice.
    values.fireRateMultiplier = rate;
    if (auto* burn = _world.Find<BurningComponent>(request.targetEntity)) {
        // Contagion, once on, stays on through later burns, while rate and escalation are
        // replaced. The two running timers are left alone, so frequent hits do not put off the
        // next tick.
        values.contagionEnabled |= burn->values.contagionEnabled;
        burn->values = values;
        ElementRules::MergeTicks(
            *burn, {base, isCritical}, SaturatingAdd(values.extraBurnTicks, BurnTicksPerApplication), [&](float i) {
                return values.ignitionDamageEscalation <= 0 ? 1
                                                            : PortableMath::Pow(1 + values.ignitionDamageEscalation, i);
            });
        return;
    }
    Ignite(request.targetEntity, values, {base, isCritical});
}

// Needs a rate above zero, which both callers check. At rate 2 the first tick comes after 0.5, and
// with a spread divisor of 4 the first spread after 1 / 8 = 0.125.
BurningComponent& Pvp_BurningSystem::Ignite(Entity target, const BurningValues& values, ElementalTickDamage first) {
    const float rate = values.fireRateMultiplier;
    BurningComponent& burn = _world.Set(
        target, BurningComponent{.timer = 1 / rate,
                                 .contagionTimer = 1 / (rate * _gameplay.wildfireContagionSpreadTimerDivisor),
                                 .values = values});
    const float escalation = values.ignitionDamageEscalation;
    ElementRules::MergeTicks(burn, first, SaturatingAdd(values.extraBurnTicks, BurnTicksPerApplication),
                             [&](float i) { return escalation <= 0 ? 1 : PortableMath::Pow(1 + escalation, i); });
    return burn;
}

void Pvp_BurningSystem::Burn(Entity fighter, BurningComponent& burn, float deltaTime) {
    // Runs before the tick is popped, so when both fall due in one step the neighbours catch the
    // tick being dealt now, and even a burn's last tick can still spread.
    ProcessContagionSpread(fighter, burn, deltaTime);
    burn.timer -= deltaTime;
    if (burn.timer > 0) return;
    if (!burn.ticks.empty()) {
        const ElementalTickDamage tick = burn.ticks.front();
        burn.ticks.pop_front();
        _world.Publish(BulletHitRequest{BurnHit(tick.damage, tick.isCritical), fighter, {}});
        const float radius = GetOpposingWildfireRadius(_world.Get<Pvp_TeamComponent>(fighter).teamId);
        if (radius > 0) EmitWildfireMirror(fighter, tick.damage, radius);
    }
    // What the countdown ran over is dropped: at most one tick a step.
    if (!burn.ticks.empty())
        burn.timer = 1 / burn.values.fireRateMultiplier;
    else
        _world.Remove<BurningComponent>(fighter);
}

void Pvp_BurningSystem::ProcessContagionSpread(Entity fighter, BurningComponent& burn, float deltaTime) {
    if (!burn.values.contagionEnabled) return;
    burn.contagionTimer -= deltaTime;
    if (burn.contagionTimer > 0) return;
    if (!burn.ticks.empty() && burn.ticks.front().damage > 0) {
        const float radius = GetOpposingWildfireRadius(_world.Get<Pvp_TeamComponent>(fighter).teamId);
        if (radius > 0) SpreadBurning(fighter, burn.ticks.front().damage, burn, radius);
    }
    // Starts afresh even when there was no radius or nobody near, so a missed spread is not
    // retried on the next step.
    burn.contagionTimer = 1 / (burn.values.fireRateMultiplier * _gameplay.wildfireContagionSpreadTimerDivisor);
}

void Pvp_BurningSystem::SpreadBurning(Entity source, int tickDamage, const BurningComponent& burn, float radius) {
    const auto* from = _world.Find<MovementComponent>(source);
    if (!from) return;
    const int team = _world.Get<Pvp_TeamComponent>(source).teamId;
    for (auto [fighter, fighterTeam, movement] : _living) {
        if (fighter == source || fighterTeam.teamId != team || _world.Has<BurningComponent>(fighter) ||
            _world.Has<BurningContagionCooldownComponent>(fighter) ||
            !IsWithin(from->worldPosition, movement.worldPosition, radius))
            continue;
        BurningValues caught = burn.values;
        caught.contagionEnabled = true;
        _world.Publish(SpreadBurnRequest{fighter, tickDamage, caught});
    }
}

void Pvp_BurningSystem::ProcessSpreadBurnRequests(bool isRunning) {
    _world.ConsumeUntilEmpty<SpreadBurnRequest>([&](const SpreadBurnRequest& request) {
        const Entity target = request.targetEntity;
        // Two burning fighters can ask for the same teammate in one step; the first request
        // ignites it, and the second finds it burning and is dropped. Outside a running round the
        // requests are used up without effect.
        if (!isRunning || !target || !_world.IsAlive(target) || _world.Has<IsDeadTagComponent>(target) ||
            _world.Has<BurningComponent>(target) || request.values.fireRateMultiplier <= 0)
            return;
        // A caught burn never rolls: it starts from the source's next tick, escalated afresh.
        Ignite(target, request.values, {request.tickDamage});
        // Limits catching only: ApplyBurning does not look at it, so a direct hit still ignites. A
        // cooldown under way is not restarted.
        if (!_world.Has<BurningContagionCooldownComponent>(target))
            _world.Set(target, BurningContagionCooldownComponent{_gameplay.wildfireContagionCooldownTicks,
                                                                 1 / request.values.fireRateMultiplier,
                                                                 request.values.fireRateMultiplier});
    });
}

float Pvp_BurningSystem::GetOpposingWildfireRadius(int victimTeam) const {
    const Entity opposing = OpposingFighter(_fighters, victimTeam);
    const auto* rune = opposing ? _world.Find<PhaseRuneComponent>(opposing) : nullptr;
    return rune ? rune->wildfireAreaRadius : 0;
}

void Pvp_BurningSystem::EmitWildfireMirror(Entity origin, int damage, float radius) {
    const auto* from = _world.Find<MovementComponent>(origin);
    if (!from) return;
    // The ring's picture is drawn larger than the effect, so the effect is shown smaller than the reach.
    _world.Publish(ShowFxRequest{std::string(WildfireFxId), from->worldPosition, radius * WildfireRingScalePerRadius});
    const int team = _world.Get<Pvp_TeamComponent>(origin).teamId;
    // Teammates take the same number as the origin, critical multiplier included, but without the
    // critical flag, and need not be burning themselves. The origin is left out, as it has its own
    // hit.
    for (auto [fighter, fighterTeam, movement] : _living)
        if (fighter != origin && fighterTeam.teamId == team &&
            IsWithin(from->worldPosition, movement.worldPosition, radius))
            _world.Publish(BulletHitRequest{BurnHit(damage, false), fighter, {}});
}

} // namespace vg
