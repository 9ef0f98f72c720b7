/*
 * Takes the piggy bank through its phases: kills fill it, a full one waits for its break, a last
 * chance follows, and a cooldown leads back to filling, while unusable settings or a level not
 * reached lock it. The tests add kills, break the bank or skip time, then read its phase, payout,
 * popup and analytics. Where play would not lead to a state, such as a cooldown that ends far
 * ahead, the stored data is written directly. Tests that need other settings change them after
 * SetUp.
 */
#include "base/records/Records.h"
#include "base/signals/Router.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/FindRow.h"
#include "core/messages/TimeMessages.h"
#include "core/text/Loc.h"
#include "core/time/ITimestampProvider.h"
#include "data/offers/PiggyBankDataRepo.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "shop/offers/piggy/PiggyBankConfig.h"
#include "shop/offers/piggy/PiggyBankHandler.h"
#include "shop/offers/piggy/PiggyBankPopup.h"
#include "shop/offers/piggy/PiggyBankService.h"
#include "shop/store/LocalStore.h"
#include "shop/store/Products.h"
#include "tests/app/offers/OfferFixture.h"
#include "tests/meta/support/RewardFields.h"
#include "tests/platform/support/PlatformFakes.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <limits>

namespace vg {
namespace {

// With these settings a bank goes from 50 to 500 gems at 10 kills a gem, so a whole fill takes
// (500 - 50) * 10 = 4500 kills. 450 kills fill a tenth of it and bring the payout to 50 + 45 = 95,
// the numbers that many tests here rest on.
class PiggyBank : public OfferFixture {
protected:
    void SetUp() override {
        OfferFixture::SetUp();
        Get<PiggyBankConfig>() = {.isFeatureActive = true,
                                  .enemyToGem = 10,
                                  .fullGemAmount = 500,
                                  .startGemAmount = 50,
                                  .fullDurationMinutes = 120,
                                  .productId = "vg_piggy_bank",
                                  .lastChancePiggyCooldown = 30,
                                  .purchasePiggyCooldown = 60};
    }
    PiggyBankService& Bank() { return Get<PiggyBankService>(); }
    // Goes through the bank's own purchase and not through Buy, so that its tap_purchase event is
    // sent too.
    PurchaseResult Break() {
        const auto purchase = Bank().PurchaseBreak();
        RunSeconds(0.5f);
        if (Screen().TryFindShown("LocalStore/button1")) Tap("LocalStore/button1");
        EXPECT_TRUE(RunUntil([&] { return !purchase.IsPending(); }));
        return purchase.Result();
    }
};

using ShippedPiggyBank = OfferFixture;

// A bank bought for its price pays more gems for each dollar than any bundle of the shop, from its floor up.
TEST_F(ShippedPiggyBank, BreakingItIsTheBetterBuyThanEveryBundleOfGemsFromItsFloorUp) {
    const PiggyBankConfig& bank = Get<PiggyBankConfig>();
    const auto& prices = Get<LocalStorePrices>().products;
    const auto priceOf = [&](std::string_view sku) {
        const StoreProduct* product = FindRow(prices, &StoreProduct::sku, std::string(sku));
        return product ? product->price : 0.0;
    };
    ASSERT_GT(priceOf(bank.productId), 0);
    // The empty bank is the poorest buy: its price stays the same while the payout grows with the
    // fill, so beating the bundles here covers the later fills as well.
    const double floorRate = bank.GetPayoutAt(0) / priceOf(bank.productId);
    for (const GameProduct& bundle : GameProducts) {
        ASSERT_GT(priceOf(bundle.storeId), 0) << bundle.storeId;
        EXPECT_GT(floorRate, bundle.gemAmount / priceOf(bundle.storeId)) << bundle.storeId;
    }
}

TEST_F(PiggyBank, KillsFillItAndABreakPaysWhatItHoldsThenCoolsDown) {
    Bank().AddKills(450);
    EXPECT_FLOAT_EQ(Bank().GetState().fillPercent, 0.1f);
    EXPECT_EQ(Bank().GetState().gemPayout, 95);
    const PiggyBankBannerData banner = Bank().GetRunBannerData();
    EXPECT_EQ(banner.fromPayout, 50);
    EXPECT_EQ(banner.toPayout, 95);
    // The reading above has used up the banner's change, so from then on the banner starts where
    // it ends until more kills come.
    EXPECT_EQ(Bank().GetRunBannerData().fromFill, Bank().GetRunBannerData().toFill);

    const std::int64_t gems = Gems();
    EXPECT_THAT(Break().rewards, testing::ElementsAre(Reward::Gem(95)));
    EXPECT_EQ(Gems(), gems + 95);
    EXPECT_EQ(Bank().GetPhase(), PiggyBankPhase::Cooldown);
    Bank().AddKills(450);
    EXPECT_EQ(Bank().GetState().fillPercent, 0);
    EXPECT_FALSE(Bank().CanBreak());
    Skip(TimeSpan::FromMinutes(61));
    EXPECT_EQ(Bank().GetPhase(), PiggyBankPhase::Filling);
}

// A visit ends when its popup closes; the gems of a break come after, on their own.
TEST_F(PiggyBank, ABreakEndsTheVisitAtTheCloseAndItsPopupStillClosesOnATapBesideItWhenOpenedAgain) {
    Bank().AddKills(450);
    const Future<> first = Factory<PiggyBankHandler>(app->Root()).Execute();
    RunSeconds(0.5f);
    Tap("Popup_PiggyBank/breakButton");
    RunSeconds(0.5f);
    Tap("LocalStore/button1");
    // The visit is over while the gems are still to be shown, so whoever waits for it is not held
    // up by the reward popup.
    ASSERT_TRUE(RunUntil([&] { return !first.IsPending(); }));
    EXPECT_FALSE(Screen().TryFindShown("Popup_PiggyBank"));
    ASSERT_TRUE(RunUntil([&] { return Screen().TryFindShown("Popup_Reward/closeButton") != nullptr; }));
    RunSeconds(3);
    Tap("Popup_Reward/closeButton");
    ASSERT_TRUE(RunUntil([&] { return !Screen().TryFindShown("Popup_Reward"); }));

    const Future<> second = Factory<PiggyBankHandler>(app->Root()).Execute();
    RunSeconds(0.5f);
    // A press near the corner lands beside the popup. The bank is in its cooldown by now, and the
    // popup must still close on it.
    Screen().PressAt({10, 10});
    Screen().ReleasePointer();
    RunSeconds(0.5f);
    EXPECT_FALSE(second.IsPending());
}

// A bank that fills while the pig comes in has it settle into the idle of its new size.
TEST_F(PiggyBank, ThePigSettlesIntoTheIdleOfItsSizeAsItIsWhenItsEntranceEnds) {
    const Future<> shown = Factory<PiggyBankHandler>(app->Root()).Execute();
    // Short enough to find the pig still in its entrance; the new fill has to arrive before that
    // clip ends.
    RunSeconds(0.1f);
    const Animator& pig = Screen().Shown("Popup_PiggyBank/pig").Get<Animator>();
    ASSERT_EQ(pig.CurrentClip(), "Spawn");
    Screen().Shown("Popup_PiggyBank").Get<PiggyBankPopup>().Refresh({.state = {.fillPercent = 1, .isFull = true}});
    RunSeconds(1);
    EXPECT_EQ(pig.CurrentClip(), "Idle_L");
}

TEST_F(PiggyBank, ItsPopupGroupsTheBarsEndsAndTheBubbleButNotThePayoutToBreakFor) {
    Get<PiggyBankConfig>().startGemAmount = 1500;
    Get<PiggyBankConfig>().fullGemAmount = 25000;
    const Future<> shown = Factory<PiggyBankHandler>(app->Root()).Execute();
    RunSeconds(0.5f);
    const auto text = [&](std::string_view label) {
        return Screen().Shown(fmt::format("Popup_PiggyBank/{}", label)).Get<Label>().Text();
    };
    EXPECT_EQ(text("minGemText"), "1,500");
    EXPECT_EQ(text("maxGemText"), "25,000");
    EXPECT_EQ(text("bubbleText"), "1,500");
    EXPECT_EQ(text("currentGemText"), Loc::Format("PiggyBank/CurrentGems", 1500));
    // Loc::Format is on both sides of the line above, so a comma that it put in would pass there
    // and is looked for here.
    EXPECT_EQ(text("currentGemText").find(','), std::string::npos);
}

TEST_F(PiggyBank, ACooldownStoredFarAheadLastsNoLongerThanTheLongestOne) {
    // The end is the largest a signed 64-bit number holds, so adding to it would overflow. The
    // bank holds it to the longest cooldown, the 60 minutes of a purchase, and 61 are enough to
    // end it.
    Get<PiggyBankDataRepo>().SetCooldownEnd(std::numeric_limits<std::int64_t>::max());
    RunFrames(2);
    EXPECT_EQ(Bank().GetPhase(), PiggyBankPhase::Cooldown);
    Skip(TimeSpan::FromMinutes(61));
    EXPECT_EQ(Bank().GetPhase(), PiggyBankPhase::Filling);
}

// As a time source that puts the game's time right, twenty minutes back, after a last chance: the cooldown lasts its
// half hour from now, not from the time let go of.
TEST_F(PiggyBank, ACooldownBegunOnATimeThatTheClockWentBackFromLastsItsLengthFromNow) {
    const DateTime now = Get<ITimestampProvider>().GetUtcNow();
    // This cooldown ends 20 + 30 = 50 minutes from now. That is within the longest one of 60, so
    // the limit on a stored end does not shorten it; the event has to bring it down to 30. Without
    // that, the 31 minutes skipped below would leave the bank in its cooldown.
    Get<PiggyBankDataRepo>().StartCooldown(now.AddSeconds(20 * 60), 30 * 60);
    Get<Router>().Publish(GameTimeWentBackEvent{});
    RunFrames(2);
    EXPECT_EQ(Bank().GetPhase(), PiggyBankPhase::Cooldown);
    Skip(TimeSpan::FromMinutes(31));
    EXPECT_EQ(Bank().GetPhase(), PiggyBankPhase::Filling);
}

TEST_F(PiggyBank, AFillBeyondItsEndsPaysWhatAFullOrAnEmptyBankPays) {
    const PiggyBankConfig& config = Get<PiggyBankConfig>();
    EXPECT_EQ(config.GetPayoutAt(1e30f), 500);
    EXPECT_EQ(config.GetPayoutAt(-1e30f), 50);
    // NaN is neither below the floor nor above the top, so plain comparisons with the two ends let
    // it through; it has to count as empty.
    EXPECT_EQ(config.GetPayoutAt(std::numeric_limits<float>::quiet_NaN()), 50);
}

TEST_F(PiggyBank, AFullBankWaitsForItsBreakThenHasALastChanceThatEmptiesIt) {
    Bank().AddKills(6000);
    EXPECT_EQ(Bank().GetPhase(), PiggyBankPhase::Full);
    EXPECT_EQ(Bank().GetState().gemPayout, 500);
    EXPECT_EQ(Bank().GetState().remainingBreakSeconds, 120 * 60);
    Bank().AddKills(100);
    EXPECT_FLOAT_EQ(Bank().GetState().fillPercent, 1);

    Skip(TimeSpan::FromMinutes(120));
    EXPECT_EQ(Bank().GetPhase(), PiggyBankPhase::LastChance);
    EXPECT_TRUE(Bank().CanBreak());
    // Letting the last chance go empties the bank and starts the cooldown of 30 minutes. After the
    // 60 of a purchase, the 31 skipped below would not be enough.
    Bank().AcknowledgeExpiry();
    EXPECT_EQ(Bank().GetPhase(), PiggyBankPhase::Cooldown);
    EXPECT_EQ(Bank().GetState().fillPercent, 0);
    Skip(TimeSpan::FromMinutes(31));
    EXPECT_EQ(Bank().GetPhase(), PiggyBankPhase::Filling);
}

TEST_F(PiggyBank, ItsLastChanceIsReportedOnceItShowsAndNotByAnOpeningThatFindsItShowingAlready) {
    Bank().AddKills(6000);
    Skip(TimeSpan::FromMinutes(120));
    const auto reports = [this] {
        int count = 0;
        for (const auto& event : Get<FakeAnalytics>().Named("piggy_bank"))
            count += event.TextOf("type") == "last_chance_shown";
        return count;
    };
    const int before = reports();
    const Future<> first = Factory<PiggyBankHandler>(app->Root()).Execute();
    RunSeconds(0.5f);
    ASSERT_TRUE(Screen().TryFindShown("Popup_PiggyBank/lastChance"));
    EXPECT_EQ(reports(), before + 1);
    // The popup is already up, so this opening ends at once and leaves the first visit waiting;
    // another report would count the same showing twice.
    const Future<> second = Factory<PiggyBankHandler>(app->Root()).Execute();
    RunSeconds(0.5f);
    EXPECT_FALSE(second.IsPending());
    EXPECT_EQ(reports(), before + 1);
    EXPECT_TRUE(first.IsPending());
}

TEST_F(PiggyBank, ItsSpanOfKillsHoldsBeyondThirtyTwoBits) {
    Get<PiggyBankConfig>().enemyToGem = 100000;
    Get<PiggyBankConfig>().fullGemAmount = 2000000;
    EXPECT_TRUE(Bank().IsUnlocked());
    // The span is (2000000 - 50) * 100000, about 200 billion kills and far past the 2.1 billion of
    // a signed 32-bit number. A million kills fill about 0.000005 of it, which is more than
    // nothing and less than a hundredth.
    Bank().AddKills(1000000);
    EXPECT_GT(Bank().GetState().fillPercent, 0);
    EXPECT_LT(Bank().GetState().fillPercent, 0.01f);
}

// The settings may switch a bank off by giving it no kills per gem, or nothing to fill between its two payouts.
TEST_F(PiggyBank, SettingsWithNoKillsPerGemOrNothingToFillLockItWhateverItsSwitchSays) {
    // Both leave the switch on, so the numbers alone lock the bank: (500 - 50) * 0 and (50 - 50) *
    // 10 each give a span of 0, and a fill reckoned against that would divide by zero.
    for (const char* settings :
         {R"({"isFeatureActive": true, "enemyToGem": 0, "fullGemAmount": 500, "startGemAmount": 50})",
          R"({"isFeatureActive": true, "enemyToGem": 10, "fullGemAmount": 50, "startGemAmount": 50})"}) {
        Get<PiggyBankConfig>() = FromJson<PiggyBankConfig>(Json::Parse(settings, "test"), "test", MissingKeys::Keep);
        EXPECT_EQ(Bank().GetPhase(), PiggyBankPhase::Locked) << settings;
        Bank().AddKills(450);
        EXPECT_EQ(Get<PiggyBankDataRepo>().GetData().fillPercent, 0) << settings;
    }
}

TEST_F(PiggyBank, ALockedBankCountsNoKills) {
    Get<PiggyBankConfig>().unlockLevel = 50;
    Bank().AddKills(450);
    EXPECT_EQ(Get<PiggyBankDataRepo>().GetData().fillPercent, 0);
    EXPECT_FALSE(Bank().GetRunBannerData().isActive);
}

TEST_F(PiggyBank, ItsEventsCarryWhatItHoldsAndWhatEachMomentAdded) {
    Bank().AddKills(450);
    Bank().LogTapIcon();
    // After the first 450 kills 4050 are left to fill: they give 405 gems of progress, and the
    // other 950 go over as 95. This one call therefore sends two events, and the five calls send
    // six.
    Bank().AddKills(5000);
    Bank().AddKills(30);
    Break();
    const auto events = Get<FakeAnalytics>().Named("piggy_bank");
    // The loop below takes an expected row for each event, so a wrong count has to stop the test
    // here.
    ASSERT_EQ(events.size(), 6u);
    struct Expected {
        const char* type;
        std::int64_t gems;
        double percent;
        std::int64_t progress; // -1 when it is left out
    };
    const Expected expected[] = {{"progress", 95, 10, 45},   {"tap_icon", 95, 10, -1},  {"progress", 500, 100, 405},
                                 {"overflow", 500, 100, 95}, {"overflow", 500, 100, 3}, {"tap_purchase", 500, 100, -1}};
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].TextOf("type"), expected[i].type);
        EXPECT_EQ(events[i].IntegerOf("piggy_gem_amount"), expected[i].gems);
        EXPECT_NEAR(events[i].DecimalOf("percent_full"), expected[i].percent, 0.01);
        // Asking for a value that was not sent throws, which tells an amount left out from an
        // amount of 0.
        if (expected[i].progress < 0)
            EXPECT_THROW(events[i].ValueOf("progress_gem_amount"), std::exception);
        else
            EXPECT_EQ(events[i].IntegerOf("progress_gem_amount"), expected[i].progress);
    }
}

} // namespace
} // namespace vg
