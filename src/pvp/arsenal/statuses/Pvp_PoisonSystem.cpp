/*
 * Puts poison on fighters as a list of precomputed ticks and deals them one by one. Queued hit
 * requests and timed venom strikes both go through ApplyPoison, while contagion goes through a
 * queue of its own that is emptied last. Both direct ways come before the loop that advances the
 * poisons, so a venom poison can deal its first tick at once; a caught one starts counting in the
 * next step. Rolls and draws come from the match's generator, so their order decides the results.
 */
#include "pvp/arsenal/statuses/Pvp_PoisonSystem.h"

#include "base/math/RandomSource.h"
#include "combat/components/Damage.h"
#include "combat/components/Debuffs.h"
#include "combat/components/Fx.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "combat/elements/ElementRules.h"
#include "combat/elements/ElementalValueResolver.h"
#include "config/tuning/GameplayConfig.h"
#include "pvp/arsenal/statuses/Pvp_StatusRules.h"

#include <algorithm>

namespace vg {
namespace {

DamageContext PoisonHit(const ElementalTickDamage& tick) {
    DamageContext hit = DamageContext::Default(tick.damage);
    hit.isPoisoned = true;
    hit.isElementalCrit = tick.isCritical;
    return hit;
}

bool IsWithin(Vec2 from, Vec2 to, float radius) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    return dx * dx + dy * dy <= radius * radius;
}

} // namespace

int Pvp_PoisonSystem::EscalatedTick(int baseDamage, float step, int tickIndex) {
    if (step <= 0) return baseDamage;
    // Growth is linear, by a share of the base, where a burn's compounds: base 20 with step 0.5
    // gives 20 * (3 * 0.5 + 1) = 50 at index 3.
    return ScaleDamage(baseDamage, static_cast<float>(tickIndex) * step + 1);
}

void Pvp_PoisonSystem::OnUpdate(float deltaTime) {
    Pvp_MatchComponent* match = _match.Single();
    if (!match) return;
    const bool isRunning = match->state == Pvp_MatchState::Running;
    for (const auto& request : _world.Consume<Pvp_ApplyPoisonRequest>())
        if (CanApply(_world, isRunning, request))
            ApplyPoison({request.attacker, request.targetEntity, request.damageContext.finalDamage, request.values},
                        match->rng);
    if (isRunning) TickVenomAutoFire(deltaTime, match->rng);
    CountDownContagionCooldowns(_world, _cooldowns, deltaTime);
    for (auto [fighter, poison, team] : _poisoned) {
        if (_world.Has<IsDeadTagComponent>(fighter)) {
            _world.Remove<PoisonComponent>(fighter);
            continue;
        }
        if (isRunning) Poison(fighter, poison, deltaTime);
    }
    ProcessSpreadPoisonRequests(isRunning);
}

void Pvp_PoisonSystem::ApplyPoison(const Application& application, RandomSource& random) {
    const Entity attacker = application.attacker;
    const auto* share = _world.Find<PoisonStatComponent>(attacker);
    int base = CeilToInt((share ? share->effective : 0) * static_cast<float>(application.hitDamage));
    // Too weak a hit ends here, before the critical roll, and so draws nothing from the generator.
    if (base < 1) return;
    const bool isCritical = TryRollElementalCrit(_world, attacker, random);
    if (isCritical)
        base = CeilToInt(_world.Get<CriticalHitDamageStatComponent>(attacker).effective * static_cast<float>(base));
    // Rate and growth are the attacker's as they stand now, and stay with this poison.
    const auto* fireRate = _world.Find<FireRateStatComponent>(attacker);
    const float rate = (fireRate ? fireRate->effective : 1) * application.values.fireRateMultiplier;
    if (rate <= 0) return;
    const float duration = application.values.poisonDurationMultiplier;
    // Rounded up: a duration of 1.25 gives 12.5, so 13 ticks. A duration of 0 gives none, and the
    // poison is dropped.
    const int count = CeilToInt(duration * static_cast<float>(PoisonTicksPerApplication));
    if (count < 1) return;
    const auto* phase = _world.Find<PhaseRuneComponent>(attacker);
    const float step = phase ? phase->poisonTickDamageStepBonus : 0;

    const Entity target = application.target;
    // The first field now holds the finished rate, not a multiplier on a fire rate; the timers and
    // the spread use it as it is.
    const PoisonValues values{rate, application.values.contagionEnabled, duration};
    PoisonComponent* poison = _world.Find<PoisonComponent>(target);
    if (poison) {
        // A later poison may turn contagion off, and the countdowns under way run on.
        poison->values = values;
    } else {
        // The instant tick counts only for a new poison: a timer of 0 falls due in this step's
        // loop. A poison already there keeps its timer and only gains ticks.
        poison =
            &_world.Set(target, PoisonComponent{.timer = application.instantTick ? 0 : 1 / rate,
                                                .contagionTimer = 1 / (rate * _gameplay.contagionSpreadTimerDivisor),
                                                .values = values});
    }
    ElementRules::MergeTicks(*poison, {base, isCritical}, count,
                             [step](float i) { return step <= 0 ? 1 : i * step + 1; });

    const auto* core = _world.Find<CoreRuneComponent>(attacker);
    // The component is only adjusted, never added here: a target that is not weakened gets no
    // reduction. The attacker's value replaces the old one rather than adding to it.
    auto* weakened = _world.Find<WeakenedComponent>(target);
    if (weakened && core && core->poisonWeakenDamageReduction > 0)
        weakened->poisonDamageReduction = core->poisonWeakenDamageReduction;
}

void Pvp_PoisonSystem::TickVenomAutoFire(float deltaTime, RandomSource& random) {
    for (auto [fighter, team, movement] : _living) {
        auto* rune = _world.Find<PhaseRuneComponent>(fighter);
        if (!rune || rune->poisonStrikeTimerInterval <= 0) continue;
        rune->poisonStrikeTimer -= deltaTime;
        if (rune->poisonStrikeTimer > 0) continue;
        // Reset before the checks below, so a strike that finds no opponent or has no damage is
        // spent, and the next waits a full interval.
        rune->poisonStrikeTimer = rune->poisonStrikeTimerInterval;

        const Entity picked = FindRandomOpponent(team.teamId, random);
        const auto* damage = _world.Find<DamageStatComponent>(fighter);
        if (!picked || !damage || damage->effective < 1) continue;
        const auto* stats = _world.Find<Pvp_FighterStatsComponent>(fighter);
        const ElementalItems held = stats ? stats->elements : ElementalItems{};
        // Resolved once for the whole strike; each target then gets its own critical roll in
        // ApplyPoison.
        const PoisonValues values = ElementalValueResolver{_world, fighter, _gameplay, held}.ResolvePoison();
        const auto poison = [&](Entity target) {
            ApplyPoison({fighter, target, damage->effective, values, true}, random);
        };

        // Without an area only the drawn opponent is poisoned; with one, that opponent gives the
        // centre.
        const float radius = rune->poisonStrikeAreaRadius;
        if (radius <= 0) {
            poison(picked);
            continue;
        }
        const Vec2 centre = _world.Get<MovementComponent>(picked).worldPosition;
        _world.Publish(ShowFxRequest{std::string(PoisonAreaFxId), centre, radius * PoisonAreaRadiusToScale});
        // The drawn opponent is one of those around it, in the same order as the rest.
        for (auto [opponent, opponentTeam, at] : _living)
            if (opponentTeam.teamId != team.teamId && IsWithin(centre, at.worldPosition, radius)) poison(opponent);
    }
}

Entity Pvp_PoisonSystem::FindRandomOpponent(int attackerTeam, RandomSource& random) {
    // In the order the fighters are held, unsorted: the draw picks a place in this list.
    std::size_t count = 0;
    for (auto [fighter, team, movement] : _living) {
        // The buffer holds eight, so once it is full, later opponents cannot be drawn.
        if (count == _targetBuffer.size()) break;
        if (team.teamId != attackerTeam) _targetBuffer[count++] = fighter;
    }
    // The caller tests for this null entity. Leaving here also keeps an empty range away from the
    // draw.
    if (count == 0) return {};
    return _targetBuffer[static_cast<std::size_t>(random.Range(0, static_cast<int>(count)))];
}

void Pvp_PoisonSystem::Poison(Entity fighter, PoisonComponent& poison, float deltaTime) {
    // Looks at the front tick before it is popped below, so even the last tick can still be passed
    // on.
    ProcessContagionSpread(fighter, poison, deltaTime);
    poison.timer -= deltaTime;
    if (poison.timer > 0) return;
    if (!poison.ticks.empty()) {
        const ElementalTickDamage tick = poison.ticks.front();
        poison.ticks.pop_front();
        _world.Publish(BulletHitRequest{PoisonHit(tick), fighter, {}});
    }
    // What the countdown ran over is dropped: at most one tick a step.
    if (!poison.ticks.empty())
        poison.timer = 1 / poison.values.fireRateMultiplier;
    else
        _world.Remove<PoisonComponent>(fighter);
}

void Pvp_PoisonSystem::ProcessContagionSpread(Entity fighter, PoisonComponent& poison, float deltaTime) {
    if (!poison.values.contagionEnabled) return;
    poison.contagionTimer -= deltaTime;
    if (poison.contagionTimer > 0) return;
    if (!poison.ticks.empty() && poison.ticks.front().damage > 0)
        SpreadPoison(fighter, poison.ticks.front().damage, poison.values.fireRateMultiplier);
    // The divisor sets how often poison spreads compared with its ticks: at rate 2 and divisor 0.5
    // this is 1 / (2 * 0.5) = 1, one spread for every two ticks. It restarts even if nobody was
    // near.
    poison.contagionTimer = 1 / (poison.values.fireRateMultiplier * _gameplay.contagionSpreadTimerDivisor);
}

void Pvp_PoisonSystem::SpreadPoison(Entity source, int tickDamage, float rate) {
    const auto* from = _world.Find<MovementComponent>(source);
    if (!from) return;
    const int team = _world.Get<Pvp_TeamComponent>(source).teamId;
    // The request carries the damage and the rate but no attacker and no growth step, and what is
    // caught is contagious in turn.
    for (auto [fighter, fighterTeam, movement] : _living)
        if (fighter != source && fighterTeam.teamId == team && !_world.Has<PoisonComponent>(fighter) &&
            !_world.Has<PoisonContagionCooldownComponent>(fighter) &&
            IsWithin(from->worldPosition, movement.worldPosition, _gameplay.contagionRadius))
            _world.Publish(SpreadPoisonRequest{fighter, tickDamage, {rate, true, 1}});
}

void Pvp_PoisonSystem::ProcessSpreadPoisonRequests(bool isRunning) {
    _world.ConsumeUntilEmpty<SpreadPoisonRequest>([&](const SpreadPoisonRequest& request) {
        const Entity target = request.targetEntity;
        const float rate = request.values.fireRateMultiplier;
        // Checks again for an existing poison, as two bearers may have asked for the same teammate
        // in one step; the second request is dropped.
        if (!isRunning || !target || !_world.IsAlive(target) || _world.Has<IsDeadTagComponent>(target) ||
            _world.Has<PoisonComponent>(target) || rate <= 0)
            return;
        // A caught poison never rolls and never grows: ten ticks of the source's next one.
        PoisonComponent& poison =
            _world.Set(target, PoisonComponent{.timer = 1 / rate,
                                               .contagionTimer = 1 / (rate * _gameplay.contagionSpreadTimerDivisor),
                                               .values = {rate, request.values.contagionEnabled, 1}});
        ElementRules::MergeTicks(poison, {request.tickDamage}, PoisonTicksPerApplication, [](float) { return 1.f; });
        // Blocks catching again, not a direct poison, since ApplyPoison does not look at it.
        if (!_world.Has<PoisonContagionCooldownComponent>(target))
            _world.Set(target, PoisonContagionCooldownComponent{_gameplay.contagionCooldownTicks, 1 / rate, rate});
        auto* weakened = _world.Find<WeakenedComponent>(target);
        if (!weakened || !_world.Has<Pvp_TeamComponent>(target)) return;
        // The request names no attacker, so the weakening comes from the fighter that speaks for
        // the other side, whereas ApplyPoison uses the attacker's own core rune.
        const float weaken = GetOpposingPoisonWeaken(_world.Get<Pvp_TeamComponent>(target).teamId);
        if (weaken > 0) weakened->poisonDamageReduction = weaken;
    });
}

float Pvp_PoisonSystem::GetOpposingPoisonWeaken(int victimTeam) const {
    const Entity opposing = OpposingFighter(_fighters, victimTeam);
    const auto* rune = opposing ? _world.Find<CoreRuneComponent>(opposing) : nullptr;
    return rune ? rune->poisonWeakenDamageReduction : 0;
}

} // namespace vg
