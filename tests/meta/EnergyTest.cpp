/*
 * Tests energy that refills with time, from the service's own rules up to the popups for adverts,
 * gems and the shop. The tests move the host's clock, run frames until the service's check has
 * seen the new time, and then read the energy, the next refill time and the reminder. Some write
 * into the saved data directly, to set up what a clock that went ahead and came back leaves
 * behind. Energy starts full at 50, and the expected numbers count from there.
 */
#include "config/remote/RemoteConfig.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/SaveMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/text/Loc.h"
#include "core/time/ITimestampProvider.h"
#include "core/time/PaidPeriods.h"
#include "data/battle/EnergyRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "meta/screens/energy/EnergyHandler.h"
#include "meta/screens/energy/EnergyRefillService.h"
#include "meta/screens/energy/InsufficientCurrencyHandler.h"
#include "meta/services/energy/EnergyService.h"
#include "tests/meta/support/MetaFixture.h"

namespace vg {
namespace {

constexpr int Interval = 720;

class EnergyTest : public MetaFixture {
protected:
    EnergyTest() {
        // As the menu's scope has it.
        scope.Add<InsufficientCurrencyHandler>().Eager();
        // Reset before Boot, so that the game starts with the defaults on which the numbers below
        // rest: a maximum of 50 and 720 seconds a point.
        Get<RemoteConfig>().energyConfig = {};
        Boot();
    }

    /// And long enough for a check, which takes a second more.
    void Pass(double seconds) {
        host.Clock().Advance(seconds);
        RunSeconds(1.1f);
    }
    std::optional<std::int64_t> Reminder() {
        const auto& scheduled = Get<FakeNotifications>().scheduled;
        // The energy reminder is scheduled under the id 2001; an empty result means that none is
        // waiting.
        return scheduled.contains(2001) ? std::optional(scheduled.at(2001).secondsUntilFire) : std::nullopt;
    }
    Future<> OpenPopup() {
        Future<> opening = Factory<EnergyHandler>(scope).Execute();
        Settle();
        return opening;
    }
    void Tap(std::string_view button) {
        TapOn(button);
        Settle();
    }

    // Bound before the constructor's body runs, so the service already exists when the config is
    // reset.
    EnergyService& energy = Get<EnergyService>();
};

TEST_F(EnergyTest, RefillsStayOnTheirGridAndStopAtTheMaximum) {
    EXPECT_FALSE(energy.TrySpendEnergy(51));
    EXPECT_FALSE(energy.SecondsUntilRefill());
    ASSERT_TRUE(energy.TrySpendEnergy(40));
    // The reminder is for full energy: 40 of 50 are gone, so it is due after 40 refills.
    EXPECT_EQ(Reminder(), 40 * Interval);

    Pass(15 * Interval + 100);
    EXPECT_EQ(energy.GetCurrentEnergy(), 25);
    const auto wait = energy.SecondsUntilRefill().value();
    // 15 refills are done and 100 seconds of the 16th have gone by, which leaves 620, less what
    // the check takes.
    EXPECT_NEAR(static_cast<double>(wait), Interval - 100, 2);

    ASSERT_TRUE(energy.TrySpendEnergy());
    // A further spend leaves the running refill where it was. Its 5 points make 30 missing: one
    // comes after the wait, the other 29 at full intervals.
    EXPECT_EQ(energy.SecondsUntilRefill(), wait);
    EXPECT_EQ(Reminder(), wait + 29 * Interval);

    Pass(100 * 365 * 86400.0);
    EXPECT_EQ(energy.GetCurrentEnergy(), 50);
    EXPECT_FALSE(energy.SecondsUntilRefill());
    EXPECT_FALSE(Reminder());
}

TEST_F(EnergyTest, ADueRefillNeverCutsAGiftAndABrokenIntervalIsIgnored) {
    Get<RemoteConfig>().energyConfig.refreshIntervalSeconds = 0;
    ASSERT_TRUE(energy.TrySpendEnergy());
    EXPECT_EQ(energy.SecondsUntilRefill(), Interval);

    // No frames run here, so the refill is due but not yet applied when the gift arrives: 50 - 5 +
    // 30 = 75. The check must leave what is above 50 alone and clear the refill time to 0.
    host.Clock().Advance(Interval);
    energy.AddEnergy(30);
    Pass(0);
    EXPECT_EQ(energy.GetCurrentEnergy(), 75);
    EXPECT_EQ(Get<EnergyRepo>().GetData().nextRefreshTimestamp, 0);
}

TEST_F(EnergyTest, AStartWithTheClockFarAheadHoldsUpNoRefill) {
    ASSERT_TRUE(energy.TrySpendEnergy());
    // What a start in 2100 leaves behind, when the clock has come back since.
    Get<EnergyRepo>().UpdateNextRefreshTime(DateTime(2100, 1, 1).ToUnixSeconds() + Interval);
    Pass(0);
    // The check brings a refill that is further off than one interval back to one interval from
    // now.
    EXPECT_NEAR(static_cast<double>(energy.SecondsUntilRefill().value()), Interval, 2);
    Pass(Interval);
    EXPECT_EQ(energy.GetCurrentEnergy(), 46);
}

// What a walk ahead leaves behind when the clock has come back: the stretch that refilled then refills nothing again
// when it comes, and what lies on either side of it refills as ever.
TEST_F(EnergyTest, AStretchThatRefilledBeforeTheClockWentBackRefillsNothingAgain) {
    ASSERT_TRUE(energy.TrySpendEnergy(10));
    const std::int64_t now = Get<EnergyRepo>().GetData().nextRefreshTimestamp - Interval;
    Get<EnergyRepo>().GetData().refilledTimes.insert({now + 2 * Interval, now + 6 * Interval});
    Pass(Interval);
    EXPECT_EQ(energy.GetCurrentEnergy(), 41);
    // The refill at now + 2 * Interval falls on the start of the stretch and still counts; those
    // inside it give nothing.
    Pass(Interval);
    EXPECT_EQ(energy.GetCurrentEnergy(), 42);
    Pass(4 * Interval - 10);
    EXPECT_EQ(energy.GetCurrentEnergy(), 42);
    // Ten seconds before the stretch ends, the next refill lies a full interval beyond that end,
    // at now + 7 * Interval.
    EXPECT_NEAR(static_cast<double>(energy.SecondsUntilRefill().value()), Interval + 10, 3);
    Pass(Interval + 20);
    EXPECT_EQ(energy.GetCurrentEnergy(), 43);
    // And a refill set far ahead, as the clock left it, counts from the end of the stretch that holds now.
    Get<EnergyRepo>().GetData().refilledTimes.insert({now, now + 20 * Interval});
    Get<EnergyRepo>().UpdateNextRefreshTime(DateTime(2100, 1, 1).ToUnixSeconds());
    Pass(0);
    EXPECT_EQ(Get<EnergyRepo>().GetData().nextRefreshTimestamp, now + 21 * Interval);
}

// A full stretch saves only when the refill time changes: leaving it starts the clock, and coming back clears it.
TEST_F(EnergyTest, AFullStretchSavesOnlyWhenTheRefillTimeChanges) {
    int saves = 0;
    const Subscription counted = Get<Router>().Subscribe<SaveAllCommand>([&](const SaveAllCommand&) { ++saves; });
    energy.AddEnergy(10);
    Pass(0);
    Pass(0);
    EXPECT_EQ(saves, 0);

    // The spend saves, and so does the clock that it starts.
    ASSERT_TRUE(energy.TrySpendEnergy(15));
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(energy.SecondsUntilRefill(), Interval);
    energy.AddEnergy(5);
    Pass(0);
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(Get<EnergyRepo>().GetData().nextRefreshTimestamp, 0);
    EXPECT_FALSE(Reminder());
    Pass(0);
    EXPECT_EQ(saves, 3);
}

TEST_F(EnergyTest, AdvertsPayThreeTimesAGameDay) {
    const auto& toasts = Record<ShowGlobalInfoCommand>();
    auto& refills = Get<EnergyRefillService>();

    Get<FakeAds>().result.rewarded = false;
    const Future<> opening = OpenPopup();
    Tap("claimEnergyButton");
    EXPECT_TRUE(opening.IsPending());
    Get<FakeAds>().result.rewarded = true;
    Tap("claimEnergyButton");
    EXPECT_FALSE(opening.IsPending());

    for (int round = 0; round < 3; ++round) {
        // Two calls with no frame between them, six in all, though the popup's claim has left only
        // two of the day's three: 50 + 3 * 5 = 65.
        refills.ClaimWithAd();
        refills.ClaimWithAd();
        RunFrames(2);
    }
    EXPECT_EQ(energy.GetCurrentEnergy(), 65);

    OpenPopup();
    Tap("claimEnergyButton");
    EXPECT_EQ(toasts.at(0).text, Loc::Get("Energy/NoMoreClaimsForToday"));
    Pass(86400);
    EXPECT_EQ(refills.GetRemainingClaims(), 3);
    // What a walk ahead leaves behind when the clock has come back: the next day's adverts paid already.
    Get<EnergyRepo>().GetData().advertDays.insert(GameDayOf(Get<ITimestampProvider>().GetUtcNow().AddDays(1)));
    Pass(86400);
    EXPECT_EQ(refills.GetRemainingClaims(), 0);
    EXPECT_EQ(refills.ClaimWithAd().Result(), EnergyAdResult::NoClaimsLeft);
    Pass(86400);
    EXPECT_EQ(refills.GetRemainingClaims(), 3);
}

TEST_F(EnergyTest, AShortfallLeadsToThePopupAndFromThereToTheShop) {
    const auto& scrolls = Record<ScrollToShopSectionCommand>();
    Get<Router>().Publish(ShowInsufficientCurrencyCommand{CollectableIconType::Energy});
    Settle();
    // This button leads from the energy shortfall to the energy popup and scrolls nowhere. The gem
    // claim without gems then raises a shortfall of its own, whose button publishes the first
    // scroll.
    Tap("goToShopButton");
    Tap("claimWithGemButton");
    Tap("goToShopButton");
    EXPECT_EQ(scrolls.at(0).section, ShopSection::GemIAP);
    EXPECT_FALSE(Popups().HasAnyActivePopup());

    Get<InventoryDataRepo>().AddGems(100);
    OpenPopup();
    Tap("claimWithGemButton");
    // 100 gems buy 15 energy, which may go above the maximum.
    EXPECT_EQ(energy.GetCurrentEnergy(), 65);
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().gems, 0);
}

TEST_F(EnergyTest, EachShortfallsGoButtonLeadsToItsShelfOrOnlyCloses) {
    const auto& shelves = Record<ScrollToShopSectionCommand>();
    const struct {
        CollectableIconType currency;
        std::optional<ShopSection> shelf;
    } cases[] = {
        {CollectableIconType::Coin, ShopSection::Coins},
        {CollectableIconType::Gem, ShopSection::GemIAP},
        {CollectableIconType::KeyBasic, std::nullopt},
    };
    for (const auto& shortfall : cases) {
        SCOPED_TRACE(static_cast<int>(shortfall.currency));
        const std::size_t before = shelves.size();
        Get<InsufficientCurrencyHandler>().ShowInsufficientCurrency(shortfall.currency, 300, "upgrade");
        Settle();
        Tap("goToShopButton");
        EXPECT_FALSE(Popups().HasAnyActivePopup());
        // The list keeps the scrolls of earlier cases, so a currency without a shelf is checked by
        // the count; back() would show an older scroll.
        if (!shortfall.shelf) {
            EXPECT_EQ(shelves.size(), before);
            continue;
        }
        ASSERT_EQ(shelves.size(), before + 1);
        EXPECT_EQ(shelves.back().section, *shortfall.shelf);
        EXPECT_FALSE(shelves.back().settings.instant);
        EXPECT_EQ(shelves.back().settings.offset, 0);
    }
}

} // namespace
} // namespace vg
