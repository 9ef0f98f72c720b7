/*
 * Lands freezes from queued requests and runs them through ElementRules until they end. One
 * FreezingComponent covers both the frozen time and the immunity after it, so its presence alone
 * blocks a new freeze, while timeRemaining above zero means frozen. Damage is fixed on landing and
 * leaves as BulletHitRequest messages. The ring is started on landing and ended by the loop when
 * the frozen time runs out.
 */
#include "pvp/arsenal/statuses/Pvp_FreezingSystem.h"

#include "base/math/RandomSource.h"
#include "combat/components/Damage.h"
#include "combat/components/Fx.h"
#include "combat/components/Movement.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "combat/elements/ElementRules.h"
#include "config/tuning/GameplayConfig.h"
#include "pvp/arsenal/statuses/Pvp_StatusRules.h"

#include <limits>

namespace vg {

void Pvp_FreezingSystem::OnUpdate(float deltaTime) {
    Pvp_MatchComponent* match = _match.Single();
    if (!match) return;
    const bool isRunning = match->state == Pvp_MatchState::Running;
    for (const auto& request : _world.Consume<Pvp_ApplyFreezeRequest>())
        if (CanApply(_world, isRunning, request)) ApplyFreezing(request, match->rng);

    // The freeze's own course is the chapter's: no attacker's stat is read once it has landed.
    ElementRules rules(_world, {}, match->rng, _gameplay);
    for (auto [fighter, freeze, team] : _freezing) {
        if (_world.Has<IsDeadTagComponent>(fighter)) {
            _world.Remove<FreezingComponent>(fighter);
            continue;
        }
        if (!isRunning) continue;
        // Read before Advance, to catch the one step in which the frozen time runs out. In later
        // steps, with the component still there for the cooldown, this is false and the ring is
        // not ended again.
        const bool wasFrozen = freeze.timeRemaining > 0;
        if (const auto tick = rules.Advance(fighter, freeze, deltaTime))
            _world.Publish(BulletHitRequest{*tick, fighter, {}});
        if (wasFrozen && freeze.timeRemaining <= 0)
            _world.Publish(KillFxRequest{.owner = fighter, .fxId = std::string(PermafrostFxId)});
    }
}

void Pvp_FreezingSystem::ApplyFreezing(const Pvp_ApplyFreezeRequest& request, RandomSource& random) {
    const Entity target = request.targetEntity;
    // A second request is dropped without a critical roll, and neither refreshes nor strengthens
    // the freeze under way.
    if (_world.Has<FreezingComponent>(target)) return;
    const Entity attacker = request.attacker;
    const auto* share = _world.Find<FreezeStatComponent>(attacker);
    // There is no lower limit here: with a share of 0 the freeze still lands, with ticks of 0. A
    // share of 0.25 of 30 is 7.5, so 8.
    int damage = CeilToInt((share ? share->effective : 0) * static_cast<float>(request.damageContext.finalDamage));
    const bool isCritical = TryRollElementalCrit(_world, attacker, random);
    if (isCritical)
        damage = CeilToInt(_world.Get<CriticalHitDamageStatComponent>(attacker).effective * static_cast<float>(damage));
    const FreezingValues& values = request.values;
    _world.Set(target, FreezingComponent{.duration = values.freezeDuration,
                                         .timeRemaining = values.freezeDuration,
                                         .cooldownDuration = values.cooldownDuration,
                                         .brittleDamageMultiplier = values.brittleDamageMultiplier,
                                         .skipCurrentFrameBrittle = true,
                                         .tickDamage = damage,
                                         .tickInterval = _gameplay.freezeTickInterval,
                                         .tickTimer = _gameplay.freezeTickInterval,
                                         .isCritical = isCritical});

    // Read once, on landing, so a rune change during the freeze does not resize the ring. The ring
    // has the target as its owner, and the later KillFxRequest names the same owner and id.
    const float radius = GetOpposingPermafrostRadius(_world.Get<Pvp_TeamComponent>(target).teamId);
    if (const auto* movement = _world.Find<MovementComponent>(target); movement && radius > 0)
        _world.Publish(SpawnFxRequest{.fxId = std::string(PermafrostFxId),
                                      .position = movement->worldPosition,
                                      .radius = radius,
                                      .owner = target});
}

float Pvp_FreezingSystem::GetOpposingPermafrostRadius(int victimTeam) const {
    const Entity opposing = OpposingFighter(_fighters, victimTeam);
    const auto* rune = opposing ? _world.Find<PhaseRuneComponent>(opposing) : nullptr;
    return rune ? rune->permafrostSlowRadius : 0;
}

} // namespace vg
