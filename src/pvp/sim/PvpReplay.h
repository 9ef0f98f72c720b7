#pragma once

#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "combat/elements/ElementalEffectApplier.h"
#include "engine/ecs/World.h"
#include "pvp/sim/IPvpResultSubmitter.h"
#include "pvp/sim/PlainEntities.h"
#include "pvp/sim/PvpMatch.h"
#include "pvp/sim/PvpMatchSetup.h"

#include <cstdint>
#include <vector>

namespace vg {

struct GameplayConfig;
struct Item;
struct OrbitalConfig;
struct PlayerConfig;
struct PvpArenaConfig;
struct PvpModeConfig;

/// What the rules of a match read besides its setup.
struct PvpReplayTuning {
    const std::vector<Item>& items;
    const PvpModeConfig& mode;
    const PvpArenaConfig& arena;
    const PlayerConfig& player;
    const GameplayConfig& gameplay;
    const OrbitalConfig& orbitals;
};

/// A match with nothing of a scene around it: its world, its rules and the plain values it steps from. Whoever plays
/// it starts it with the flows of its choice.
struct PvpBareMatch {
    PvpBareMatch(const PvpReplayTuning& tuning, PvpMatchSetup setup);

    World world{World::UnreadRequests::Keep};
    PlainEntities views{world};
    ElementalEffectApplier elements{{world}};
    Scheduler scheduler;
    Router router{scheduler};
    Pvp_NoopResultSubmitter results;
    PvpMatch match;
};

/// How a match that nobody watched came out.
struct PvpReplayResult {
    /// False when it still ran after the longest that a match can last; it has no winner then.
    bool ended = false;
    bool victory = false; ///< The player's side won the match.
    int playerWins = 0;
    int opponentWins = 0;
    int ticks = 0;
    std::uint64_t hash = 0;
};

/// Plays a match through to its result with no pause, every flow between rounds over at once and five steps a frame.
/// As only whole steps move a match, this is the fight that a watched match plays from the same setup, on this
/// machine or any other.
PvpReplayResult ReplayMatch(const PvpReplayTuning& tuning, PvpMatchSetup setup);

} // namespace vg
