#pragma once

#include "combat/common/Pvp_SeededRng.h"

namespace vg {

enum class Pvp_MatchState { Running, RoundEnded, MatchEnded };

/// The one record of a match's state, on an entity of its own. Every rule that needs a running round or a random draw
/// reads it, and draws from its generator in place: a copy of the generator would leave the match where it was.
struct Pvp_MatchComponent {
    Pvp_SeededRng rng{0};
    int tick = 0; ///< Steps simulated since the match began.
    int seed = 0;
    int roundNumber = 1;
    int playerWins = 0;
    int opponentWins = 0;
    int lastRoundWinnerTeamId = 0;
    Pvp_MatchState state = Pvp_MatchState::Running;
    int roundStartTick = 0;
    int roundDurationTicks = 0; ///< 0: a round ends only when a side is wiped out.
    float arenaHalfWidth = 0;
    float arenaHalfHeight = 0;
};

/// Explosions that wait to be set off together. Their rules fill it.
struct Pvp_ExplosionBatchComponent {};

} // namespace vg
