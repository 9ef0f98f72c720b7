/*
 * Buys the passes and the revival pack through the store in the booted game, then reads the
 * outcome back from the repositories, the services and the fake analytics. The fixture replaces
 * the settings once the game is up. Some tests skip to a daily reset or an expiry, others withdraw
 * the trusted time to hold back a purchase or its delivery. Balances and event counts are taken
 * before a purchase and compared after it.
 */
#include "config/remote/RemoteConfig.h"
#include "core/time/GameCalendar.h"
#include "data/battle/EnergyRepo.h"
#include "data/battle/RevivalDataRepo.h"
#include "data/offers/MonthlyCardDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "data/shop/IapDataRepo.h"
#include "meta/services/energy/EnergyService.h"
#include "meta/services/stats/EvolutionMultiplierService.h"
#include "platform/ads/WrapperAdmonService.h"
#include "shop/offers/RevivalOffers.h"
#include "shop/offers/monthly/MonthlyCardConfig.h"
#include "shop/offers/monthly/MonthlyCardService.h"
#include "shop/offers/monthly/MonthlyCardsHandler.h"
#include "tests/app/offers/OfferFixture.h"
#include "tests/meta/support/RewardFields.h"
#include "tests/platform/support/PlatformFakes.h"

#include <gmock/gmock.h>

#include <limits>

namespace vg {
namespace {

using enum MonthlyPackType;

class Passes : public OfferFixture {
protected:
    // The settings are objects of the running game, so the base SetUp has to boot it before they
    // can be replaced.
    void SetUp() override {
        OfferFixture::SetUp();
        Get<MonthlyCardConfig>() = {.isEnabled = true,
                                    .triggerStartLevel = 0,
                                    .adFreeSku = "vg_ad_free",
                                    .monthlyCardSku = "vg_cards_monthly_base",
                                    .veilgateBoosterSku = "vg_cards_booster"};
        Get<RemoteConfig>().revivalPackConfig.enabled = true;
    }
    MonthlyCardService& Cards() { return Get<MonthlyCardService>(); }
    PurchaseResult BuyPass(MonthlyPackType type) { return Buy(std::string(Cards().GetSku(type))); }
    // Writes the stored energy itself, which lets a round begin above the limit, as with 90 where
    // the booster allows 80.
    void SetEnergy(int energy) {
        Get<EnergyRepo>().UpdateEnergy(energy);
        RunFrames(1);
    }
};

TEST_F(Passes, TheBoosterRaisesTheEnergyLimitAndTopsUpWithinIt) {
    // The limit becomes 80 and the top-up is worth 30, cut off at the limit: 45 gives 75, 70 would
    // give 100 and stops at 80, and 90 is already over and is neither raised nor lowered.
    const std::pair<int, int> cases[] = {{45, 75}, {70, 80}, {90, 90}};
    for (const auto& [before, after] : cases) {
        // Each round has to buy the pass anew, so the one left by the round before is taken away
        // first.
        Cards().Deactivate(VeilgateBooster);
        SetEnergy(before);
        const std::int64_t gems = Gems();
        // Events pile up over the rounds, so the check is for one more than before and not for one
        // in all.
        const std::size_t earnedBefore = Get<FakeAnalytics>().Named("econ_earn").size();
        const PurchaseResult result = BuyPass(VeilgateBooster);
        ASSERT_TRUE(result);
        // The top-up is part of the pass, not an earning of energy: analytics hears only of the gems.
        const auto earned = Get<FakeAnalytics>().Named("econ_earn");
        ASSERT_EQ(earned.size(), earnedBefore + 1) << before;
        EXPECT_EQ(earned.back().TextOf("type"), "gem");
        EXPECT_EQ(Get<EnergyService>().GetMaxEnergy(), 80);
        EXPECT_EQ(Get<EnergyService>().GetCurrentEnergy(), after) << before;
        EXPECT_EQ(Gems(), gems + 300);
        EXPECT_THAT(result.rewards, testing::ElementsAre(Reward::Gem(300)));
    }
    EXPECT_EQ(Cards().GetVeilgateMaxCap(5), std::numeric_limits<int>::max());
    EXPECT_FLOAT_EQ(Cards().GetVeilgateMultiplier(), 1.2f);
}

TEST_F(Passes, AMonthRunsToTheEndOfThePurchasesGameDayAndThirtyMore) {
    const DateTime now = Clock().GetUtcNow();
    ASSERT_TRUE(BuyPass(MonthlyCard));
    const std::int64_t expiry = Get<MonthlyCardDataRepo>().GetExpiryTimestamp(MonthlyCard);
    // Counted from the start of the game day, thirty-one days are that day and thirty whole ones
    // after it. With the reset at 16:00, a purchase on 9 March at 10:00 belongs to the day begun
    // on 8 March and runs out on 8 April at 16:00.
    EXPECT_EQ(expiry, GetGameDayStart(now).AddDays(31).ToUnixSeconds());
    EXPECT_EQ(Get<EvolutionMultiplierService>().GetRerollCount(), Cards().Config().dailyFreeExtraReroll);

    // Once a game day, from the purchase on.
    EXPECT_THAT(Cards().ClaimDailyReward(),
                testing::Optional(testing::ElementsAre(Reward::Gem(200), Reward::BetterKey(1))));
    EXPECT_EQ(Cards().ClaimDailyReward(), std::nullopt);
    Skip(GetGameDayStart(Clock().GetUtcNow()).AddDays(1) - Clock().GetUtcNow());
    EXPECT_TRUE(Cards().CanClaimDailyReward());

    Skip(DateTime::FromUnixSeconds(expiry) - Clock().GetUtcNow());
    EXPECT_FALSE(Cards().IsActive(MonthlyCard));
    EXPECT_TRUE(Cards().CanPurchase(MonthlyCard));
    EXPECT_EQ(Get<EvolutionMultiplierService>().GetRerollCount(), 0);
}

TEST_F(Passes, ATimedPassBoughtWithoutATrustedTimeStartsWhenTheTimeAnswers) {
    Clock().isTrusted = false;
    const std::int64_t gems = Gems();
    ASSERT_TRUE(BuyPass(VeilgateBooster));
    // The purchase has gone through but the pass has no time to start from, so its delivery stays
    // stored as pending and the gems wait with it.
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Get<IapDataRepo>().GetPendingDeliveries().size(), 1u);

    Clock().isTrusted = true;
    // Nothing is bought or asked for again: running frames is enough for the pending delivery to
    // be made once the time answers.
    RunFrames(2);
    RunFrames(2);
    EXPECT_TRUE(Cards().IsActive(VeilgateBooster));
    EXPECT_EQ(Gems(), gems + 300);
    EXPECT_TRUE(Get<IapDataRepo>().GetPendingDeliveries().empty());
}

// A pass bought from a menu's card tells its attempt first and shows what came with it; without a trusted time the
// purchase asks for the connection instead and tells nothing. Either way the caller hears the outcome.
TEST_F(Passes, AMenuPurchaseTellsItsAttemptAndCallsBackWithItsOutcome) {
    const std::shared_ptr<MonthlyCardsHandler> cards = Factory<MonthlyCardsHandler>(app->Root()).Create();
    std::vector<bool> heard;
    Clock().isTrusted = false;
    cards->HandlePurchase(VeilgateBooster, [&](bool bought) { heard.push_back(bought); });
    RunSeconds(0.5f);
    EXPECT_THAT(heard, testing::ElementsAre(false));
    EXPECT_TRUE(Get<FakeAnalytics>().Named("monthly_card").empty());

    Clock().isTrusted = true;
    const Future<bool> bought = cards->HandlePurchase(VeilgateBooster, [&](bool outcome) { heard.push_back(outcome); });
    RunSeconds(0.5f);
    Tap("LocalStore/button1");
    ASSERT_TRUE(RunUntil([&] { return !bought.IsPending(); }));
    EXPECT_TRUE(bought.Result());
    // The list still holds the false of the first try; each HandlePurchase adds one outcome.
    EXPECT_THAT(heard, testing::ElementsAre(false, true));
    std::vector<std::string> told;
    for (const auto& event : Get<FakeAnalytics>().Named("monthly_card"))
        told.push_back(event.TextOf("card_id") + " " + event.TextOf("type"));
    EXPECT_THAT(told, testing::ElementsAre("veilgate_booster attempt", "veilgate_booster purchase"));
    EXPECT_TRUE(RunUntil([&] { return Screen().TryFindShown("Popup_Reward/closeButton") != nullptr; }));
}

TEST_F(Passes, AdFreePaysAdvertsWithoutThemAndOnlyWhileTheFeatureIsOn) {
    ASSERT_TRUE(Get<IAdFreeOffer>().ShouldShowPopup());
    const auto bought = Get<IAdFreeOffer>().HandlePurchase();
    RunSeconds(0.5f);
    Tap("LocalStore/button1");
    ASSERT_TRUE(RunUntil([&] { return !bought.IsPending(); }));
    EXPECT_TRUE(bought.Result());
    // A battle's popup tells only of the purchase, not of an attempt.
    const auto told = Get<FakeAnalytics>().Named("monthly_card");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].TextOf("card_id"), "ad_free");
    EXPECT_EQ(told[0].TextOf("type"), "purchase");
    EXPECT_FALSE(Get<IAdFreeOffer>().ShouldShowPopup());
    // The result is read without running a frame, as with the pass there is no advert to wait for.
    EXPECT_TRUE(Get<WrapperAdmonService>().ShowRewardedWithAdFreeAsync("reroll").Result().adFree);

    // Ownership and effect are kept apart: the switch ends what the pass does, while the stored
    // lifetime purchase stays.
    Get<MonthlyCardConfig>().isEnabled = false;
    EXPECT_FALSE(Cards().IsActive(AdFree));
    EXPECT_TRUE(Get<MonthlyCardDataRepo>().IsAdFreeLifetime());
}

TEST_F(Passes, ARevivalPackGrowsWithThoseBoughtAndPaysForTheOneBought) {
    auto& pack = Get<IRevivalPackProvider>();
    auto& revivals = Get<RevivalDataRepo>();
    const std::pair<int, int> tiers[] = {{0, 2}, {1, 2}, {2, 5}, {3, 5}, {4, 11}};
    for (const auto& [count, coins] : tiers) {
        revivals.GetData().revivalPackPurchaseCount = count;
        EXPECT_EQ(pack.CoinRewardAmount(), coins) << count;
    }
    // A delayed delivery of the first pack still pays the first pack's coins.
    revivals.GetData().revivalPackPurchaseCount = 2;
    const int before = Get<InventoryDataRepo>().GetData().revivalCoins;
    ASSERT_TRUE(Buy("vg_revival"));
    // With two packs bought the provider offers 5, yet vg_revival pays 2: the coins follow the
    // product bought, while the count still goes from 2 to 3.
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().revivalCoins, before + 2);
    EXPECT_EQ(revivals.GetRevivalPackPurchaseCount(), 3);
}

TEST_F(Passes, ACancelledPurchaseChangesNothing) {
    const std::int64_t gems = Gems();
    // The false answers the dialog with its other button, which BuyPass has no way to do.
    EXPECT_FALSE(Buy(std::string(Cards().GetSku(VeilgateBooster)), false));
    EXPECT_FALSE(Cards().IsPurchased(VeilgateBooster));
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Get<IapDataRepo>().GetPurchaseCount(), 0);
}

} // namespace
} // namespace vg
