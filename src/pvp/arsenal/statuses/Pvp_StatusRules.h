#pragma once

#include "base/math/RandomSource.h"
#include "combat/components/Elements.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"
#include "pvp/components/Fighters.h"

#include <limits>

namespace vg {

// What the statuses of a match share: who may take one, the roll that makes one critical, the immunity after a caught
// one, and the fighter whose runes speak for a whole side.

/// A status request lands only in a running round, on a fighter that is not dead, from an attacker still in the world.
template <class Request> bool CanApply(const World& world, bool isRunning, const Request& request) {
    const Entity target = request.targetEntity;
    return isRunning && target && world.IsAlive(target) && world.Has<Pvp_TeamComponent>(target) &&
           !world.Has<IsDeadTagComponent>(target) && request.attacker && world.IsAlive(request.attacker);
}

/// One draw, and only when the attacker's primal rune gives elemental crits a chance.
inline bool TryRollElementalCrit(const World& world, Entity attacker, RandomSource& random) {
    const auto* rune = world.Find<PrimalRuneComponent>(attacker);
    if (!rune || !world.Has<CriticalHitDamageStatComponent>(attacker) || rune->elementalCritChance <= 0) return false;
    return random.Chance(rune->elementalCritChance);
}

/// A fighter that caught a status stays immune for some of its ticks.
template <class Values>
void CountDownContagionCooldowns(World& world, Filter<ContagionCooldown<Values>, Pvp_TeamComponent>& cooldowns,
                                 float deltaTime) {
    for (auto [fighter, cooldown, team] : cooldowns) {
        cooldown.timer -= deltaTime;
        if (cooldown.timer > 0) continue;
        if (--cooldown.ticksRemaining <= 0)
            world.Remove<ContagionCooldown<Values>>(fighter);
        else
            cooldown.timer = 1 / cooldown.fireRateMultiplier;
    }
}

/// The fighter that speaks for the side against `victimTeam` in the side-wide effects of its runes: the one with the
/// lowest hero index, dead or not, the first met among equals. Null when that side has nobody.
inline Entity OpposingFighter(Filter<Pvp_TeamComponent>& fighters, int victimTeam) {
    Entity opposing;
    int lowest = std::numeric_limits<int>::max();
    for (auto [fighter, team] : fighters)
        if (team.teamId != victimTeam && team.heroIndex < lowest) {
            opposing = fighter;
            lowest = team.heroIndex;
        }
    return opposing;
}

} // namespace vg
