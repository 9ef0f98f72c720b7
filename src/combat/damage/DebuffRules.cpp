/*
 * Copies the strength and duration of a debuff from an attacker's gear to the record of weaknesses
 * on a target, and later runs the timers there down. A target without that record can't be
 * debuffed. Counting down leaves the strengths alone, so a strength outlives its debuff and its
 * timer must be checked before it is used.
 */
#include "combat/damage/DebuffRules.h"

#include "combat/components/Gear.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Runes.h"
#include "engine/ecs/World.h"

#include <algorithm>

namespace vg {

void Inflict(World& world, Entity attacker, Entity target, Debuff debuff) {
    auto* weak = world.Find<WeakenedComponent>(target);
    if (!weak || world.Has<IsDeadTagComponent>(target)) return;

    // The newest gear wins, even when it is weaker: a bonus of 0.3 with 1 second left becomes 0.2
    // for 5 seconds. A strength or duration of 0 or less leaves a running debuff as it was.
    const auto copy = [&]<class Gear>(float Gear::* strength, float Gear::* duration, float& value, float& timer) {
        const Gear* gear = world.Find<Gear>(attacker);
        if (!gear || gear->*strength <= 0 || gear->*duration <= 0) return;
        value = gear->*strength;
        timer = gear->*duration;
    };
    using Boots = BootsComponent;
    using Gloves = GlovesComponent;
    using Rune = PrimalRuneComponent;
    switch (debuff) {
    case Debuff::AoeVulnerability:
        return copy(&Rune::aoeVulnerabilityDamageAddition, &Rune::aoeVulnerabilityDuration,
                    weak->aoeDamageIncreaseAddition, weak->aoeDamageIncreaseTimeRemaining);
    case Debuff::Expose:
        return copy(&Gloves::exposeDamageBonus, &Gloves::exposeDuration, weak->exposeDamageBonus,
                    weak->exposeTimeRemaining);
    case Debuff::Suppress:
        return copy(&Boots::suppressDamageReduction, &Boots::suppressDuration, weak->suppressDamageReduction,
                    weak->suppressTimeRemaining);
    case Debuff::Impale:
        return copy(&Gloves::impaleDamageBonus, &Gloves::impaleDuration, weak->impaleDamageBonus,
                    weak->impaleTimeRemaining);
    case Debuff::Maim:
        return copy(&Boots::maimDamageReduction, &Boots::maimDuration, weak->maimDamageReduction,
                    weak->maimTimeRemaining);
    case Debuff::Shackle:
        return copy(&Boots::shackleDamageReduction, &Boots::shackleDuration, weak->shackleDamageReduction,
                    weak->shackleTimeRemaining);
    }
}

void CountDown(WeakenedComponent& weak, float deltaTime) {
    for (float* timer : {&weak.shockTimeRemaining, &weak.shockedEnemyDamageIncreaseTimeRemaining,
                         &weak.aoeDamageIncreaseTimeRemaining, &weak.impaleTimeRemaining, &weak.maimTimeRemaining,
                         &weak.suppressTimeRemaining, &weak.shackleTimeRemaining, &weak.exposeTimeRemaining})
        *timer = std::max(*timer - deltaTime, 0.f);
    // A fresh shock bonus is held back by this flag until the next countdown, so the hits before
    // it don't profit.
    weak.skipCurrentFrameDamageIncrease = false;
}

} // namespace vg
