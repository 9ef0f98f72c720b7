#pragma once

#include "base/math/Vec2.h"
#include "combat/common/Pvp_SeededRng.h"
#include "engine/ecs/Entity.h"

#include <array>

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

/// Explosions of one owner and one cell of the grid that wait to be set off together, on the match's entity.
/// Only the final damage and the critical flag of each survive the wait.
struct Pvp_ExplosionEntry {
    Entity excludeId;
    int damage = 0;
    bool isCritical = false;
};
struct Pvp_ExplosionBatchComponent {
    static constexpr int MaxCells = 8;
    static constexpr int MaxEntriesPerCell = 8;
    static constexpr float GridCellSize = 2.5f;
    static constexpr int FlushTickAge = 2;
    static constexpr int FlushCountThreshold = 5;

    struct Cell {
        bool active = false;
        int gridX = 0;
        int gridY = 0;
        int firstTick = 0;
        int entryCount = 0;
        Vec2 positionSum;
        float maxRadius = 0;
        Entity owner;
        std::array<Pvp_ExplosionEntry, MaxEntriesPerCell> entries{};
    };
    std::array<Cell, MaxCells> cells{};

    /// Forgets what waits, with no damage.
    void ResetPending() {
        for (Cell& cell : cells) cell.active = false;
    }
};

} // namespace vg
