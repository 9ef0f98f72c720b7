/*
 * Checks the rules that pay quests, achievements, login rewards, the season pass and the seven day
 * challenge, by booting the game's services on a clock that the tests set by hand. QuestRulesTest
 * fills small tables before the boot, so expected numbers can be worked out from its constructor.
 * SeasonPassTest adds a running season, and PaidPeriodsTable puts one sequence of dates through
 * several kinds of periodic pay. A test moves the clock or a counter, lets frames run, then claims
 * through a service and reads the result from it or from the shared data repos. Game days and
 * weeks turn at 16:00, which is why many dates lie near that hour.
 */
#include "config/remote/RemoteConfig.h"
#include "config/tables/QuestRows.h"
#include "config/tables/RewardRows.h"
#include "core/messages/TimeMessages.h"
#include "core/messages/TrackingMessages.h"
#include "core/time/GameCalendar.h"
#include "core/time/ITimestampProvider.h"
#include "data/events/LiveopsDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/quests/DailyRewardsDataRepo.h"
#include "data/quests/PeriodicQuestRepo.h"
#include "data/quests/QuestsDataRepo.h"
#include "data/quests/SeasonPassDataRepo.h"
#include "data/quests/SevenDayChallengeDataRepo.h"
#include "platform/SegmentationService.h"
#include "quests/InstallQuests.h"
#include "quests/rules/AchievementsService.h"
#include "quests/rules/DailyRewardsService.h"
#include "quests/rules/PeriodicQuestService.h"
#include "quests/rules/SeasonPassPurchaseService.h"
#include "quests/rules/SeasonPassService.h"
#include "quests/rules/SevenDayChallengeService.h"
#include "quests/screens/ChallengeTextUtil.h"
#include "quests/screens/MissionNotificationService.h"
#include "quests/screens/QuestBadges.h"
#include "quests/screens/QuestCardList.h"
#include "shop/InstallShop.h"
#include "shop/store/IapService.h"
#include "tests/meta/support/MetaFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <set>
#include <tuple>

namespace vg {
namespace {

/// Monday, 5 January 2026.
const DateTime Monday(2026, 1, 5);

class QuestRulesTest : public MetaFixture {
protected:
    // Only registers services and fills tables. Booting is left to the tests and the derived
    // fixtures, so that they can still change rows, remote settings or the clock beforehand.
    QuestRulesTest() {
        scope.Add<SegmentationService>();
        InstallShop(scope);
        InstallQuests(scope);
        // Makes the purchase service available as an IPurchaseListener too. The test that buys a
        // pass between seasons relies on this for its delivery.
        scope.Registered<SeasonPassPurchaseService>().As<IPurchaseListener>();
        SheetDatabase& tables = Tables();
        // Together the two quests give 25 ribbons, just what the last milestone asks. The second
        // alone gives 15, which passes 10 but not 25.
        tables.dailyQuests = {Daily(ChallengeType::Login, 1, 10), Daily(ChallengeType::PlayChapter, 2, 15)};
        // Two rows share the requirement of 10 ribbons and form one chest, so a single claim of 10
        // pays both the gems and the coins.
        tables.dailyQuestMilestones = {{{10, "gem", 5}}, {{10, "coin", 100}}, {{25, "gem", 20}}};
        tables.weeklyQuests = {Weekly(ChallengeType::PlayChapter, 3, 30)};
        // The rows stand as tiers 3, 1, 2. Getting the target of 100 first from the service
        // therefore shows that it orders them by tier.
        tables.achievements = {Achievement(3, 1000), Achievement(1, 100), Achievement(2, 250)};
        tables.dailyRewards = {{1, "gem", 10}, {2, "coin", 100}, {7, "gem", 70}};
        tables.visitedDayRewards.clear();
        // Gives 30 chests, at the even counts from 2 to 60. The cycle is thus 60 days long, and an
        // odd count has no chest.
        for (int days = 2; days <= 60; days += 2) tables.visitedDayRewards.push_back({days, "coin", days});
        tables.InitializeNonSerializedFields();
    }

    static DailyQuestConfig Daily(ChallengeType type, int target, int ribbons) {
        return {{.type = type, .target = target, .rewardAmount = ribbons}};
    }
    static WeeklyQuestConfig Weekly(ChallengeType type, int target, int ribbons) {
        return {{.type = type, .target = target, .rewardAmount = ribbons}};
    }
    static AchievementConfig Achievement(int tier, int target) {
        return {.type = ChallengeType::Kills, .tier = tier, .target = target, .rewardType = "gem", .rewardAmount = 5};
    }

    /// The trusted time comes a moment after the start.
    void BootAt(DateTime utcNow) {
        // The clock is set before the boot, so that the first reset already falls into the period
        // of this date.
        host.Clock().SetUtcNow(utcNow);
        Boot();
        RunSeconds(3);
    }
    void Elapse(double hours) {
        // The clock advances in seconds, hence the 3600. The two frames after the jump let the
        // services notice that a day or week has turned.
        host.Clock().Advance(hours * 3600);
        RunFrames(2);
    }
    // Raises a running total that no reset lowers. Quests measure their progress as the growth of
    // this total since the snapshot of their period.
    void Play(int battles) { Get<QuestsDataRepo>().AddValue(ChallengeType::PlayChapter, battles); }
    const PeriodicQuestConfig& DailyQuest(std::size_t row) { return Tables().dailyQuests[row]; }

    DailyQuestService& Daily() { return Get<DailyQuestService>(); }
    WeeklyQuestService& Weekly() { return Get<WeeklyQuestService>(); }
};

TEST_F(QuestRulesTest, APeriodCountsFromItsResetAndPaysEachQuestOnce) {
    host.Clock().SetUtcNow(Monday.AddHours(17));
    Boot();
    Play(5); // before the first reset, which comes with the trusted time: not today's
    EXPECT_FALSE(Daily().TryClaim(DailyQuest(0))) << "nothing pays before the period has begun on a trusted time";
    EXPECT_EQ(Daily().GetClaimableCount(), 0);
    RunSeconds(3);
    EXPECT_EQ(Daily().GetState(DailyQuest(0)), ClaimState::Claimable);
    // The five battles would have met the target of 2. Locked shows that the snapshot was taken
    // after them.
    EXPECT_EQ(Daily().GetState(DailyQuest(1)), ClaimState::Locked);

    Play(2);
    ASSERT_TRUE(Daily().TryClaim(DailyQuest(1)));
    EXPECT_FALSE(Daily().TryClaim(DailyQuest(1)));
    EXPECT_EQ(Daily().GetCurrentRibbons(), 15);
    EXPECT_EQ(Daily().GetMilestoneState(10), ClaimState::Claimable);
    // 15 ribbons pass the requirement of 10 but not that of 25. The two items are the two table
    // rows for 10.
    const auto chest = Daily().TryClaimMilestone(10);
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->size(), 2u);
    EXPECT_FALSE(Daily().TryClaimMilestone(10));
    EXPECT_FALSE(Daily().TryClaimMilestone(25));

    Elapse(22.9); // 15:54 on Tuesday: still Monday's game day
    EXPECT_EQ(Daily().GetState(DailyQuest(1)), ClaimState::Claimed);
    // Now it is 16:06, past the turn of the day. A new snapshot brings the chapter quest back to
    // no progress, and the ribbons start again from zero.
    Elapse(0.2);
    EXPECT_EQ(Daily().GetState(DailyQuest(1)), ClaimState::Locked);
    EXPECT_EQ(Daily().GetCurrentRibbons(), 0);
    // The week began at Monday 16:00 and runs on, with its own snapshot.
    EXPECT_EQ(Weekly().GetWeeklyProgress(ChallengeType::PlayChapter), 2);
}

TEST_F(QuestRulesTest, AWeekStartsOnMondayAtFour) {
    // The pairs overlap at Sunday 20:00, so together they tie Monday 16:00 to 15:59 on the next
    // Monday as one week.
    const std::pair<DateTime, DateTime> sameWeek[] = {
        {Monday.AddHours(16), Monday.AddDays(6).AddHours(20)},
        {Monday.AddDays(6).AddHours(20), Monday.AddDays(7).AddHours(15.99)},
    };
    for (const auto& [a, b] : sameWeek) EXPECT_EQ(GetGameWeekStart(a), GetGameWeekStart(b));
    // The first moment of a week is its own start: 16:00 sharp belongs to the new week, not to the
    // old one.
    EXPECT_EQ(GetGameWeekStart(Monday.AddDays(7).AddHours(16)), Monday.AddDays(7).AddHours(16));
}

TEST_F(QuestRulesTest, AchievementTiersComeInOrderAndEachPaysOnce) {
    BootAt(Monday.AddHours(17));
    auto& achievements = Get<AchievementsService>();
    // 500 kills pass the targets of 100 and 250 but not 1000, hence two claimable tiers out of
    // three.
    Get<QuestsDataRepo>().AddValue(ChallengeType::Kills, 500);
    const auto tiers = achievements.GetAchievementsForType(ChallengeType::Kills);
    ASSERT_EQ(tiers.size(), 3u);
    EXPECT_EQ(tiers[0]->target, 100);
    EXPECT_EQ(achievements.GetClaimableCount(), 2);
    // Read before the claims, so that the final check covers all three attempts: one pays its 5
    // gems, the repeated one and the unreached one add nothing.
    const std::int64_t gems = Get<InventoryDataRepo>().GetData().gems;
    EXPECT_TRUE(achievements.TryClaim(*tiers[0]));
    EXPECT_FALSE(achievements.TryClaim(*tiers[0]));
    EXPECT_FALSE(achievements.TryClaim(*tiers[2]));
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().gems, gems + 5);
}

TEST_F(QuestRulesTest, TheLoginCalendarTakesOneClaimEachGameDay) {
    // 15.98 hours is 15:58:48, so the boot's few seconds still leave the first claim in the game
    // day that ends at 16:00.
    BootAt(Monday.AddHours(15.98));
    auto& rewards = Get<DailyRewardsService>();
    const DailyRewardClaim first = rewards.ClaimDailyReward();
    ASSERT_TRUE(first.success);
    EXPECT_EQ(first.value, (std::vector<RewardItem>{{"gem", 10}}));
    EXPECT_EQ(rewards.ClaimDailyReward().error, DailyRewardError::AlreadyClaimedToday);
    Elapse(0.05); // 16:01: a new game day
    EXPECT_TRUE(rewards.ClaimDailyReward().success);
    // The reward day is the one to claim next: after the claims of days 1 and 2 it stands at 3.
    EXPECT_EQ(rewards.GetCurrentRewardDay(), 3);
    // Each login claim also counted a visited day. Two days reach the chest at 2 but not the one
    // at 4, and the chest at 2 pays only once.
    EXPECT_EQ(rewards.ClaimVisitedDaysReward(4).error, DailyRewardError::NotEnoughVisitedDays);
    EXPECT_TRUE(rewards.ClaimVisitedDaysReward(2).success);
    EXPECT_EQ(rewards.ClaimVisitedDaysReward(2).error, DailyRewardError::AlreadyClaimed);
}

TEST_F(QuestRulesTest, TheLoginCalendarStoresNothingBeforeItsTablesHaveCome) {
    BootAt(Monday.AddHours(17));
    // Built by hand on the same repo and clock as the booted service, but never handed any tables.
    // Whatever it stored by mistake would show up in the shared data.
    DailyRewardsService early({Get<DailyRewardsDataRepo>(), Get<ITimestampProvider>()});
    EXPECT_FALSE(early.ClaimDailyReward().success);
    EXPECT_EQ(early.ClaimVisitedDaysReward(2).error, DailyRewardError::NotEnoughVisitedDays);
    // The untouched state is reward day 1, no visited days and no claim time. A failed claim that
    // moved any of these would cost the player the day's reward.
    const DailyRewardsData& data = Get<DailyRewardsDataRepo>().GetData();
    EXPECT_EQ(std::tuple(data.currentRewardDay, data.totalVisitedDays, data.lastClaimTimestamp), std::tuple(1, 0, 0));
    // The day is still to be claimed, with its reward, once they have.
    EXPECT_EQ(Get<DailyRewardsService>().ClaimDailyReward().value, (std::vector<RewardItem>{{"gem", 10}}));
}

TEST_F(QuestRulesTest, VisitedDayChestsRepeatAndShowTheOldestOpenBlock) {
    BootAt(Monday.AddHours(17));
    auto& rewards = Get<DailyRewardsService>();
    EXPECT_EQ(rewards.GetRewardCycleLength(), 60);
    // The cycle counts from 1 to 60, not from 0 to 59: 62 falls on 2, while 120 falls on 60 and
    // not on 0.
    EXPECT_EQ(rewards.GetCycledVisitedDays(62), 2);
    EXPECT_EQ(rewards.GetCycledVisitedDays(120), 60);
    // A reference into the repo, so the values written below are what the service reads next,
    // without going through any claim.
    auto& data = Get<DailyRewardsDataRepo>().GetData();
    data.totalVisitedDays = 13;
    for (const int days : {2, 4, 6, 8, 10}) data.claimedVisitedDays.insert(days);
    // All chests up to 10 are claimed, so the block after 10 is shown. 13 visited days are 3 of
    // its 10, which gives 0.3, and its first chest is at 12.
    EXPECT_EQ(rewards.GetCurrentDecadeStart(), 10);
    EXPECT_FLOAT_EQ(rewards.GetDecadeProgress(), 0.3f);
    EXPECT_EQ(rewards.GetCurrentDecadeMilestones().front().visitedDays, 12);
    data.claimedVisitedDays = {};
    // With the chest at 4 still unclaimed, the view falls back to the first block. 13 days lie
    // past its end at 10, so the progress stops at 1.
    data.claimedVisitedDays.insert(2);
    EXPECT_EQ(rewards.GetCurrentDecadeStart(), 0);
    EXPECT_FLOAT_EQ(rewards.GetDecadeProgress(), 1);

    // A chest past the table's last pays the rows of its place in the cycle, and is kept under its own count.
    data.totalVisitedDays = 62;
    ASSERT_TRUE(rewards.ClaimVisitedDaysReward(62).success);
    ASSERT_TRUE(rewards.ClaimVisitedDaysReward(4).success);
    // The order is that of claiming, not of size. 2 and 62 share a table row but are separate
    // entries, so having claimed one doesn't block the other.
    EXPECT_EQ(rewards.GetClaimedVisitedDays(), (std::vector<int>{2, 62, 4}));
    EXPECT_EQ(rewards.GetAllVisitedDaysRewards().size(), 30);
    // 62 visited days would be enough for 61. It is refused because its place in the cycle, 1, has
    // no row.
    EXPECT_EQ(rewards.ClaimVisitedDaysReward(61).error, DailyRewardError::InvalidVisitedDays);
}

class SeasonPassTest : public QuestRulesTest {
protected:
    // The settings are written before the boot, and the season starts only after it. Each season
    // pass test therefore begins with a running season.
    SeasonPassTest() {
        // The attachment name must equal the one that StartSeason passes, as it ties the season to
        // this feature. The overflow steps hold one entry of 0 XP, which the service has to drop.
        SeasonPassFeatureConfig feature{.attachmentName = "s",
                                        .overflowSteps = {{100, {{"gem", 1}}}, {200, {{"gem", 2}}}, {0, {}}}};
        // The requirements are totals from the season's start, not the length of each step: going
        // from 250 to 500 takes 250 more XP. No Legendary rewards are given.
        for (const int xp : {100, 250, 500})
            feature.steps.push_back({.xpRequired = xp, .freeRewards = {{"coin", xp}}, .epicRewards = {{"gem", xp}}});
        Get<SeasonPassRemoteConfig>().features = {feature};
        BootAt(Monday.AddHours(17));
        StartSeason("season_pass_1");
    }
    // Plays the part of the live event system by reporting the change to Active. The same id
    // resumes a season with its XP kept, while a new id clears the XP and the bought tiers.
    void StartSeason(std::string seasonId) {
        Pass().OnStateChanged(
            LiveOpState::None, LiveOpState::Active,
            {.liveOpsType = "season_pass", .liveopsId = seasonId, .seasonId = seasonId, .attachmentName = "s"});
    }

    SeasonPassService& Pass() { return Get<SeasonPassService>(); }
};

TEST_F(SeasonPassTest, UnlockNowCostsTwoGemsAnXpAndOnlyWhileTheSeasonRuns) {
    // 260 XP is past 100 and 250, so 240 are missing to 500. At two gems each that costs 480, and
    // two finished steps make it level 3.
    Pass().AddXp(260);
    EXPECT_EQ(Pass().GetXpToNextMilestone(), 240);
    EXPECT_EQ(Pass().GetUnlockNowCost(), 480);
    EXPECT_EQ(Pass().GetBadgeDisplayData().CurrentLevel, 3);
    Get<InventoryDataRepo>().AddGems(1000);
    const std::int64_t gems = Get<InventoryDataRepo>().GetData().gems;
    // The caller names the price it has shown. 478 is not the current cost, so nothing is bought
    // although there are gems enough.
    EXPECT_FALSE(Pass().ExecuteUnlockNow(478));

    // Out of the Active state even the right price is refused. The gem check below covers this
    // refusal and the one before it.
    Pass().OnStateChanged(LiveOpState::Active, LiveOpState::PendingComplete, Get<LiveopsDataRepo>().GetCycleState("x"));
    EXPECT_FALSE(Pass().ExecuteUnlockNow(480));
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().gems, gems);

    // Resuming under the same id keeps the 260 XP, so the price is still 480 and the purchase ends
    // exactly at 500.
    StartSeason("season_pass_1");
    EXPECT_TRUE(Pass().ExecuteUnlockNow(480));
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().gems, gems - 480);
    EXPECT_EQ(Get<SeasonPassDataRepo>().GetData().currentXp, 500);
}

TEST_F(SeasonPassTest, OverflowChestsFillAfterTheLastStepAndPayInTurn) {
    // 850 is 350 past the last step at 500. The chests of 100 and 200 take 300 of that, and 50
    // remain towards the next chest of 100.
    Pass().AddXp(850);
    const OverflowState overflow = Pass().GetOverflowState();
    EXPECT_EQ(overflow.CompletedCycles, 2); // the step of 0 XP was dropped
    EXPECT_EQ(overflow.CurrentXp, 50);
    EXPECT_EQ(overflow.RequiredXp, 100);
    // Three steps, two finished chests and the one in progress: 3 + 2 + 1.
    EXPECT_EQ(Pass().GetBadgeDisplayData().CurrentLevel, 6);
    // One call pays all chests that are finished and unclaimed, here one reward from each of the
    // two.
    EXPECT_EQ(Pass().ClaimOverflow().size(), 2u);
    EXPECT_FALSE(Pass().CanClaimOverflow());
    // Fills the remaining 50 of 100. The claim before must have marked two chests only, or this
    // third one could not be claimed.
    Pass().AddXp(50);
    EXPECT_TRUE(Pass().CanClaimOverflow());
}

TEST_F(SeasonPassTest, TheBadgeCountsTheChestsFromTheHighestStepAsTheChestsDo) {
    // A table whose last step is not its highest: the chests start at 600.
    Get<SeasonPassRemoteConfig>().features[0].steps[1].xpRequired = 600;
    // The changed settings are handed over again, since the service took its steps from them when
    // the configuration last completed.
    Pass().OnConfigCompleted(Tables(), Get<RemoteConfig>());
    Pass().AddXp(850);
    // 850 is 250 past 600: one chest of 100 is done and 150 of the next 200 are earned. That chest
    // runs from 700 to 900.
    const OverflowState overflow = Pass().GetOverflowState();
    EXPECT_EQ(overflow.CompletedCycles, 1);
    const SeasonPassBadgeDisplayData badge = Pass().GetBadgeDisplayData();
    EXPECT_EQ(badge.CurrentLevel, 3 + 1 + overflow.CompletedCycles);
    EXPECT_EQ(std::pair(badge.StepStartXp, badge.StepEndXp), std::pair(700, 900));
}

TEST_F(SeasonPassTest, AStoredXpAtTheTopOfAnIntCountsItsChestsInOneGo) {
    Get<SeasonPassDataRepo>().GetData().currentXp = std::numeric_limits<int>::max();
    // 2147483647 - 500 is 7158277 rounds of 300, and 47 more.
    const OverflowState overflow = Pass().GetOverflowState();
    EXPECT_EQ(overflow.CompletedCycles, 2 * 7'158'277);
    EXPECT_EQ(std::pair(overflow.CurrentXp, overflow.RequiredXp), std::pair(47, 100));
    // The open chest starts 47 below the largest int and would end 53 above it, so its end is held
    // at the largest int instead of wrapping to a negative number.
    const SeasonPassBadgeDisplayData badge = Pass().GetBadgeDisplayData();
    EXPECT_EQ(badge.CurrentLevel, 4 + 2 * 7'158'277);
    EXPECT_EQ(std::pair(badge.StepStartXp, badge.StepEndXp),
              std::pair(std::numeric_limits<int>::max() - 47, std::numeric_limits<int>::max()));
}

TEST_F(SeasonPassTest, ItsBadgeCountsStepsThatReachTheEndsOfAnInt) {
    // Steps that no checked settings hold, as shipped values could: the badge measures them apart in a wider type.
    auto& steps = Get<SeasonPassRemoteConfig>().features[0].steps;
    steps[0].xpRequired = std::numeric_limits<int>::min();
    steps[2].xpRequired = std::numeric_limits<int>::max();
    Pass().OnConfigCompleted(Tables(), Get<RemoteConfig>());
    // With 0 XP the first step is already passed, and the badge shows the stretch up to 250. 0
    // minus the smallest int is 2147483648, one more than an int holds, and the length adds 250 to
    // that.
    const SeasonPassBadgeDisplayData badge = Pass().GetBadgeDisplayData();
    EXPECT_EQ(std::pair(badge.StepStartXp, badge.StepEndXp), std::pair(std::numeric_limits<int>::min(), 250));
    EXPECT_EQ(badge.EarnedInStep(), 2'147'483'648);
    EXPECT_EQ(badge.StepLength(), 2'147'483'898);
}

TEST_F(SeasonPassTest, ATrackWithNothingOnAStepNeverHoldsTheSeasonOpen) {
    Get<SeasonPassDataRepo>().PurchaseTier(SeasonPassTier::Legendary); // whose steps hold nothing
    // Reaches the steps at 100 and 250. Only the free track has something to pay there, hence the
    // two rewards claimed below.
    Pass().AddXp(300);
    EXPECT_TRUE(Pass().HasUnclaimedEarnedRewards());
    EXPECT_EQ(Pass().ClaimAllAccessible().size(), 2u);
    EXPECT_FALSE(Pass().HasUnclaimedEarnedRewards());
    // Holding Legendary must not count as rewards still waiting, or the season could never finish
    // for its owner.
    EXPECT_TRUE(Pass().ShouldComplete());

    StartSeason("season_pass_2");
    EXPECT_EQ(Get<SeasonPassDataRepo>().GetData().currentXp, 0);
    EXPECT_FALSE(Get<SeasonPassDataRepo>().HasTier(SeasonPassTier::Legendary));
}

TEST_F(SeasonPassTest, APassBoughtBetweenSeasonsOpensInTheNextOnce) {
    // Takes the season out of its active state, so the purchase below finds no season to open the
    // pass in.
    Pass().OnStateChanged(LiveOpState::Active, LiveOpState::PendingComplete, {});
    const auto purchase = Get<IapService>().Purchase(std::string(SeasonPassPurchaseService::EpicPassSku));
    RunSeconds(0.5f);
    TapOn("LocalStore/button1");
    RunSeconds(2);
    // The store's part is over here, while the delivery still waits. The two are tracked apart, so
    // a finished purchase doesn't mean that the pass is open.
    ASSERT_FALSE(purchase.IsPending());
    EXPECT_TRUE(Get<IapService>().HasPendingDeliveries());
    EXPECT_FALSE(Get<SeasonPassDataRepo>().HasTier(SeasonPassTier::Epic));

    // The start of a season is what takes up the waiting delivery. It has to happen after the old
    // tiers are cleared, or the new pass would be lost with them.
    StartSeason("season_pass_2");
    EXPECT_TRUE(Get<SeasonPassDataRepo>().HasTier(SeasonPassTier::Epic));
    EXPECT_FALSE(Get<IapService>().HasPendingDeliveries());
    // A delivery that was kept would open the pass a second time here.
    StartSeason("season_pass_3");
    EXPECT_FALSE(Get<SeasonPassDataRepo>().HasTier(SeasonPassTier::Epic));
}

/// Random claims, time and battles: nothing pays twice, and gems go only for experience.
TEST_F(SeasonPassTest, ARandomRunNeverPaysTwice) {
    // The seed is fixed, so a failing run can be repeated with the same steps.
    std::mt19937 random(7);
    auto chance = [&](int percent) { return std::uniform_int_distribution(1, 100)(random) <= percent; };
    auto pick = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
    // Each set holds the keys of what has been paid. A key that is already there when something
    // pays means a second payment.
    std::set<std::pair<std::int64_t, std::string>> questsPaid;
    std::set<std::int64_t> daysPaid;
    std::set<std::pair<int, int>> stepsPaid;
    auto& inventory = Get<InventoryDataRepo>();
    inventory.AddGems(100000);
    for (int step = 0; step < 400; ++step) {
        if (chance(20)) Elapse(std::uniform_real_distribution(0.0, 30.0)(random));
        if (chance(30)) Play(pick(3));
        if (chance(30)) {
            const auto& quest = DailyQuest(static_cast<std::size_t>(pick(2)));
            const bool paid = Daily().TryClaim(quest);
            // The reset time is read after the claim and tells one period from another, so the
            // same quest may pay again on a later day.
            const auto key = std::pair(Get<DailyQuestDataRepo>().GetLastResetTimestamp(), quest.id);
            // The key is inserted only if something paid, since the right side of && is skipped
            // otherwise. The check fails only when the insert finds the key present.
            EXPECT_FALSE(paid && !questsPaid.insert(key).second) << quest.id;
        }
        if (chance(20)) {
            const bool paid = Get<DailyRewardsService>().ClaimDailyReward().success;
            const std::int64_t day = GetGameDayStart(host.Clock().UtcNow()).ToUnixSeconds();
            EXPECT_FALSE(paid && !daysPaid.insert(day).second);
        }
        if (chance(20)) {
            const int index = pick(3);
            const auto tier = static_cast<SeasonPassTier>(pick(2));
            // The key has no date, unlike the two above: the season stays the same through the
            // run, so a step of a tier may pay once in all 400 rounds.
            const bool paid = !Pass().ClaimTierReward(tier, index).empty();
            EXPECT_FALSE(paid && !stepsPaid.insert({static_cast<int>(tier), index}).second);
        }
        if (chance(10)) {
            const std::int64_t gems = inventory.GetData().gems;
            const int xp = Get<SeasonPassDataRepo>().GetData().currentXp;
            // Gems, XP and the missing XP are read just before the unlock, because a success
            // changes all three and the other claims may add gems in between.
            const int need = Pass().GetXpToNextMilestone();
            if (Pass().ExecuteUnlockNow(Pass().GetUnlockNowCost())) {
                EXPECT_EQ(inventory.GetData().gems, gems - 2 * need);
                EXPECT_EQ(Get<SeasonPassDataRepo>().GetData().currentXp, xp + need);
            } else {
                EXPECT_EQ(inventory.GetData().gems, gems);
            }
        }
    }
    // A run in which nothing ever paid would pass the checks above without testing anything.
    EXPECT_FALSE(questsPaid.empty());
    EXPECT_FALSE(daysPaid.empty());
}

/// The game's time as the calendar says, which the test turns ahead and back as a walk of the clock would.
struct WalkedTime final : ITimestampProvider {
    struct Deps {
        IDeviceClock& device;
    } deps;
    explicit WalkedTime(Deps given) : deps(given) {}

    // Reads the device clock at each call, so a date set by the test is the game's time at once,
    // also when it lies in the past.
    DateTime GetUtcNow() override { return deps.device.UtcNow(); }
    std::optional<DateTime> TryGetUtcNow() override { return GetUtcNow(); }
};

// PeriodicPay points to members of this class, and the class takes PeriodicPay as its parameter,
// so one of them has to be declared ahead.
class PaidPeriodsTable;

/// What pays once a game day or week, and how the test takes it.
struct PeriodicPay {
    std::string_view name;
    int periodDays = 1;
    bool (PaidPeriodsTable::*take)();
};
// GoogleTest finds this by argument lookup and prints the name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const PeriodicPay& pay, std::ostream* out) { *out << pay.name; }

// The ways to take a pay are public because the table PeriodicPays takes their addresses from
// outside the class.
class PaidPeriodsTable : public QuestRulesTest, public testing::WithParamInterface<PeriodicPay> {
public:
    // Each is true when something paid.
    bool ClaimDailyQuest() { return Daily().TryClaim(DailyQuest(0)); }
    bool ClaimWeeklyQuest() {
        // The weekly quest asks for 3 chapters since the week's snapshot. Playing them first
        // leaves an already paid week as the reason for a refusal.
        Play(3);
        return Weekly().TryClaim(Tables().weeklyQuests[0]);
    }
    /// The login of the game day is counted at the frames before this.
    bool CountLogin() {
        const std::int64_t logins = Get<QuestsDataRepo>().GetValue(ChallengeType::Login);
        // Stores the new total and compares the old one with it: true if a login was counted since
        // the last call. From 0, a first login gives 0 < 1.
        return std::exchange(_logins, logins) < logins;
    }

protected:
    // Must come before the boot, so that the services started by it get their time from here.
    PaidPeriodsTable() { scope.Add<WalkedTime>().As<ITimestampProvider>(); }

    bool Take() { return (this->*GetParam().take)(); }
    bool TakeAt(DateTime utcNow, bool wentBack = false) {
        host.Clock().SetUtcNow(utcNow);
        // The event goes out after the clock is set and before the frames run, so that the
        // services know of the step back when they next look at the time.
        if (wentBack) Get<Router>().Publish(GameTimeWentBackEvent{});
        RunFrames(2);
        return Take();
    }

private:
    std::int64_t _logins = 0;
};

// A period paid on a time ahead, which the game's time then goes back from: the period that it goes back into counts
// as paid, the one between pays, the one paid ahead pays nothing again when it comes, and the next pays.
TEST_P(PaidPeriodsTable, APeriodPaidAheadPaysNothingWhenItComesAndThoseBetweenPay) {
    // 18:00 is two hours past the turn, so an hour more stays in the same period. For the daily
    // quests the visits fall on Monday, Wednesday, Monday, Tuesday, Wednesday and Thursday; for
    // the weekly ones the same pattern runs in weeks.
    const DateTime start = Monday.AddHours(18);
    const int days = GetParam().periodDays;
    BootAt(start);
    EXPECT_TRUE(Take());
    EXPECT_TRUE(TakeAt(start.AddDays(2 * days)));
    EXPECT_FALSE(TakeAt(start.AddHours(1), true));
    EXPECT_TRUE(TakeAt(start.AddDays(days)));
    EXPECT_FALSE(TakeAt(start.AddDays(2 * days).AddHours(1)));
    EXPECT_TRUE(TakeAt(start.AddDays(3 * days)));
}

const PeriodicPay PeriodicPays[] = {
    {"DailyQuests", 1, &PaidPeriodsTable::ClaimDailyQuest},
    {"WeeklyQuests", 7, &PaidPeriodsTable::ClaimWeeklyQuest},
    {"LoginDays", 1, &PaidPeriodsTable::CountLogin},
};

// The suite has no prefix, and the cases are called by their names, such as DailyQuests.
// GoogleTest needs these to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, PaidPeriodsTable, testing::ValuesIn(PeriodicPays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestRulesTest, TheSevenDayChallengeCountsDaysFromItsOwnStart) {
    Tables().challenges = {
        {.id = "kills", .day = 1, .type = ChallengeType::Kills, .target = 10, .ribbons = 5, .gems = 7}};
    // Both rows begin with 1, the number that TryClaimMilestone is given. The lower requirement,
    // 30 ribbons, is enough for the claim below.
    Tables().challengeMilestones = {{1, 30, "gem", 1}, {1, 50, "coin", 2}};
    BootAt(Monday.AddHours(10));
    auto& challenge = Get<SevenDayChallengeService>();
    auto& repo = Get<SevenDayChallengeDataRepo>();
    repo.RecordStartDate(Monday.AddHours(10));
    // Days are counted in spans of 24 hours from the recorded 10:00, so the turn at 16:00 plays no
    // part. The count stops at 7, and after seven full days no time remains.
    EXPECT_EQ(repo.GetLoginDays(Monday.AddDays(1).AddHours(9.99)), 1);
    EXPECT_EQ(repo.GetLoginDays(Monday.AddDays(1).AddHours(10)), 2);
    EXPECT_EQ(repo.GetLoginDays(Monday.AddDays(9)), 7);
    EXPECT_EQ(repo.GetTimeRemaining(Monday.AddDays(7).AddHours(10)), TimeSpan());

    // The kills come as the message that the game publishes, not by a direct write, so the
    // counting behind it is tested too. 12 is above the target of 10.
    Get<Router>().Publish(EnemyKillsFlushedCommand{12});
    const ChallengeConfig& row = Tables().challenges.front();
    const auto paid = challenge.TryClaimChallenge(row);
    ASSERT_TRUE(paid);
    // The two items are the row's 5 ribbons and 7 gems.
    EXPECT_EQ(paid->size(), 2u);
    EXPECT_FALSE(challenge.TryClaimChallenge(row));
    EXPECT_EQ(challenge.GetCurrentRibbons(), 5);
    EXPECT_FALSE(challenge.TryClaimMilestone(1));
    // Lifts the 5 ribbons to exactly 30, so meeting the requirement is enough.
    repo.AddRibbons(25);
    EXPECT_TRUE(challenge.TryClaimMilestone(1));
    EXPECT_FALSE(challenge.TryClaimMilestone(1));
}

} // namespace
// The missions' badge asks the missions whether they have the time, and they wait for their tables too.
TEST_F(QuestRulesTest, TheMissionsBadgeOpensOnceTheMissionsHaveTheirTablesAndTheTime) {
    // Starts the scope without Boot(), so that the time arrives but the missions are not yet
    // handed their tables.
    scope.Start();
    RunSeconds(3);
    ITimestampProvider& clock = Get<ITimestampProvider>();
    // Makes sure that the clock has its time, so that the closed badge below can only be waiting
    // for the tables.
    ASSERT_TRUE(clock.TryGetUtcNow());
    const ILobbyBadge& badge = Get<MissionBadge>();
    EXPECT_FALSE(badge.HasTrustedTime(clock));
    Get<MissionNotificationService>().OnConfigCompleted(Tables(), Get<RemoteConfig>());
    EXPECT_TRUE(badge.HasTrustedTime(clock));
}

// The ribbon bar goes from one chest's place to the next as the ribbons climb between their thresholds, and is full
// once the eighth is reached, however many chests follow.
TEST(ChallengeRibbonBar, FillsBetweenTheChestsPlacesAndIsFullPastTheEighth) {
    const std::vector<int> three = {10, 20, 30};
    const std::vector<int> nine = {1, 2, 3, 4, 5, 6, 7, 8, 100};
    // The vectors are held by reference, so rows can share them. The temporary made from {} in the
    // last row is bound in aggregate initialization and so lives as long as the array.
    const struct {
        int ribbons;
        const std::vector<int>& thresholds;
        float fill;
    } cases[] = {
        {15, three, 0.158f + 0.5f * (0.276f - 0.158f)},
        {0, three, 0},
        {10, three, 0.158f},
        {29, three, 0.395f - 0.0119f},
        {30, three, 1},
        {8, nine, 1},
        {7, nine, 0.868f},
        {5, {}, 0},
    };
    // 15 lies halfway from 10 to 20 and so halfway between the places 0.158 and 0.276. 29 is one
    // tenth short of the third place at 0.395, yet 30 gives 1, since reaching the last chest fills
    // the bar.
    for (const auto& [ribbons, thresholds, fill] : cases)
        EXPECT_NEAR(ChallengeTextUtil::CalculateRibbonProgress(ribbons, thresholds), fill, 1e-3f) << ribbons;
    // Two chests of one requirement are passed together.
    EXPECT_NEAR(ChallengeTextUtil::CalculateRibbonProgress(10, {10, 10, 20}), 0.276f, 1e-3f);
}

// The cards to claim come first, then those still to do, then those done.
TEST(ChallengeCards, AreOrderedClaimableThenToDoThenClaimed) {
    // Starts in exactly the reverse of the expected order, so each card has to move past the
    // others.
    std::vector<QuestCardModel> cards = {{.id = "done", .state = ClaimState::Claimed},
                                         {.id = "todo", .state = ClaimState::Locked},
                                         {.id = "claim", .state = ClaimState::Claimable}};
    // The comparison must be a strict ordering, with equal states not before one another. The
    // stable sort then keeps cards of one state in their given order.
    std::ranges::stable_sort(cards, ChallengeTextUtil::ComparePriority);
    EXPECT_EQ(cards[0].id, "claim");
    EXPECT_EQ(cards[1].id, "todo");
    EXPECT_EQ(cards[2].id, "done");
}

} // namespace vg
