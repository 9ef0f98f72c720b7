/*
 * Checks what a run reports to analytics by driving a battle and reading the recorded events back
 * from FakeAnalytics by name. The first test goes through the wave and game-end handlers, while
 * the next two call IGameplayAnalytics directly. Events are compared by the order of their
 * parameter names and by a few chosen values. The last two tests turn to frame times: first the
 * reporter that sends perf_wave, then the histogram by itself, with no battle around it.
 */
#include "battle/analytics/FrameHistogram.h"
#include "battle/analytics/PerformanceReportingService.h"
#include "battle/context/IGameplayAnalytics.h"
#include "battle/context/RunHandlers.h"
#include "combat/components/Hero.h"
#include "config/tables/ItemRows.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"
#include "tests/battle/support/BattleFixture.h"
#include "tests/platform/support/PlatformFakes.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

using RunAnalyticsTest = BattleFixture;

// Puts a space after each name, the last one too, which is why the expected lists end in one.
// Comparing the joined text pins the order of the parameters as well as their presence.
std::string NamesOf(const FakeAnalytics::Event& event) {
    std::string names;
    for (const AnalyticsParameter& parameter : event.parameters) names += parameter.name + " ";
    return names;
}

TEST_F(RunAnalyticsTest, ARunLeavesItsStartItsWavesAndItsEndUnderOneId) {
    StartBattle();
    for (const int group : {1, 2}) {
        RunSeconds(1.2f);
        // Completing group 1 names group 2 as the next, so the completion of 2 has a start to
        // report from. Two completions therefore leave a single endwave, the one for wave 2.
        Get<IWaveNotificationHandler>().WaveCompleted(group, group + 1);
    }
    RunSeconds(0.2f);
    Get<IGameEndHandler>().SetResult(GameResult::Lose);
    ASSERT_TRUE(RunUntil([this] { return popups.result.has_value(); }));

    const auto& analytics = Get<FakeAnalytics>();
    const auto start = analytics.Named("startgame").at(0);
    const auto waves = analytics.Named("endwave");
    ASSERT_EQ(waves.size(), 1u) << "the first group of a fresh run has no start on record";
    const auto& wave = waves.back();
    EXPECT_EQ(wave.IntegerOf("wave"), 2);
    const auto end = analytics.Named("endgame").at(0);
    EXPECT_EQ(NamesOf(start), "game_id chapter_type chapter initial_max_hp initial_dmg initial_fr equipment_dmg "
                              "equipment_hp equipment_rarities equipment_levels rune_core rune_phase rune_iron "
                              "rune_primal rune_rarities dd_multiplier difficulty_multipliers ");
    EXPECT_EQ(NamesOf(wave), "game_id chapter_type chapter wave ig_level start_time end_time enemy_ids elite_ids "
                             "elite_loots coins_won kills player_stats percent_hp_left total_damage "
                             "box_magnet_bomb_meat_used ");
    EXPECT_EQ(NamesOf(end), "game_id chapter_type type chapter duration wave ig_level coins_won kills player_stats "
                            "percent_hp_left total_damage rerolls_available rerolls_used revivals_used_rv "
                            "box_magnet_bomb_meat_used ");
    EXPECT_EQ(start.TextOf("rune_rarities"), std::string(12, ','));
    EXPECT_THAT(wave.TextOf("enemy_ids"), testing::StartsWith("enemy_"));
    EXPECT_EQ(end.TextOf("type"), "fail");
    for (const auto& event : {wave, end, analytics.Named("perf_wave").at(0), analytics.Named("perf_endgame").at(0)})
        EXPECT_EQ(event.TextOf("game_id"), start.TextOf("game_id"));
}

TEST_F(RunAnalyticsTest, NeitherAWaveNorTheRunEndIsReportedWithoutTheExperienceToReadItsLevelFrom) {
    StartBattle();
    RunSeconds(1.2f);
    World& world = Get<World>();
    world.Remove<XPLevelsComponent>(Filter<XPLevelsComponent>(world).First());
    world.Commit();
    auto& analytics = Get<IGameplayAnalytics>();
    // The start is logged before the end, so that a missing endwave can't be put down to a start
    // that was never asked for.
    analytics.LogWave(WaveEventType::Start, 5);
    analytics.LogWave(WaveEventType::End, 5);
    analytics.LogGameEnd("fail");
    EXPECT_TRUE(Get<FakeAnalytics>().Named("endwave").empty());
    EXPECT_TRUE(Get<FakeAnalytics>().Named("endgame").empty());
}

// An offered item without an id leaves its place out, and the next keeps its number; a reroll reports the old offer.
TEST_F(RunAnalyticsTest, ALevelUpChoiceNamesTheOfferedItemsByTheirPlaces) {
    StartBattle();
    const Item first{.id = "item_first", .quality = "Rare"};
    const Item blank{.quality = "Common"};
    const Item third{.id = "item_third", .quality = "Epic"};
    const Item* offer[] = {&first, &blank, &third};
    auto& analytics = Get<IGameplayAnalytics>();
    analytics.OnItemsSuggested(offer);
    analytics.OnReroll(false);
    // The second offer ends with the blank item, so item_1 is the one place it names. The reroll
    // has already closed the first offer as a choice of its own, which makes two events in all.
    analytics.OnItemsSuggested(std::span(offer).first(2));
    analytics.OnItemSelected("item_first");
    const auto choices = Get<FakeAnalytics>().Named("item_select_view");
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(NamesOf(choices[0]), "rarity game_id chapter wave ig_level duration item_1 item_3 item_selected ");
    EXPECT_EQ(choices[0].TextOf("item_3"), "item_third");
    EXPECT_EQ(choices[0].TextOf("item_selected"), "reroll");
    EXPECT_EQ(NamesOf(choices[1]), "rarity game_id chapter wave ig_level duration item_1 item_selected ");
}

// The rate is worked out in single precision: 7 frames over 32 ms make 218.74998 frames a second, which is 218.7.
TEST_F(RunAnalyticsTest, AWavesFrameRateIsRoundedFromItsSinglePrecisionValue) {
    StartBattle();
    auto& reporter = Get<PerformanceReportingService>();
    reporter.OnWaveStarted(4);
    // The times given add up to 35.5 ms, but the expected 32 ms counts whole milliseconds of each
    // frame: 4 × 5 + 3 × 4. The exact rate, 218.75, would round to 218.8, so the expected 218.7
    // depends on the single-precision value.
    for (const auto [seconds, count] : {std::pair{0.0055f, 4}, {0.0045f, 3}})
        for (int i = 0; i < count; ++i) reporter.RecordFrame(seconds);
    reporter.OnWaveCompleted(4);
    const auto wave = Get<FakeAnalytics>().Named("perf_wave").back();
    EXPECT_EQ(wave.IntegerOf("frame_count"), 7);
    EXPECT_DOUBLE_EQ(wave.DecimalOf("avg_fps"), 218.7);
}

TEST(FrameHistogram, ReadsPercentilesAndSlowFramesOffItsBuckets) {
    FrameHistogram frames;
    // A hundred frames make the percentiles easy to place: frames 1 to 90 fall in bucket 10, 91 to
    // 96 in bucket 33, and the four of 7 seconds in the last bucket, 99. The count above 33 leaves
    // out bucket 33 itself, so it is 4 and not 10.
    for (const auto [seconds, count] : {std::pair{0.0105f, 90}, {0.0335f, 6}, {7.f, 4}})
        for (int i = 0; i < count; ++i) frames.Record(seconds);
    EXPECT_EQ(frames.CalculatePercentile(0.9f), 10);
    EXPECT_EQ(frames.CalculatePercentile(0.95f), 33);
    EXPECT_EQ(frames.CalculatePercentile(0.99f), 99);
    EXPECT_EQ(frames.CountFramesAbove(33), 4);
}

} // namespace
} // namespace vg
