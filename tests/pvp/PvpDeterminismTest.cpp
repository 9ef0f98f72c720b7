/*
 * Plays recorded matches under different frame lengths and checks that wins, tick count and hash
 * come out the same. A frame script returns the length of the next frame and may also act on the
 * match; Play runs it to the end and packs the result into an Outcome. In each test of this kind a
 * run with steady frames comes first and serves as the reference for the runs after it. The last
 * test uses no frames: the referee replays the text of each record, and its hash is held against
 * the same table of recorded fights.
 */
#include "base/files/AssetFiles.h"
#include "combat/components/Areas.h"
#include "combat/components/Elements.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Melee.h"
#include "combat/components/Orbitals.h"
#include "combat/components/Stacks.h"
#include "engine/ecs/Filter.h"
#include "pvp/arena/ArenaFightReferee.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/components/Match.h"
#include "tests/pvp/support/PvpFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace vg {
namespace {

/// What a whole match came to.
struct Outcome {
    // Equality covers all four fields, so two runs with the same 2-1 score still differ if one
    // took a single tick more.
    int playerWins = 0;
    int opponentWins = 0;
    int ticks = 0;
    std::uint64_t hash = 0;
    bool operator==(const Outcome&) const = default;
};

// Google Test prints outcomes through this when a comparison fails. The closing std::dec puts the
// stream back, so numbers written after the hash stay decimal.
std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    return out << outcome.playerWins << "-" << outcome.opponentWins << " in " << outcome.ticks << " ticks, hash "
               << std::hex << outcome.hash << std::dec;
}

std::uint64_t HashOf(std::string_view record) {
    for (const RecordedFight& fight : RecordedFights)
        if (fight.record == record) return fight.hash;
    // This marks the test as failed but does not stop it, so a value must still be returned to the
    // caller.
    ADD_FAILURE() << record << " has no recorded hash";
    return 0;
}

class PvpDeterminismTest : public PvpFixture {
protected:
    /// Plays the shipped record with frames from `nextFrame`, which may pause, slow or hold a death.
    Outcome Play(const FrameScript& nextFrame, const std::string& record = "") {
        PvpMatch& played = StartMatch(LoadRecord(record));
        PlayFrames(played, presenter, nextFrame);
        // Checked before the result is read, so that a match cut short does not pass unnoticed as
        // an outcome. The Outcome is a copy and stays valid when a later Play starts another
        // match.
        EXPECT_EQ(played.Phase(), Pvp_FlowPhase::Ended);
        const Pvp_MatchComponent& state = played.State();
        return {state.playerWins, state.opponentWins, state.tick, played.Hash()};
    }
};

TEST_F(PvpDeterminismTest, TheSameRecordGivesTheSameFightAtAnyFrameRate) {
    const Outcome one = Play([](PvpMatch&, int) { return Steps(1); });
    // A score of 2-0 or 2-1 passes; 1-1 fails, even with the right hash.
    EXPECT_TRUE(one.playerWins == 2 || one.opponentWins == 2) << one;
    // Only this run is held against the recorded hash. If this check alone fails, the fight itself
    // has changed; if the ones below fail, the result depends on frame length.
    EXPECT_EQ(one.hash, ShippedFight.hash) << one;

    EXPECT_EQ(Play([](PvpMatch&, int) { return Steps(2); }), one);
    EXPECT_EQ(Play([](PvpMatch&, int) { return Steps(5); }), one);
    // The fixed seed repeats the same uneven frames on each run of the test. The script captures
    // the generator by reference, so it moves on from frame to frame.
    std::mt19937 random(7);
    EXPECT_EQ(Play([&random](PvpMatch&, int) { return std::uniform_real_distribution<float>(0.001f, 0.1f)(random); }),
              one);
}

TEST_F(PvpDeterminismTest, OtherRecordsToo) {
    for (const char* record : {"fixtures/pvp/guns_only.json", "fixtures/pvp/mirror.json"}) {
        const Outcome steady = Play([](PvpMatch&, int) { return Steps(1); }, record);
        EXPECT_EQ(steady.hash, HashOf(record)) << record << ": " << steady;
        // Seeded inside the loop, so a record's frame lengths do not depend on the records played
        // before it.
        std::mt19937 random(11);
        EXPECT_EQ(
            Play([&random](PvpMatch&, int) { return std::uniform_real_distribution<float>(0.001f, 0.1f)(random); },
                 record),
            steady)
            << record;
    }
}

/// How many entities show what a record is there to play, in one step.
template <class... Shown> int Showing(World& world) { return (Filter<Shown>(world).Count() + ...); }

/// How many stacks of the gear's buffs are up, in one step.
int ActiveStacks(World& world) {
    // Sums over fighters and buffs: one with 2 rage stacks and another with 1 rush stack give 3.
    int stacks = 0;
    for (auto [fighter, rage] : Filter<RageComponent>(world)) stacks += rage.activeStacks;
    for (auto [fighter, feral] : Filter<FeralComponent>(world)) stacks += feral.activeStacks;
    for (auto [fighter, endurance] : Filter<EnduranceComponent>(world)) stacks += endurance.activeStacks;
    for (auto [fighter, rush] : Filter<RushComponent>(world)) stacks += rush.activeStacks;
    return stacks;
}

// The records that play each weapon and status beyond the guns, with their hashes step by step.
TEST_F(PvpDeterminismTest, EachArsenalRecordGivesItsFightAtAnyFrameRate) {
    struct Case {
        const char* record;
        int (*showing)(World&);
    };
    for (const Case& c :
         {Case{"fixtures/pvp/melee.json", Showing<MeleeAttackComponent>},
          Case{"fixtures/pvp/burning.json", Showing<BurningComponent>},
          Case{"fixtures/pvp/freezing.json", Showing<FreezingComponent>},
          Case{"fixtures/pvp/shocking.json", Showing<ShockingComponent>},
          Case{"fixtures/pvp/poison.json", Showing<PoisonComponent>},
          Case{"fixtures/pvp/link.json", Showing<Pvp_LinkedComponent>},
          Case{"fixtures/pvp/zones.json", Showing<Pvp_PulseComponent, Pvp_AoeCircleComponent>},
          Case{"fixtures/pvp/grenades.json", Showing<GrenadeBulletComponent>},
          Case{"fixtures/pvp/incinerate.json", Showing<BlazeConeComponent>},
          Case{"fixtures/pvp/shadow.json", Showing<ShadowComponent>},
          Case{"fixtures/pvp/strikes.json", Showing<BulletRainRotComponent>},
          Case{"fixtures/pvp/stacks.json", ActiveStacks},
          Case{"fixtures/pvp/archers.json", Showing<CompanionComponent>},
          Case{"fixtures/pvp/meteors.json", Showing<MeteorStrikeComponent, MeteorStrikeRotComponent>},
          Case{"fixtures/pvp/lightning.json", Showing<LightningStrikeComponent>},
          Case{"fixtures/pvp/orbitals.json", Showing<KatanaOrbitalComponent, ShieldOrbitalDamageComponent>}}) {
        // Adds up over steps, so one entity visible for ten steps counts as 10. Only zero or more
        // matters.
        int shown = 0;
        const Outcome one = Play(
            [&shown, &c](PvpMatch& played, int) {
                // Play creates the match itself, so the frame script is the first place here that
                // can reach it to set the callback. Setting it again on later frames changes
                // nothing.
                played.onStep = [&shown, &c, &played](const PvpMatch&) { shown += c.showing(played.GetWorld()); };
                return Steps(1);
            },
            c.record);
        // Without this, a record in which the weapon or status never appears could still match its
        // hash and prove nothing about it.
        EXPECT_GT(shown, 0) << c.record << " plays what it is for";
        EXPECT_EQ(one.hash, HashOf(c.record)) << c.record << ": " << one;
        EXPECT_EQ(Play([](PvpMatch&, int) { return Steps(2); }, c.record), one) << c.record;
        EXPECT_EQ(Play([](PvpMatch&, int) { return Steps(5); }, c.record), one) << c.record;
        std::mt19937 random(13);
        EXPECT_EQ(
            Play([&random](PvpMatch&, int) { return std::uniform_real_distribution<float>(0.001f, 0.1f)(random); },
                 c.record),
            one)
            << c.record;
    }
}

TEST_F(PvpDeterminismTest, PausesSlowingAndLongDeathsChangeNothing) {
    const Outcome plain = Play([](PvpMatch&, int) { return 1 / 60.f; });

    int paused = 0;
    EXPECT_EQ(Play([&paused](PvpMatch& played, int frame) {
                  // Pauses at most once, as the frame number matches a single time.
                  if (frame == 300 && played.Phase() == Pvp_FlowPhase::Running) played.Pause();
                  // The count rises only on frames that find the match paused, and the 200th
                  // resumes it. Ticks are part of the outcome, so these frames must add none.
                  if (played.Phase() == Pvp_FlowPhase::Paused && ++paused == 200) played.Resume();
                  return 1 / 60.f;
              }),
              plain);
    // If the match was not running at frame 300, the count stays 0 and fails here, instead of the
    // comparison passing without a pause.
    EXPECT_EQ(paused, 200);

    EXPECT_EQ(Play([](PvpMatch& played, int) {
                  played.SetSlowed(true);
                  return 1 / 60.f;
              }),
              plain);

    // Each death holds the round's end for 90 frames, as a slow fall would.
    int heldDeaths = 0;
    EXPECT_EQ(Play([this, &heldDeaths](PvpMatch& played, int) {
                  played.onStep = [this, &heldDeaths](const PvpMatch& step) {
                      // Looks at the match state, not the flow phase. Steps that leave it Running
                      // hold nothing.
                      if (step.State().state == Pvp_MatchState::Running) return;
                      // At 60 frames a second, 90 frames make 1.5 seconds of waiting that must not
                      // reach the tick count or hash.
                      presenter.deathFramesLeft = 90;
                      ++heldDeaths;
                  };
                  return 1 / 60.f;
              }),
              plain);
    EXPECT_GT(heldDeaths, 0);
}

// The game server judges a result by playing its fight again: from each record it comes to the fight that the game
// plays, and so to the same winner.
TEST_F(PvpDeterminismTest, TheServersRefereePlaysEachRecordedFightAsTheGameDoes) {
    const auto referee = scope.Make<ArenaFightReferee>();
    for (const RecordedFight& fight : RecordedFights) {
        const std::optional<PvpReplayResult> judged = referee->Replay(Get<AssetFiles>().Read(fight.record));
        // An assertion that ends the test, because the next line reads through the optional, which
        // must not be empty there.
        ASSERT_TRUE(judged && judged->ended) << fight.record;
        EXPECT_EQ(judged->hash, fight.hash) << fight.record;
    }
}

} // namespace
} // namespace vg
