#include "pvp/sim/PvpReplay.h"

#include "base/files/AssetFiles.h"
#include "base/records/Records.h"
#include "combat/components/Movement.h"
#include "combat/components/Stats.h"
#include "pvp/sim/PvpMatch.h"
#include "tests/pvp/support/RecordedFights.h"
#include "tests/pvp/support/ScriptedMatch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>

namespace vg {
namespace {

PvpReplayTuning RulesOf(const PvpRulesTuning& tuning) {
    return {tuning.items, tuning.mode, tuning.arena, tuning.player, tuning.gameplay, tuning.orbitals};
}

/// With VEILGATE_REPLAY_TRACE=FILE, each step of each fight is a line of FILE: its tick, its hash, and every fighter's
/// position and health to the bit. Written on two processors, the first line where the files differ tells the record,
/// the tick and the fighter where the fights part.
void TraceSteps(PvpMatch& match, std::ostream& trace, std::string_view record) {
    match.onStep = [&trace, &match, record](const PvpMatch& step) {
        trace << record << ' ' << step.State().tick << ' ' << std::hex << step.Hash() << std::dec << std::hexfloat;
        World& world = match.GetWorld();
        for (const PvpFighterHandle& fighter : step.Fighters())
            if (const auto* movement = world.Find<MovementComponent>(fighter.entity))
                trace << ' ' << movement->worldPosition.x << ',' << movement->worldPosition.y << ','
                      << world.Get<HealthStatComponent>(fighter.entity).current;
        trace << std::defaultfloat << '\n';
    };
}

// Every recorded fight plays from its setup and the tuning alone, with no table loader, scene or view, and comes to the
// hash that the whole game comes to, at any frame rate. This is the test that runs on ARM64 too.
TEST(PvpReplayTest, EachRecordedFightComesToItsHashFromItsSetupAlone) {
    const AssetFiles files;
    const auto tuning = FromJsonText<PvpRulesTuning>(files.Read(RulesTuningFile), RulesTuningFile);
    const char* tracePath = std::getenv("VEILGATE_REPLAY_TRACE");
    std::ofstream trace;
    if (tracePath) trace.open(tracePath);
    for (const RecordedFight& fight : RecordedFights) {
        const std::string name = SetupFileOf(fight.record);
        const auto setup = FromJsonText<PvpMatchSetup>(files.Read(name), name);
        // One step a frame, and then frames of 1 to 100 ms, as a phone may draw them.
        std::mt19937 random(17);
        for (const FrameScript& pace :
             {FrameScript([](PvpMatch&, int) { return Steps(1); }), FrameScript([&random](PvpMatch&, int) {
                  return std::uniform_real_distribution<float>(0.001f, 0.1f)(random);
              })}) {
            PvpBareMatch bare(RulesOf(tuning), setup);
            ScriptedPresenter presenter;
            if (tracePath) TraceSteps(bare.match, trace, fight.record);
            bare.match.Start(presenter);
            PlayFrames(bare.match, presenter, pace);
            ASSERT_EQ(bare.match.Phase(), Pvp_FlowPhase::Ended) << fight.record;
            EXPECT_EQ(bare.match.Hash(), fight.hash)
                << fight.record << " after " << bare.match.State().tick << " ticks: " << std::hex << bare.match.Hash();
        }
        // And as the server plays it again, to judge a result.
        const PvpReplayResult replay = ReplayMatch(RulesOf(tuning), setup);
        EXPECT_TRUE(replay.ended) << fight.record;
        EXPECT_EQ(replay.hash, fight.hash) << fight.record;
    }
}

// A match whose three rounds all run to the time limit is judged by the server as the game played it, not cut a step
// short of its end and booked as a loss.
TEST(PvpReplayTest, AMatchOfThreeTimedOutRoundsIsJudgedAsItWasPlayed) {
    const AssetFiles files;
    const auto tuning = FromJsonText<PvpRulesTuning>(files.Read(RulesTuningFile), RulesTuningFile);
    const std::string name = SetupFileOf("fixtures/pvp/mirror.json");
    auto setup = FromJsonText<PvpMatchSetup>(files.Read(name), name);
    // Nobody falls: each round ends on its time, and the health left decides it.
    setup.record.playerSide->loadout->baseHp = 1e30f;
    setup.record.opponentSide->loadout->baseHp = 1e30f;

    PvpBareMatch bare(RulesOf(tuning), setup);
    ScriptedPresenter presenter;
    bare.match.Start(presenter);
    PlayFrames(bare.match, presenter, [](PvpMatch&, int) { return Steps(1); });
    ASSERT_EQ(bare.match.Phase(), Pvp_FlowPhase::Ended);
    const Pvp_MatchComponent& played = bare.match.State();
    ASSERT_EQ(played.roundNumber, 3);
    ASSERT_GT(played.tick, 3 * tuning.arena.roundDuration / tuning.mode.fixedDt);

    const PvpReplayResult replay = ReplayMatch(RulesOf(tuning), setup);
    EXPECT_TRUE(replay.ended);
    EXPECT_EQ(replay.ticks, played.tick);
    EXPECT_EQ(replay.victory, presenter.victory.value_or(false));
    EXPECT_EQ(replay.playerWins, played.playerWins);
    EXPECT_EQ(replay.hash, bare.match.Hash());
}

} // namespace
} // namespace vg
