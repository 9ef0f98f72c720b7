/*
 * Follows the starter pack from the chapter that opens it, through its sale, to the daily rewards
 * of the tiers bought. Reaching a chapter runs frames in which the pack records the end of its
 * sale; a purchase then opens days that are claimed one by one as game days pass. The tests skip
 * time, withdraw its trust, or restart the game on lost and damaged files, and check that the sale
 * keeps its end. The last two go through the popup and read what it reports.
 */
#include "core/time/GameCalendar.h"
#include "data/offers/NewbiePackDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/PanelGroup.h"
#include "shop/offers/starter/StarterPackBadge.h"
#include "shop/offers/starter/StarterPackConfig.h"
#include "shop/offers/starter/StarterPackHandler.h"
#include "shop/offers/starter/StarterPackService.h"
#include "tests/app/offers/OfferFixture.h"
#include "tests/base/support/LogCapture.h"
#include "tests/meta/support/RewardFields.h"
#include "tests/platform/support/PlatformFakes.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

namespace vg {
namespace {

using enum DayRewardState;

class StarterPack : public OfferFixture {
protected:
    void SetUp() override {
        OfferFixture::SetUp();
        Configure();
    }
    void Configure() {
        StarterPackConfig& config = Get<StarterPackConfig>();
        config = {.isEnabled = true, .triggerStartLevel = 2, .offerDurationDays = 3, .autoPopupCooldownHours = 24};
        config.tierConfigs = {{"vg_starter_1", 600, {{{{"gem", 200}}}, {{{"coin", 500}}}, {{{"gem", 300}}}}},
                              {"vg_starter_2", 900, {{{{"gem", 500}}}, {{{"coin", 900}}}, {{{"gem", 800}}}}}};
    }
    StarterPackService& Pack() { return Get<StarterPackService>(); }
    StarterPackPurchaseService& Tiers() { return Get<StarterPackPurchaseService>(); }
    /// As a save that holds no times of the chapters reached.
    void ReachChapter(int chapter) {
        Get<PlayerDataRepo>().GetData().maxPlayedLevel = chapter;
        RunFrames(2);
    }
    /// As the end of a run at that chapter.
    void PlayChapter(int chapter) {
        Get<PlayerDataRepo>().GetData().level = chapter;
        // The repository raises the highest chapter itself here, where ReachChapter writes it
        // directly. A test that needs the time at which the chapter was reached must come this
        // way.
        Get<PlayerDataRepo>().UpdateMaxPlayedLevel();
        RunFrames(2);
    }
    /// Closes the game, lets `meanwhile` do what it will to its files, and starts it again.
    void Restart(const std::function<void()>& meanwhile = [] {}) {
        // The game has to be gone first, or what it still writes could undo what `meanwhile` does
        // to the files.
        app.reset();
        meanwhile();
        // Boots a new game and writes the test's settings into it again. The clock and the data
        // folder carry over, which lets a test skip days and lose files between two starts.
        SetUp();
    }
    /// To just after the next daily reset.
    void SkipToNextGameDay() {
        Skip(GetGameDayStart(Clock().GetUtcNow()).AddDays(1) - Clock().GetUtcNow() + TimeSpan::FromMinutes(1));
    }
};

TEST_F(StarterPack, ItsSaleEndsAtTheResetThatFollowsItsLastDay) {
    // The reset is at 16:00, and the sale runs three whole game days after the one it opens in. At
    // 10:00 the day in progress ends on 9 March and the sale on the 12th; from 16:00 on, that
    // minute included, a new day has begun and the sale ends on the 13th.
    const std::pair<const char*, const char*> cases[] = {{"2026-03-09T10:00", "2026-03-12T16:00"},
                                                         {"2026-03-09T17:00", "2026-03-13T16:00"},
                                                         {"2026-03-09T16:00", "2026-03-13T16:00"}};
    for (const auto& [unlock, end] : cases)
        EXPECT_EQ(Pack().CalculateEndTimestamp(*DateTime::Parse(unlock)), DateTime::Parse(end)->ToUnixSeconds())
            << unlock;
}

TEST_F(StarterPack, ItOpensByItselfOnceACooldownAndPaysEachDayFromItsPurchase) {
    PanelGroup& blocker = Get<Stage>().PersistentScene().Root().CreateChild().Add<PanelGroup>();
    EXPECT_TRUE(Pack().GetLobbyActions(blocker, ActionTriggerSource::LobbyOpen).empty());
    ReachChapter(2);
    EXPECT_TRUE(Pack().ShouldShowBadge());
    EXPECT_TRUE(Pack().GetLobbyActions(blocker, ActionTriggerSource::AfterGame).empty());
    EXPECT_EQ(Pack().GetLobbyActions(blocker, ActionTriggerSource::LobbyOpen).size(), 1u);
    // Starts the cooldown of 24 hours, so the trigger that has just given an action now gives
    // none.
    Pack().RecordAutoPopupShown();
    EXPECT_TRUE(Pack().GetLobbyActions(blocker, ActionTriggerSource::LobbyOpen).empty());

    EXPECT_EQ(Tiers().GetDayRewardState("vg_starter_1", 1), Locked);
    const std::int64_t gems = Gems();
    ASSERT_TRUE(Buy("vg_starter_1"));
    EXPECT_EQ(Gems(), gems);
    EXPECT_TRUE(Tiers().HasAnyClaimableRewards());
    EXPECT_THAT(Tiers().ClaimDayReward("vg_starter_1", 1), testing::ElementsAre(Reward::Gem(200)));
    // A claim with nothing to give returns an empty list and pays nothing: day 1 is taken already,
    // and day 2 opens only at the next reset.
    EXPECT_THAT(Tiers().ClaimDayReward("vg_starter_1", 1), testing::IsEmpty());
    EXPECT_THAT(Tiers().ClaimDayReward("vg_starter_1", 2), testing::IsEmpty());
    EXPECT_EQ(Tiers().GetDayRewardState("vg_starter_1", 2), Locked);
    EXPECT_EQ(Gems(), gems + 200);

    SkipToNextGameDay();
    EXPECT_EQ(Tiers().GetDayRewardState("vg_starter_1", 2), Claimable);
    EXPECT_EQ(Tiers().GetDayRewardState("vg_starter_1", 3), Locked);
    StarterPackBadge& badge = Get<StarterPackBadge>();
    EXPECT_NE(badge.Caption(), "") << "the time left";
    Skip(TimeSpan::FromDays(30));
    EXPECT_FALSE(Pack().GetTimeUntilExpiry() > TimeSpan());
    // The sale is over, but days 2 and 3 of the bought tier are unclaimed and keep the badge up.
    // Claiming them takes it away, although the second tier was not bought.
    EXPECT_TRUE(Pack().ShouldShowBadge());
    EXPECT_EQ(badge.Caption(), "") << "nothing, once the sale is over";
    // A month has passed, but a tier has three days of rewards and the count stops there.
    EXPECT_EQ(Tiers().GetUnlockedDay("vg_starter_1", Clock().GetUtcNow()), 3);
    for (int day : {2, 3}) EXPECT_THAT(Tiers().ClaimDayReward("vg_starter_1", day), testing::SizeIs(1));
    EXPECT_FALSE(Pack().ShouldShowBadge());
}

TEST_F(StarterPack, WithoutATrustedTimeItNeitherOpensNorPaysButKeepsItsBadge) {
    PanelGroup& blocker = Get<Stage>().PersistentScene().Root().CreateChild().Add<PanelGroup>();
    Clock().isTrusted = false;
    EXPECT_FALSE(Pack().IsTimeAvailable());
    ReachChapter(2);
    // The end of the sale is reckoned from a trusted time, so without one nothing is recorded; the
    // frames run after the trust returns open the pack.
    EXPECT_FALSE(Get<NewbiePackDataRepo>().IsUnlocked());
    Clock().isTrusted = true;
    EXPECT_TRUE(Pack().IsTimeAvailable());
    RunFrames(2);
    ASSERT_TRUE(Get<NewbiePackDataRepo>().IsUnlocked());
    ASSERT_TRUE(Buy("vg_starter_1"));
    EXPECT_TRUE(Pack().HasUnpurchasedOffers()) << "the second tier";
    ASSERT_TRUE(Buy("vg_starter_2"));
    EXPECT_FALSE(Pack().HasUnpurchasedOffers());

    Clock().isTrusted = false;
    // Day 1 is bought and unclaimed, yet reads as locked for as long as the time can't be trusted.
    // Nothing is lost by it: the day is claimable again at the end.
    EXPECT_EQ(Tiers().GetDayRewardState("vg_starter_1", 1), Locked);
    EXPECT_FALSE(Tiers().HasAnyClaimableRewards());
    EXPECT_THAT(Tiers().ClaimDayReward("vg_starter_1", 1), testing::IsEmpty());
    EXPECT_TRUE(Pack().ShouldShowBadge());
    EXPECT_TRUE(Pack().GetLobbyActions(blocker, ActionTriggerSource::LobbyOpen).empty());
    Clock().isTrusted = true;
    EXPECT_EQ(Tiers().GetDayRewardState("vg_starter_1", 1), Claimable);
}

TEST_F(StarterPack, APlayerWhoseRecordOfThePackIsLostGetsNoNewOne) {
    // Beyond the chapter that opens it, or with a tier bought: the pack has been offered already.
    ReachChapter(3);
    // The pack opens at chapter 2, so at 3 a player with no record of it gets one that is unlocked
    // and whose sale is already over.
    EXPECT_TRUE(Get<NewbiePackDataRepo>().IsUnlocked());
    EXPECT_FALSE(Pack().GetTimeUntilExpiry() > TimeSpan());
    EXPECT_FALSE(Pack().ShouldShowBadge());
}

TEST_F(StarterPack, APlayerWhoBoughtATierGetsNoNewPackWhenItsRecordIsLost) {
    ReachChapter(2);
    ASSERT_TRUE(Buy("vg_starter_1"));
    // The player is still on the chapter that opens the pack and the record is empty, so the
    // bought tier is what shows that the pack was offered before.
    Get<NewbiePackDataRepo>().GetData() = {};
    RunFrames(2);
    EXPECT_FALSE(Pack().GetTimeUntilExpiry() > TimeSpan());
}

// Between two starts the pack's file is lost with its previous copy, deleted or damaged: its sale ends as it would
// have, whether the player stayed on its chapter past the end or moved on while it ran.
TEST_F(StarterPack, ALostRecordNeitherStartsThePackAgainNorCutsItShort) {
    struct Case {
        const char* name;
        TimeSpan later;
        bool movesOn;
        bool isDamaged;
        bool isOnSale;
    };
    // A sale lasts more than three days and at most four, depending on the hour it opens at. So 5
    // and 9 days are past its end, and 2, 24 and 30 hours are within it, whatever hour the test's
    // clock starts from.
    const Case cases[] = {
        {"stays on its chapter past the end", TimeSpan::FromDays(5), false, false, false},
        {"the same, damaged", TimeSpan::FromDays(5), false, true, false},
        {"stays on its chapter within the sale", TimeSpan::FromHours(2), false, false, true},
        {"moves on while it runs", TimeSpan::FromDays(1), true, false, true},
        {"the same, damaged", TimeSpan::FromHours(30), true, true, true},
        {"moves on, past the end", TimeSpan::FromDays(9), true, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new player each time.
        Restart([this] {
            for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path()))
                std::filesystem::remove_all(file);
        });
        PlayChapter(2);
        const std::int64_t end = Get<NewbiePackDataRepo>().GetEndTimestamp();
        ASSERT_EQ(end, Pack().CalculateEndTimestamp(Clock().GetUtcNow()));
        Skip(test.later);
        if (test.movesOn) PlayChapter(3);
        Restart([&] {
            // The previous copy has to go as well, or the game could read the pack's end back from
            // it. The damaged text is JSON that breaks off before its value.
            for (const char* file : {"newbie_pack_data.json", "newbie_pack_data.json.previous"})
                if (test.isDamaged)
                    dataFolder.Write(file, "{\"endTimestamp\": ");
                else
                    dataFolder.Remove(file);
        });
        // A start on damaged files may log errors; they belong to the case and are dropped here.
        log.errors.clear();
        RunFrames(2);
        EXPECT_EQ(Get<NewbiePackDataRepo>().GetEndTimestamp(), end);
        EXPECT_EQ(Pack().ShouldShowBadge(), test.isOnSale);
        EXPECT_EQ(Pack().GetTimeUntilExpiry() > TimeSpan(), test.isOnSale);
    }
}

// A whole record of a pack that never opened, as while it was switched off, opens it when it is switched on.
TEST_F(StarterPack, ASwitchedOffPackOpensWhenSwitchedOnLater) {
    Get<StarterPackConfig>().isEnabled = false;
    PlayChapter(2);
    PlayChapter(3);
    Skip(TimeSpan::FromDays(10));
    // SetUp runs again in here, and its Configure is what switches the pack on.
    Restart();
    RunFrames(2);
    // The end counts from now. Reckoned from the chapter reached ten days ago, the sale would be
    // over before it was ever shown.
    EXPECT_EQ(Get<NewbiePackDataRepo>().GetEndTimestamp(), Pack().CalculateEndTimestamp(Clock().GetUtcNow()));
    EXPECT_TRUE(Pack().ShouldShowBadge());
}

TEST_F(StarterPack, ASaleReckonedFromAFarAheadTimeEndsAsOneOpenedNow) {
    // As after a start dated decades ahead, which the clock has since let go of.
    ReachChapter(2);
    // The stored end lies further off than that of a sale opened now, so the frames below have to
    // bring it back to that; left alone, the pack would stay on sale for decades.
    Get<NewbiePackDataRepo>().RecordUnlock(DateTime::Parse("2100-01-04T16:00")->ToUnixSeconds());
    RunFrames(2);
    EXPECT_EQ(Get<NewbiePackDataRepo>().GetEndTimestamp(), Pack().CalculateEndTimestamp(Clock().GetUtcNow()));
    Skip(TimeSpan::FromDays(5));
    EXPECT_FALSE(Pack().ShouldShowBadge());
}

TEST_F(StarterPack, ItsPopupReportsEachTierSeenAndEachTapWithThatTier) {
    ReachChapter(2);
    // Hides the fixture's own `log` for the rest of this test.
    LogCapture log;
    const Future<> popup = Factory<StarterPackHandler>(app->Root()).Execute();
    RunSeconds(0.5f);
    // The popup opens on the second tier, so that is the one seen, bought and claimed from, though
    // nothing here picks it.
    Tap("Popup_StarterPack/purchaseButton");
    RunSeconds(0.5f);
    Tap("LocalStore/button1");
    // The popup stays open after a purchase, so the wait is for the tier and not for the popup's
    // future.
    ASSERT_TRUE(RunUntil([&] { return Tiers().IsSkuPurchased("vg_starter_2"); }));
    RunSeconds(0.5f);
    Tap("Popup_StarterPack/day1/claimButton");

    std::vector<std::pair<std::string, std::string>> seen;
    for (const auto& event : Get<FakeAnalytics>().Named("starter_pack"))
        seen.emplace_back(event.TextOf("type"), event.TextOf("offer"));
    EXPECT_THAT(seen,
                testing::ElementsAre(testing::Pair("view", "vg_starter_2"), testing::Pair("tap_buy", "vg_starter_2"),
                                     testing::Pair("interact_day", "vg_starter_2")));
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("[StarterPack] Purchase successful: vg_starter_2")));
}

TEST_F(StarterPack, ItsDaysExplainTheirRewardsAndADayThatWaitsStillShowsItsGearUnclaimed) {
    StarterPackConfig& config = Get<StarterPackConfig>();
    // Puts a piece of gear beside the gems of day 1 in the second tier, the one the popup opens
    // on.
    config.tierConfigs[1].dailyRewards[0].rewards = {{"gem", 500}, {"eqp_pistol_epic", 1}};
    ReachChapter(2);
    const Future<> popup = Factory<StarterPackHandler>(app->Root()).Execute();
    RunSeconds(0.5f);
    // The rewards of a day that can't be claimed yet are outlined; those of a day that waits are not.
    EXPECT_TRUE(Screen().TryFindShown("Popup_StarterPack/day1/rewardOutline"));
    // A day of a tier not bought explains its reward rather than asking for the purchase.
    Tap("Popup_StarterPack/day2/rewardSlots/rewardTile");
    EXPECT_NE(Screen().TextOf("infoTooltip/titleText"), "");
    Tap("infoTooltip");
    Tap("Popup_StarterPack/purchaseButton");
    RunSeconds(0.5f);
    Tap("LocalStore/button1");
    ASSERT_TRUE(RunUntil([&] { return Tiers().IsSkuPurchased("vg_starter_2"); }));
    RunSeconds(0.5f);
    ASSERT_EQ(Tiers().GetDayRewardState("vg_starter_2", 1), Claimable);
    // Once bought, day 1 waits for its claim and loses the outline, while day 2 opens at the next
    // reset and keeps it.
    EXPECT_FALSE(Screen().TryFindShown("Popup_StarterPack/day1/rewardOutline"));
    EXPECT_TRUE(Screen().TryFindShown("Popup_StarterPack/day2/rewardOutline"));

    // The last of the day's tiles is the pistol.
    Tap("Popup_StarterPack/day1/rewardSlots/rewardTile");
    EXPECT_TRUE(Screen().TryFindShown("Popup_SGradeItemDetail"));
    // Looking at the gear must not claim the day it belongs to.
    EXPECT_EQ(Tiers().GetDayRewardState("vg_starter_2", 1), Claimable);
    std::vector<std::string> types;
    for (const auto& event : Get<FakeAnalytics>().Named("starter_pack")) types.push_back(event.TextOf("type"));
    EXPECT_THAT(types, testing::Contains("interact_equipment"));
}

} // namespace
} // namespace vg
