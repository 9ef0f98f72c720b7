#pragma once

#include "engine/ecs/Filter.h"
#include "pvp/components/Match.h"

namespace vg {

/// The match's state, when the round is running; null otherwise.
inline Pvp_MatchComponent* RunningMatch(const Filter<Pvp_MatchComponent>& match) {
    Pvp_MatchComponent* state = match.Single();
    return state && state->state == Pvp_MatchState::Running ? state : nullptr;
}

} // namespace vg
