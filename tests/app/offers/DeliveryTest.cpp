/*
 * Follows a paid order from the store to the feature that grants it, also when that feature can't
 * deliver yet or the app dies before it saves. The store offers a product to the purchase
 * listeners, and a delivery still owed stays in the purchase data with the names of those that owe
 * it. A listener of the tests' own is registered at boot, so they can choose when it becomes able
 * to deliver. Restarts reuse the same data folder, which is how a debt or a finished order carries
 * over.
 */
#include "base/files/KeyValueSettings.h"
#include "data/player/InventoryDataRepo.h"
#include "data/shop/IapDataRepo.h"
#include "liveops/tower/TreasureTowerPacks.h"
#include "shop/offers/chapter/ChapterPackConfig.h"
#include "shop/offers/limited/LimitedTimeOfferConfig.h"
#include "shop/offers/monthly/MonthlyCardConfig.h"
#include "shop/offers/piggy/PiggyBankConfig.h"
#include "shop/offers/starter/StarterPackConfig.h"
#include "shop/store/IapService.h"
#include "tests/app/support/AppFixture.h"
#include "tests/engine/support/ScreenActions.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace vg {
namespace {

namespace fs = std::filesystem;

/// A feature that can deliver only once it is told that it can, as one does before its configuration.
struct SlowFeature final : IPurchaseListener {
    bool isReady = false;
    int deliveries = 0;

    std::string_view PurchaseListenerName() const override { return "slow_feature"; }
    // Gives one of three answers: an empty grant for a product that isn't its own, Pending while
    // it can't deliver, and the reward after that. The counter moves only with the reward, so a
    // double delivery would show as 2.
    PurchaseGrant OnPurchaseCompleted(const std::string& productId) override {
        if (productId != "vg_slow") return {};
        if (!isReady) return PurchaseGrant::Pending();
        ++deliveries;
        return {{Reward::Coin(5)}};
    }
};

class Deliveries : public AppFixture {
protected:
    // Every start makes a new SlowFeature, which is again not ready and has counted nothing. A
    // test must set it up anew after a restart.
    void Start() {
        Boot([](Scope& scope) { scope.Add<SlowFeature>().As<IPurchaseListener>(); });
    }
    /// Starts again from what is on the disk now, without the saves of an orderly exit.
    void StartAfterKill() {
        // The copy has to be taken while the app still lives, since taking the app down may write
        // its saves. Putting the copy back afterwards undoes those writes.
        const TempFolder atTheKill;
        fs::copy(dataFolder.Path(), atTheKill.Path(), fs::copy_options::recursive);
        app.reset();
        fs::remove_all(dataFolder.Path());
        fs::copy(atTheKill.Path(), dataFolder.Path(), fs::copy_options::recursive);
        Start();
    }
    SlowFeature& Feature() { return Get<SlowFeature>(); }
    // Refers to the list inside the running app, so ask again after a restart instead of keeping
    // the reference.
    const std::vector<PendingDelivery>& Pending() { return Get<IapDataRepo>().GetPendingDeliveries(); }
    std::int64_t Gems() { return Get<InventoryDataRepo>().GetData().gems; }
};

TEST_F(Deliveries, EveryFeatureThatSellsHearsOfAProductInTheOneOrderOfDelivery) {
    Start();
    std::vector<std::string_view> order;
    // The listeners come in the order in which they are offered a product. The test's own is last,
    // as Boot adds it to those of the app.
    for (const IPurchaseListener* listener : app->Root().GetAll<IPurchaseListener>())
        order.push_back(listener->PurchaseListenerName());
    EXPECT_THAT(order, testing::ElementsAre("revival_packs", "monthly_cards", "chapter_packs", "treasure_tower_pack",
                                            "limited_time_offers", "SeasonPassPurchaseService", "veilgate_bounty",
                                            "piggy_bank", "slow_feature"));
}

// Each offer names its products in its own settings; the store must ask the prices of all of them.
TEST_F(Deliveries, TheStoreAsksThePricesOfWhatEveryOfferSells) {
    Start();
    RunFrames(2);
    ASSERT_TRUE(Get<IapService>().ProductsFetched());
    const MonthlyCardConfig& cards = Get<MonthlyCardConfig>();
    // The lookups use at(0), which throws on an empty list, so a configuration without products
    // fails the test instead of reading past the end.
    const std::vector<std::string> skus = {Get<StarterPackConfig>().tierConfigs.at(0).sku,
                                           cards.adFreeSku,
                                           cards.monthlyCardSku,
                                           cards.veilgateBoosterSku,
                                           Get<ChapterPackConfig>().packs.at(0).sku,
                                           Get<PiggyBankConfig>().productId,
                                           Get<LimitedTimeOfferDefinitionConfig>().definitions.at(0).sku,
                                           Get<TreasureTowerRemoteConfig>().packConfigs.at(0).sku};
    for (const std::string& sku : skus) EXPECT_TRUE(Get<IapService>().IsPriceAvailable(sku)) << sku;
}

TEST_F(Deliveries, AFeatureThatCannotDeliverYetIsOfferedTheProductAgainUntilItHas) {
    Start();
    auto& store = Get<IapService>();
    // True means that the order was accepted, not that it was delivered: the feature has counted
    // nothing and the product is now owed.
    ASSERT_TRUE(store.GrantOrder({"vg_slow", "order-1"}));
    EXPECT_EQ(Feature().deliveries, 0);
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_THAT(Pending()[0].listeners, testing::ElementsAre("slow_feature"));
    // The same order number is refused the second time, so a repeated report from the store can't
    // add a second debt.
    EXPECT_FALSE(store.GrantOrder({"vg_slow", "order-1"}));

    // Still owed after a restart, and delivered at the first chance once the feature can.
    RunFrames(2);
    // The first app must be gone before the second one reads the folder they share.
    app.reset();
    Start();
    EXPECT_EQ(Pending().size(), 1u);
    Feature().isReady = true;
    // The first retry delivers and clears the debt; the second must find nothing left to do. The
    // purchase counts once through the delay, the restart and both retries.
    Get<IapService>().RetryPendingDeliveries();
    Get<IapService>().RetryPendingDeliveries();
    EXPECT_EQ(Feature().deliveries, 1);
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(Get<IapDataRepo>().GetPurchaseCount(), 1);
}

TEST_F(Deliveries, AnOrderPaidForButNotSavedIsDeliveredOnceAtTheNextStart) {
    Start();
    const std::int64_t before = Gems();
    // The purchase stays pending until the local store's dialog is answered, so the future is kept
    // and its button tapped below.
    const auto purchase = Get<IapService>().Purchase("gem_2");
    RunSeconds(0.5f);
    ASSERT_TRUE(ScreenActions(app->GetEngine()).TryFindShown("LocalStore/button1"));
    ScreenActions(app->GetEngine()).TapOn("LocalStore/button1");
    // Killed within the frame that delivered, before any save.
    ASSERT_TRUE(RunUntil([&] { return !purchase.IsPending(); }));
    ASSERT_TRUE(purchase.Result());
    EXPECT_EQ(Gems(), before + 500);
    // Without these files the disk knows neither the purchase nor the gems, and the balance falls
    // back to what it was before. The 500 gems can only return if the next start delivers the
    // order again.
    dataFolder.Remove("iap_data.json");
    dataFolder.Remove("inventory_data.json");
    // The first start has to deliver the order and the second has to leave it alone, so count and
    // balance are the same after both.
    for (int start = 0; start < 2; ++start) {
        StartAfterKill();
        RunSeconds(1);
        EXPECT_EQ(Get<IapDataRepo>().GetPurchaseCount(), 1);
        EXPECT_EQ(Gems(), before + 500);
    }
    EXPECT_EQ(Get<KeyValueSettings>().GetString("local_store_unfinished_orders"), "");
}

} // namespace
} // namespace vg
