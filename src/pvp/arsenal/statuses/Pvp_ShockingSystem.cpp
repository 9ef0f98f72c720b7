/*
 * Turns shock requests into a short-lived state on fighters and plays it out step by step.
 * Requests come first: each shocks its target and, with a phase rune on the attacker, walks on
 * through the target's teammates. The pass over shocked fighters then publishes the pending hit,
 * runs the timers and removes what is spent. The weaken and extra-damage windows are written into
 * the target's WeakenedComponent, whose timers Pvp_WeakenedSystem counts down. Random draws come
 * from the match's own generator, so their number and order affect every later roll.
 */
#include "pvp/arsenal/statuses/Pvp_ShockingSystem.h"

#include "base/math/RandomSource.h"
#include "combat/components/Damage.h"
#include "combat/components/Debuffs.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "pvp/arsenal/statuses/Pvp_StatusRules.h"

#include <algorithm>
#include <limits>

namespace vg {

void Pvp_ShockingSystem::OnUpdate(float deltaTime) {
    Pvp_MatchComponent* match = _match.Single();
    if (!match) return;
    const bool isRunning = match->state == Pvp_MatchState::Running;
    // Requests are consumed whether or not the round runs, so those that arrive outside a running
    // round are dropped instead of waiting for the next.
    for (const auto& request : _world.Consume<Pvp_ApplyShockRequest>())
        if (CanApply(_world, isRunning, request)) ApplyShocking(request, match->rng);

    for (auto [fighter, shock, team] : _shocking) {
        // Death ends a shock even while the round is stopped, and a hit still pending goes with
        // it. For the living, the timers below stand still until the round runs.
        if (_world.Has<IsDeadTagComponent>(fighter)) {
            _world.Remove<ShockingComponent>(fighter);
            continue;
        }
        if (!isRunning) continue;
        shock.timeRemaining -= deltaTime;
        if (shock.duration > 0) shock.duration -= deltaTime;
        if (shock.tick.damage >= 1) {
            shock.delayTimer -= deltaTime;
            if (shock.delayTimer <= 0) {
                DamageContext hit = DamageContext::Default(shock.tick.damage);
                hit.isShocked = true;
                hit.isElementalCrit = shock.tick.isCritical;
                _world.Publish(BulletHitRequest{hit, fighter, {}});
                // Zero damage marks the hit as spent: it keeps the next step from publishing it
                // again and lets the removal below go ahead.
                shock.tick.damage = 0;
                shock.tick.retriggerBulletDamage = 0;
            }
        }
        if (shock.timeRemaining <= 0 && shock.tick.damage == 0 && shock.duration <= 0)
            _world.Remove<ShockingComponent>(fighter);
    }
}

void Pvp_ShockingSystem::ApplyShocking(const Pvp_ApplyShockRequest& request, RandomSource& random) {
    _chainTrace.clear();
    Entity target = request.targetEntity;
    const auto* chain = _world.Find<PhaseRuneComponent>(request.attacker);
    while (target) {
        if (!_world.Has<WeakenedComponent>(target)) return;
        _chainTrace.push_back(target);
        Shock(target, request.attacker, request.damageContext.finalDamage, request.values, random);
        // The trace counts the fighters shocked so far, the first included. With a jump count of 2
        // the walk goes on at sizes 1 and 2 and stops at 3, so three fighters are shocked, each
        // from the same full hit damage.
        if (!chain || !_world.Has<MovementComponent>(target) ||
            chain->shockChainJumpCount < static_cast<int>(_chainTrace.size()) || chain->shockChainRadius <= 0)
            return;
        target = FindNearestChainTarget(target, chain->shockChainRadius);
    }
}

void Pvp_ShockingSystem::Shock(Entity target, Entity attacker, int hitDamage, const ShockingValues& values,
                               RandomSource& random) {
    // The request's stun is only how long the shock shows: nobody is stunned here.
    if (auto* shock = _world.Find<ShockingComponent>(target)) {
        // A second shock only restarts how long it shows. It schedules no hit, so shocks that
        // overlap on a fighter deal the damage of the first alone.
        shock->duration = values.stunDuration;
        shock->timeRemaining = 0;
    } else {
        ShockingComponent& fresh = _world.Set(target, ShockingComponent{.duration = values.stunDuration});
        ScheduleDamageTick(fresh, attacker, hitDamage, random);
    }

    auto& weakened = _world.Get<WeakenedComponent>(target);
    if (const auto* core = _world.Find<CoreRuneComponent>(attacker);
        core && core->shockedEnemyDamageAddition > 0 && core->shockedEnemyDamageIncreaseDuration > 0) {
        // This must be read before the timer is overwritten below, as only a window that was
        // closed raises the flag; extending an open one does not.
        if (weakened.shockedEnemyDamageIncreaseTimeRemaining <= 0) weakened.skipCurrentFrameDamageIncrease = true;
        weakened.shockedEnemyDamageAddition = core->shockedEnemyDamageAddition;
        weakened.shockedEnemyDamageIncreaseTimeRemaining = core->shockedEnemyDamageIncreaseDuration;
    }
    if (values.weakenDamageReduction > 0) {
        weakened.shockDamageReduction = values.weakenDamageReduction;
        weakened.shockTimeRemaining = values.weakenDuration;
    }
}

void Pvp_ShockingSystem::ScheduleDamageTick(ShockingComponent& shock, Entity attacker, int hitDamage,
                                            RandomSource& random) const {
    const auto* share = _world.Find<ShockingStatComponent>(attacker);
    const bool isCritical = TryRollElementalCrit(_world, attacker, random);
    // Both steps round up: a share of 0.25 of a 50 hit gives 12.5, so 13, and a critical factor of
    // 1.5 makes that 19.5, so 20. The critical roll is drawn before the damage is known, even if
    // no hit follows.
    int damage = CeilToInt((share ? share->effective : 0) * static_cast<float>(hitDamage));
    if (isCritical)
        damage = CeilToInt(_world.Get<CriticalHitDamageStatComponent>(attacker).effective * static_cast<float>(damage));
    if (damage < 1) return;
    shock.tick = {damage, isCritical, 0};
    shock.delayTimer = 0;
}

Entity Pvp_ShockingSystem::FindNearestChainTarget(Entity source, float radius) {
    const Vec2 from = _world.Get<MovementComponent>(source).worldPosition;
    const int team = _world.Get<Pvp_TeamComponent>(source).teamId;
    Entity best;
    float bestSqr = radius * radius;
    int bestIndex = std::numeric_limits<int>::max();
    for (auto [fighter, fighterTeam, movement] : _living) {
        if (fighterTeam.teamId != team || std::ranges::find(_chainTrace, fighter) != _chainTrace.end()) continue;
        const float dx = movement.worldPosition.x - from.x;
        const float dy = movement.worldPosition.y - from.y;
        const float sqr = dx * dx + dy * dy;
        // The equality case lets in a fighter exactly on the radius, since bestIndex starts at the
        // maximum, and gives equal distances to the lower hero index whatever the filter's order.
        if (sqr < bestSqr || (sqr == bestSqr && fighterTeam.heroIndex < bestIndex)) {
            best = fighter;
            bestSqr = sqr;
            bestIndex = fighterTeam.heroIndex;
        }
    }
    return best;
}

} // namespace vg
