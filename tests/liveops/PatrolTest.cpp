/*
 * Checks how patrol earnings build up over time and are paid, and how quick earnings, the popups
 * and the patrol scene behave beside them. The tests drive a booted game through its clock, its
 * one row of hourly rates and the stored time of the last claim, then read the services, the
 * inventory, the published commands and the popup texts. An accrual is worked out from the clock
 * at the moment of asking, so time and rates are set first and the amount is asked for afterwards.
 */
#include "base/signals/Router.h"
#include "config/tables/ItemWeight.h"
#include "core/messages/MenuMessages.h"
#include "core/messages/QuestMessages.h"
#include "core/messages/TimeMessages.h"
#include "data/events/PatrolDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Stage.h"
#include "liveops/patrol/PatrolPopup.h"
#include "liveops/patrol/PatrolQuickEarningPopup.h"
#include "liveops/patrol/PatrolQuickEarningService.h"
#include "liveops/patrol/PatrolService.h"
#include "meta/services/energy/EnergyService.h"
#include "meta/tutorial/IFTUEService.h"
#include "tests/liveops/support/SideModesFixture.h"
#include "tests/platform/support/PlatformFakes.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace vg {
namespace {

// Boots the game with a single rate row for chapter 1: hourly 60 XP, 120 coins and one chest. The
// amounts expected below follow from these rates unless a test calls SetRates itself.
class PatrolTest : public SideModesFixture {
protected:
    PatrolTest() {
        ItemWeight row;
        row.chapter = 1;
        row.patrolChestType = "chest_good";
        // The row has to be in the table before SetRates, which writes through front() and would
        // be undefined on an empty table.
        Tables().itemWeights = {row};
        SetRates(60, 120, 1);
        Boot();
    }

    /// The accrual after so many seconds since a claim made now.
    PatrolRewardResult After(int seconds) {
        // Moves the stored claim back instead of the clock forward, so the game day stays the
        // same. A negative count puts the claim in the future: -50 stores a time 50 seconds ahead.
        Get<PatrolDataRepo>().UpdateLastClaimTimestamp(host.Clock().UtcNow().ToUnixSeconds() - seconds);
        return patrol.CalculateAccumulatedRewards();
    }
    void SetRates(int xp, int coins, int chests) {
        // Edits the live row in place, so rates changed after Boot show up in the next accrual.
        ItemWeight& row = Tables().itemWeights.front();
        row.patrolHourlyXp = xp;
        row.patrolHourlyCoins = coins;
        row.patrolHourlyChests = chests;
    }

    // These references are bound before the constructor body runs, and so before Boot. Get must
    // therefore already work once the base fixture is built, and the objects must stay where they
    // are through Boot.
    PatrolService& patrol = Get<PatrolService>();
    PatrolQuickEarningService& quick = Get<PatrolQuickEarningService>();
    InventoryDataRepo& inventory = Get<InventoryDataRepo>();
};

TEST_F(PatrolTest, ANewPlayerAlwaysFindsExactlyOneHour) {
    // Five hours pass without a claim, yet the accrual stays at 3600 seconds: before the first
    // claim the elapsed time doesn't count.
    host.Clock().Advance(5 * 3600);
    const PatrolRewardResult accrual = patrol.CalculateAccumulatedRewards();
    EXPECT_EQ(accrual.totalAccumulatedSeconds, 3600);
    EXPECT_EQ(accrual.coins, 120);
    EXPECT_EQ(accrual.xp, 60);
    EXPECT_EQ(accrual.chests, 1);
}

TEST_F(PatrolTest, AmountsComeInWholeStepsRoundedHalfToEvenUpToADay) {
    struct Case {
        int seconds;
        int hourlyCoins;
        int coins;
    };
    // A step is 600 seconds, a sixth of the hourly rate. 45 an hour gives 7.5, which rounds to 8,
    // while 15 gives 2.5 and 3 gives 0.5, which round to the even 2 and 0. 1199 seconds are still
    // one step, and 30 hours stop at 24, so 24 * 120 = 2880.
    for (const Case& step : {Case{599, 120, 0}, Case{600, 45, 8}, Case{600, 3, 0}, Case{600, 15, 2},
                             Case{1199, 120, 20}, Case{30 * 3600, 120, 2880}, Case{-50, 120, 0}}) {
        SetRates(0, step.hourlyCoins, 0);
        const PatrolRewardResult accrual = After(step.seconds);
        EXPECT_EQ(accrual.coins, step.coins) << step.seconds << "s at " << step.hourlyCoins;
        // The seconds are capped at a day but not rounded to steps, nor raised to zero: the case
        // of -50 reports -50 seconds while paying no coins.
        EXPECT_EQ(accrual.totalAccumulatedSeconds, std::min(step.seconds, 86400));
    }
    Booster().active = true;
    // The booster lifts 100 an hour to 120, and 1200 seconds are two steps of 20, so 40 coins. The
    // unboosted rate is still reported separately.
    SetRates(100, 100, 0);
    const PatrolRewardResult boosted = After(1200);
    EXPECT_EQ(boosted.coins, 40);
    EXPECT_EQ(boosted.hourlyCoins, 120);
    EXPECT_EQ(boosted.originalHourlyCoins, 100);
}

TEST_F(PatrolTest, AClaimPaysWhatWasSeenChestsIncludedAndStartsAgain) {
    // Recording starts before the claim, and the list is held by reference so that it shows what
    // was published later.
    const auto& quests = Record<TrackQuestCommand>();
    const PatrolRewardResult seen = After(7200);
    const std::int64_t coins = inventory.GetData().coins;
    const PatrolClaimResult claim = Get<PatrolRewardService>().Claim(seen);
    EXPECT_EQ(inventory.GetData().coins, coins + 240);
    EXPECT_EQ(claim.chestRewards.empty(), false) << "the chests are in the bag with the claim";
    EXPECT_EQ(claim.batchId.size(), 36U);
    EXPECT_EQ(patrol.CalculateAccumulatedRewards().totalAccumulatedSeconds, 0);
    // A claim starts an empty patrol, which takes a full day to reach the cap.
    EXPECT_EQ(Get<FakeNotifications>().scheduled.at(3003).secondsUntilFire, 86400);
    EXPECT_NE(std::ranges::find(quests, TrackQuestCommand{ChallengeType::ClaimVeilgateWatch, 1}), quests.end());
    const std::vector<FakeAnalytics::Event> events = Analytics().Named("patrol");
    ASSERT_EQ(events.size(), 1U);
    std::vector<std::string> names;
    for (const AnalyticsParameter& parameter : events[0].parameters) names.push_back(parameter.name);
    // ElementsAre fixes the order of the parameters as well as their names.
    EXPECT_THAT(names, testing::ElementsAre("patrol_id", "type", "duration", "rewards_coin", "rewards_xp",
                                            "rewards_chest", "chest_type"));
    EXPECT_EQ(events[0].TextOf("patrol_id"), claim.batchId);
    EXPECT_EQ(events[0].TextOf("type"), "claim");
    EXPECT_EQ(events[0].IntegerOf("duration"), 7200);
    EXPECT_EQ(events[0].IntegerOf("rewards_coin"), 240);
    EXPECT_EQ(events[0].TextOf("chest_type"), "chest_good");

    // Claiming again at the same instant has zero seconds to pay: the result carries an empty
    // batch id and the coins don't move.
    const PatrolClaimResult early = patrol.ClaimRewards(patrol.CalculateAccumulatedRewards());
    EXPECT_TRUE(early.batchId.empty());
    EXPECT_EQ(inventory.GetData().coins, coins + 240);
}

// A time source that answers a day ahead, and then the truth, again and again: the day ahead pays the patrol once,
// early, and nothing again as the true time comes through it. Three days ahead pay the last day of them, up to the cap,
// and the two before it pay as they come; the patrol is full, and says so, a day of unpaid time after a claim.
TEST_F(PatrolTest, ATimeThatPaidBeforeTheClockWentBackPaysNothingAgain) {
    const DateTime start = host.Clock().UtcNow();
    // Returns the seconds paid by a claim at the current clock, which makes each expectation below
    // a length of time.
    const auto claim = [&] {
        return Get<PatrolRewardService>().Claim(patrol.CalculateAccumulatedRewards()).rewards.totalAccumulatedSeconds;
    };
    // The clock is set before the event goes out, so a handler that reads the time sees the
    // earlier one.
    const auto goBackTo = [&](DateTime time) {
        SetClock(time);
        Get<Router>().Publish(GameTimeWentBackEvent{});
    };
    ASSERT_EQ(claim(), 3600);
    for (int walk = 0; walk < 3; ++walk) {
        SetClock(start.AddDays(1));
        // The first visit to the day ahead pays it in full. Later visits find that stretch already
        // paid, although the clock has been back near the start in between.
        EXPECT_EQ(claim(), walk == 0 ? 86400 : 0) << walk;
        goBackTo(start.AddMinutes(10 * (walk + 1)));
    }
    SetClock(start.AddDays(1).AddHours(2));
    // Paid time ends at start plus one day, so two hours beyond it are owed.
    EXPECT_EQ(claim(), 7200);

    SetClock(start.AddDays(4).AddHours(2));
    // Three days have passed, but the cap pays one: the stretch from day 3 to day 4, both at two
    // hours past. The two days before it stay unpaid and are claimed after going back.
    EXPECT_EQ(claim(), 86400);
    goBackTo(start.AddDays(1).AddHours(2));
    SetClock(start.AddDays(2).AddHours(2));
    EXPECT_EQ(claim(), 86400);
    SetClock(start.AddDays(3).AddHours(2));
    EXPECT_EQ(claim(), 86400);
    // The day right after this claim was already paid from ahead, so filling the patrol takes that
    // day plus one of unpaid time.
    EXPECT_EQ(Get<FakeNotifications>().scheduled.at(3003).secondsUntilFire, 2 * 86400);
    SetClock(start.AddDays(4).AddHours(3));
    // Paid time reaches day 4 at two hours past, which leaves one hour.
    EXPECT_EQ(claim(), 3600);
}

TEST_F(PatrolTest, QuickEarningsHaveDailyLimitsThatTheBoosterLiftsAndLeaveThePatrolAlone) {
    const auto& quests = Record<TrackQuestCommand>();
    const PatrolRewardResult preview = quick.GetRewardPreview();
    // A quick earning is worth five hours of patrol: 5 * 120 coins, 5 * 60 XP and five chests.
    EXPECT_EQ(preview.coins, 600);
    EXPECT_EQ(preview.xp, 300);
    EXPECT_EQ(preview.chests, 5);
    EXPECT_EQ(preview.totalAccumulatedSeconds, 18000);

    // Five claims cost 15 energy each, 75 together, so the refusal of the sixth comes from the
    // daily limit and not from a lack of energy.
    Get<EnergyService>().AddEnergy(100);
    const int energy = Get<EnergyService>().GetCurrentEnergy();
    for (int claim = 0; claim < 5; ++claim) EXPECT_TRUE(quick.ClaimWithEnergy()) << claim;
    EXPECT_EQ(Get<EnergyService>().GetCurrentEnergy(), energy - 5 * 15);
    EXPECT_FALSE(quick.ClaimWithEnergy());
    EXPECT_FALSE(quick.CanClaimWithEnergy());
    // With the booster on, a claim is open again although the day's five are used. Switching it
    // off brings the limit back with those claims still counted.
    Booster().active = true;
    EXPECT_TRUE(quick.CanClaimWithEnergy());
    Booster().active = false;
    EXPECT_LT(quick.GetRemainingEnergyClaims(), 1);

    EXPECT_TRUE(quick.ClaimWithAdComplete());
    EXPECT_TRUE(quick.ClaimWithAdComplete());
    EXPECT_FALSE(quick.ClaimWithAdComplete());
    EXPECT_EQ(patrol.CalculateAccumulatedRewards().totalAccumulatedSeconds, 3600) << "never claimed still";
    // Each of the seven that paid counts once for the quests of quick earning, and its coins for those of gold.
    EXPECT_EQ(std::ranges::count(quests, TrackQuestCommand{ChallengeType::ClaimInstantCollect, 1}), 7);
    EXPECT_EQ(std::ranges::count(quests, TrackQuestCommand{ChallengeType::VeilgateGold, 600}), 7);

    SetClock(DateTime(2026, 1, 6, 16));
    EXPECT_EQ(quick.GetRemainingEnergyClaims(), 5);
    EXPECT_EQ(quick.GetRemainingAdClaims(), 2);
}

TEST_F(PatrolTest, QuickClaimsTakenBeforeTheTimeIsTrustedCountForTheirDay) {
    // Both kinds of claim succeed while the clock is untrusted, and must still be counted once it
    // is trusted: 5 - 1 = 4 by energy and 2 - 1 = 1 by advert.
    Clock().trusted = false;
    Get<EnergyService>().AddEnergy(100);
    EXPECT_TRUE(quick.ClaimWithEnergy());
    EXPECT_TRUE(quick.ClaimWithAdComplete());
    Clock().trusted = true;
    EXPECT_EQ(quick.GetRemainingEnergyClaims(), 4);
    EXPECT_EQ(quick.GetRemainingAdClaims(), 1);
    SetClock(DateTime(2026, 1, 6, 16));
    EXPECT_EQ(quick.GetRemainingEnergyClaims(), 5);
    EXPECT_EQ(quick.GetRemainingAdClaims(), 2);
}

// The text of the energy claims left colours the count that it is given, green while there is one, red after.
TEST_F(PatrolTest, TheEnergyClaimsLeftAreColouredByTheirOwnText) {
    Open<PatrolQuickEarningPopup>(PatrolQuickEarningPopup::Key);
    EXPECT_EQ(TextOf("Popup_PatrolQuickEarning/energyRemainingText"), "<color=green>5</color> left today");
    Get<EnergyService>().AddEnergy(100);
    // Claims until refused while the popup is open, so the text has to follow the count without
    // being reopened.
    while (quick.ClaimWithEnergy()) {
    }
    RunSeconds(0.1f);
    EXPECT_EQ(TextOf("Popup_PatrolQuickEarning/energyRemainingText"), "<color=red>0</color> left today");
}

TEST_F(PatrolTest, TheQuickEarningsBoosterCardIsTheBoostersOwnCardFilledFromItsSection) {
    Open<PatrolQuickEarningPopup>(
        PatrolQuickEarningPopup::Key,
        {.booster = {.price = "$4.99", .extraEnergy = 20, .extraPatrolPercent = 20}, .shouldShowBooster = true});
    EXPECT_EQ(TextOf("Popup_PatrolQuickEarning/boosterCard/energyText"), "+20 max energy");
    EXPECT_EQ(TextOf("Popup_PatrolQuickEarning/boosterCard/patrolText"), "+20% patrol income");
    EXPECT_EQ(TextOf("Popup_PatrolQuickEarning/boosterCard/buyButton/label"), "$4.99");
}

TEST_F(PatrolTest, ThePatrolSceneEntersWhenAskedOnlyWhileItsPopupIsOpen) {
    PatrolPopup& popup = Open<PatrolPopup>(PatrolPopup::Key);
    // The scene belongs to the persistent stage and not to the popup, so this reference can still
    // be read after the popup is hidden.
    const Animator& scene = Get<Stage>().PersistentScene().Root().Find("patrolStudio").Find<Animator>("scene");
    EXPECT_EQ(scene.CurrentClip(), "Patrol_enterance") << "on opening";
    RunSeconds(1.5f);
    // Idle must be reached first; otherwise the entrance clip seen after the command could be the
    // one left from opening.
    ASSERT_EQ(scene.CurrentClip(), "Patrol_idle");
    Get<Router>().Publish(PlayPatrolAnimationCommand{});
    EXPECT_EQ(scene.CurrentClip(), "Patrol_enterance");

    popup.Hide();
    RunSeconds(1.5f);
    ASSERT_EQ(scene.CurrentClip(), "Patrol_idle");
    Get<Router>().Publish(PlayPatrolAnimationCommand{});
    EXPECT_EQ(scene.CurrentClip(), "Patrol_idle") << "closed";
}

TEST_F(PatrolTest, TheQuickEarnDotWaitsForTheFirstTapOfTheDay) {
    EXPECT_FALSE(quick.ShouldShowNotification()) << "before the quick earning was introduced";
    Get<IFTUEService>().MarkQuickEarnIntroSeen();
    EXPECT_TRUE(quick.ShouldShowNotification());
    // The tap hides the dot for the current day, and the move to a later day below brings it back.
    quick.RecordTap();
    EXPECT_FALSE(quick.ShouldShowNotification());
    SetClock(DateTime(2026, 1, 6, 16, 1));
    EXPECT_TRUE(quick.ShouldShowNotification());
}

} // namespace
} // namespace vg
