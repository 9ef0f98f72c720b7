#pragma once

#include "engine/ecs/Filter.h"
#include "pvp/components/Fighters.h"

#include <limits>

namespace vg {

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
