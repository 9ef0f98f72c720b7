/*
 * Applies area, impale and maim requests to fighters and counts down the timers of their
 * WeakenedComponent, those that the shock system fills included. For each request it checks the
 * victim, looks up the opposing fighter whose gear or runes set the strength, and overwrites the
 * victim's debuff. The countdown follows in the same update, so a debuff loses its first step at
 * once. A separate small system runs the slows out.
 */
#include "pvp/arsenal/statuses/Pvp_WeakenedSystem.h"

#include "combat/components/Elements.h"
#include "combat/damage/DebuffRules.h"
#include "pvp/arsenal/statuses/Pvp_StatusRules.h"

#include <algorithm>
#include <initializer_list>

namespace vg {
namespace {

/// The shock's two timers stop at 0; the debuffs' timers run on past it, as far as the last step takes them.
void CountDownInTheArena(WeakenedComponent& weak, float deltaTime) {
    for (float* timer : {&weak.shockTimeRemaining, &weak.shockedEnemyDamageIncreaseTimeRemaining})
        if (*timer > 0) *timer = std::max(*timer - deltaTime, 0.f);
    // A timer that has passed 0 is left where it is, so readers have to test for greater than 0
    // and not for equality with 0.
    for (float* timer : {&weak.aoeDamageIncreaseTimeRemaining, &weak.impaleTimeRemaining, &weak.maimTimeRemaining,
                         &weak.suppressTimeRemaining, &weak.shackleTimeRemaining, &weak.exposeTimeRemaining})
        if (*timer > 0) *timer -= deltaTime;
    // Shock raises this flag when it opens a new extra-damage window; clearing it here ends the
    // flag with this pass.
    weak.skipCurrentFrameDamageIncrease = false;
}

} // namespace

Entity Pvp_WeakenedSystem::FindOpposingFighter(int victimTeamId) { return OpposingFighter(_fighters, victimTeamId); }

// The victim must have a team, which callers make sure of through CanWeaken. Returning a copy
// means that no caller holds a pointer into the world's storage.
std::pair<GlovesComponent, bool> Pvp_WeakenedSystem::GetOpposingGloves(Entity victim) {
    const Entity opposing = FindOpposingFighter(_world.Get<Pvp_TeamComponent>(victim).teamId);
    const auto* gloves = opposing ? _world.Find<GlovesComponent>(opposing) : nullptr;
    return gloves ? std::pair{*gloves, true} : std::pair{GlovesComponent{}, false};
}

std::pair<BootsComponent, bool> Pvp_WeakenedSystem::GetOpposingBoots(Entity victim) {
    const Entity opposing = FindOpposingFighter(_world.Get<Pvp_TeamComponent>(victim).teamId);
    const auto* boots = opposing ? _world.Find<BootsComponent>(opposing) : nullptr;
    return boots ? std::pair{*boots, true} : std::pair{BootsComponent{}, false};
}

// The callers fetch the team and WeakenedComponent without a further check, so both tests here are
// their precondition.
bool Pvp_WeakenedSystem::CanWeaken(Entity target) const {
    return target && _world.IsAlive(target) && !_world.Has<IsDeadTagComponent>(target) &&
           _world.Has<WeakenedComponent>(target) && _world.Has<Pvp_TeamComponent>(target);
}

void Pvp_WeakenedSystem::OnUpdate(float deltaTime) {
    // Whoever dealt the hit, the debuff is as strong as the first fighter of the other side makes it. A request that
    // lands on nobody is used up all the same.
    for (const ApplyAoeVulnerabilityRequest& request : _world.Consume<ApplyAoeVulnerabilityRequest>()) {
        if (!CanWeaken(request.targetEntity)) continue;
        const Entity opposing = FindOpposingFighter(_world.Get<Pvp_TeamComponent>(request.targetEntity).teamId);
        if (!opposing) continue;
        for (const Debuff debuff : {Debuff::AoeVulnerability, Debuff::Expose, Debuff::Suppress})
            Inflict(_world, opposing, request.targetEntity, debuff);
    }
    for (const ApplyImpaleRequest& request : _world.Consume<ApplyImpaleRequest>()) {
        if (!CanWeaken(request.targetEntity)) continue;
        const auto [gloves, found] = GetOpposingGloves(request.targetEntity);
        // Strength and duration must both be positive; otherwise an impale already on the fighter
        // stays as it is.
        if (!found || gloves.impaleDamageBonus <= 0 || gloves.impaleDuration <= 0) continue;
        auto& weak = _world.Get<WeakenedComponent>(request.targetEntity);
        weak.impaleDamageBonus = gloves.impaleDamageBonus;
        // The time is replaced, not added: with 1 second left and a duration of 3, a new hit
        // leaves 3 and not 4.
        weak.impaleTimeRemaining = gloves.impaleDuration;
    }
    for (const ApplyMaimRequest& request : _world.Consume<ApplyMaimRequest>()) {
        if (!CanWeaken(request.targetEntity)) continue;
        const auto [boots, found] = GetOpposingBoots(request.targetEntity);
        // Maim follows the same rule as impale, but takes its numbers from the boots.
        if (!found || boots.maimDamageReduction <= 0 || boots.maimDuration <= 0) continue;
        auto& weak = _world.Get<WeakenedComponent>(request.targetEntity);
        weak.maimDamageReduction = boots.maimDamageReduction;
        weak.maimTimeRemaining = boots.maimDuration;
    }

    for (auto [fighter, weakened, team] : _weakened) {
        // The poison's weaken lasts as long as the poison.
        if (!_world.Has<PoisonComponent>(fighter)) weakened.poisonDamageReduction = 0;
        CountDownInTheArena(weakened, deltaTime);
    }
}

void Pvp_SlowEffectSystem::OnUpdate(float deltaTime) {
    for (auto [fighter, slow, team] : _slowed)
        if (_world.Has<IsDeadTagComponent>(fighter) || (slow.remainingDuration -= deltaTime) <= 0)
            _world.Remove<SlowEffectComponent>(fighter);
}

} // namespace vg
