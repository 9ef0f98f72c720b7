/*
 * Plays a seeded run of three hundred random steps against the whole game: clock jumps, quest
 * progress, three kinds of claims and full restarts. For each kind of claim a set holds the keys
 * that have already paid, and a claim that reports a payment must add a new key, so a second
 * payment for the same period fails the test. The sets live in the test and not in the game, so
 * they outlast a restart and catch a claim that the reloaded records have forgotten. The counts at
 * the end make sure that the run did restart and pay often enough to prove something.
 */
#include "config/tables/QuestRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/time/GameCalendar.h"
#include "data/player/InventoryDataRepo.h"
#include "data/quests/PeriodicQuestRepo.h"
#include "data/quests/QuestsDataRepo.h"
#include "data/quests/SeasonPassDataRepo.h"
#include "quests/rules/DailyRewardsService.h"
#include "quests/rules/PeriodicQuestService.h"
#include "quests/rules/SeasonPassService.h"
#include "tests/app/support/PlayerFixture.h"

#include <random>
#include <set>
#include <tuple>

namespace vg {
namespace {

using QuestRestarts = PlayerFixture;

/// Random claims, days, battles and restarts of the whole game: nothing pays twice, whatever a restart reloads.
TEST_F(QuestRestarts, ARandomRunWithRestartsNeverPaysTwice) {
    SetChapter(12);
    Get<InventoryDataRepo>().AddGems(100000);
    // The fixed seed repeats the same run with one standard library; with another the
    // distributions may draw different numbers from it.
    std::mt19937 random(11);
    auto chance = [&](int percent) { return std::uniform_int_distribution(1, 100)(random) <= percent; };
    auto pick = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
    // Keyed by the quests' last reset and the quest's id, so a quest may pay again after a reset
    // but not before it.
    std::set<std::pair<std::int64_t, std::string>> questsPaid;
    std::set<std::int64_t> daysPaid;
    std::set<std::tuple<std::string, int, int>> stepsPaid;
    int restarts = 0;
    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE(step);
        if (chance(15)) {
            // A jump of up to 30 hours may stay inside one game day or cross one or two day
            // starts.
            host.Clock().Advance(std::uniform_real_distribution(0.0, 30.0)(random) * 3600);
            RunFrames(2);
        }
        if (chance(30)) Get<QuestsDataRepo>().AddValue(ChallengeType::PlayChapter, pick(3));
        if (chance(30)) {
            const auto& quests = Get<SheetDatabaseSo>().database.dailyQuests;
            const auto& quest = quests[static_cast<std::size_t>(pick(static_cast<int>(quests.size())))];
            const bool paid = Get<DailyQuestService>().TryClaim(quest);
            const auto key = std::pair(Get<DailyQuestDataRepo>().GetLastResetTimestamp(), quest.id);
            // The insert runs only after a payment, and its second is false when the key was
            // already there. A refused claim neither fails the test nor marks its key as paid.
            EXPECT_FALSE(paid && !questsPaid.insert(key).second) << quest.id;
        }
        if (chance(20)) {
            const bool paid = Get<DailyRewardsService>().ClaimDailyReward().success;
            const std::int64_t day = GetGameDayStart(host.Clock().UtcNow()).ToUnixSeconds();
            EXPECT_FALSE(paid && !daysPaid.insert(day).second);
        }
        if (chance(30)) {
            SeasonPassService& pass = Get<SeasonPassService>();
            const int steps = static_cast<int>(pass.GetStepsForActiveCycle().size());
            // With no steps, pick would ask for a range from 0 to -1, which the distribution
            // doesn't allow.
            if (steps > 0) {
                pass.AddXp(pick(200));
                const int index = pick(steps);
                const auto tier = static_cast<SeasonPassTier>(pick(2));
                const bool paid = !pass.ClaimTierReward(tier, index).empty();
                const auto key =
                    std::tuple(Get<SeasonPassDataRepo>().GetData().activeSeasonId, static_cast<int>(tier), index);
                EXPECT_FALSE(paid && !stepsPaid.insert(key).second) << index;
            }
        }
        if (chance(6)) {
            // The old game has to go before the next is set up: in the other order the reset would
            // destroy the new one.
            app.reset();
            PlayerFixture::SetUp();
            RunSeconds(3);
            ++restarts;
        }
    }
    // At 6 in 100 over 300 steps, about 18 restarts are expected, so this bound leaves wide room
    // for chance.
    EXPECT_GT(restarts, 5);
    EXPECT_GT(questsPaid.size(), 3u);
    EXPECT_GT(daysPaid.size(), 3u);
    EXPECT_GT(stepsPaid.size(), 3u);
}

} // namespace
} // namespace vg
