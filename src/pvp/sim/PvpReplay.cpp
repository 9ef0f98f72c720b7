#include "pvp/sim/PvpReplay.h"

#include "config/remote/ArenaSettings.h"
#include "pvp/components/Match.h"
#include "pvp/components/PvpModeConfig.h"
#include "pvp/sim/PvpSystemTable.h"

#include <algorithm>

namespace vg {
namespace {

/// A match is the best of three rounds.
constexpr int MostRounds = 3;
/// A round with no time limit ends only when a side falls; one that outlasts this never will.
constexpr float LongestUntimedRoundSeconds = 600;

/// The screens of a match that nobody watches: every flow is over at once, and no death is shown.
class InstantFlows final : public IPvpMatchPresenter {
public:
    bool IsDeathPresentationPending() const override { return false; }
    void OnRoundEnded(int) override {}
    void OnMatchEnded(bool) override {}
};

// Counted as the match counts its rounds, with the step of each that finds its time up.
int MostTicks(const PvpReplayTuning& tuning) {
    const float round = tuning.arena.roundDuration > 0 ? tuning.arena.roundDuration : LongestUntimedRoundSeconds;
    return MostRounds * (PvpMatch::RoundDurationTicks(round, std::max(tuning.mode.fixedDt, 1e-4f)) + 1);
}

} // namespace

PvpBareMatch::PvpBareMatch(const PvpReplayTuning& tuning, PvpMatchSetup setup)
    : match({world, tuning.items, tuning.mode, tuning.arena, tuning.player, tuning.gameplay, results},
            {.views = views,
             .elements = elements,
             .router = router,
             .clock = scheduler,
             .gameplay = tuning.gameplay,
             .orbitals = tuning.orbitals,
             .player = tuning.player,
             .mode = tuning.mode},
            std::move(setup)) {}

PvpReplayResult ReplayMatch(const PvpReplayTuning& tuning, PvpMatchSetup setup) {
    PvpBareMatch bare(tuning, std::move(setup));
    PvpMatch& match = bare.match;
    InstantFlows flows;
    match.Start(flows);
    // A little over five steps, so that the float sum never falls short of the fifth.
    const float frameTime = static_cast<float>(PvpMatch::MaxStepsPerFrame) * tuning.mode.fixedDt * 1.001f;
    const int mostTicks = MostTicks(tuning);
    // Every frame takes steps, so the frames run out no sooner than the ticks.
    for (int frame = 0; frame <= mostTicks && match.Phase() != Pvp_FlowPhase::Ended && match.State().tick <= mostTicks;
         ++frame) {
        if (match.Phase() == Pvp_FlowPhase::RoundTransition) match.RespawnRound();
        match.BeginRound();
        match.Frame(frameTime);
        match.LateFrame(frameTime);
    }
    const Pvp_MatchComponent& state = match.State();
    const bool ended = match.Phase() == Pvp_FlowPhase::Ended;
    return {
        ended,       ended && state.playerWins > state.opponentWins, state.playerWins, state.opponentWins, state.tick,
        match.Hash()};
}

} // namespace vg
