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
    for (float* timer : {&weak.aoeDamageIncreaseTimeRemaining, &weak.impaleTimeRemaining, &weak.maimTimeRemaining,
                         &weak.suppressTimeRemaining, &weak.shackleTimeRemaining, &weak.exposeTimeRemaining})
        if (*timer > 0) *timer -= deltaTime;
    weak.skipCurrentFrameDamageIncrease = false;
}

} // namespace

void Pvp_WeakenedSystem::OnUpdate(float deltaTime) {
    // Whoever dealt the hit, the debuff is as strong as the first fighter of the other side makes it.
    const auto inflict = [this]<class Request>(std::initializer_list<Debuff> debuffs) {
        for (const Request& request : _world.Consume<Request>()) {
            const Entity target = request.targetEntity;
            if (!target || !_world.IsAlive(target) || !_world.Has<Pvp_TeamComponent>(target)) continue;
            const Entity opposing = OpposingFighter(_fighters, _world.Get<Pvp_TeamComponent>(target).teamId);
            if (!opposing) continue;
            for (const Debuff debuff : debuffs) Inflict(_world, opposing, target, debuff);
        }
    };
    inflict.operator()<ApplyAoeVulnerabilityRequest>({Debuff::AoeVulnerability, Debuff::Expose, Debuff::Suppress});
    inflict.operator()<ApplyImpaleRequest>({Debuff::Impale});
    inflict.operator()<ApplyMaimRequest>({Debuff::Maim});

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
