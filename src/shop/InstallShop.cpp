/*
 * Registers the shop's services in a scope, along with the config sections, product ids and badges
 * of its offers. `InstallShop` adds the chests, the currency services and the store, then calls
 * `InstallOffers`, and ends with the shop's menu screen. Each offer there follows much the same
 * pattern: remote section first, then the product ids read from it, then its services and badge.
 * What other code asks for by interface is listed in `As`; the rest is registered under its own
 * type alone.
 */
#include "shop/InstallShop.h"

#include "base/container/Scope.h"
#include "config/loading/DesignerAsset.h"
#include "config/loading/RemoteSection.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "shop/chests/RuneChestService.h"
#include "shop/chests/SupplyChests.h"
#include "shop/currency/CoinsService.h"
#include "shop/currency/DailyGemsService.h"
#include "shop/offers/chapter/ChapterPackConfig.h"
#include "shop/offers/chapter/ChapterPackService.h"
#include "shop/offers/limited/LimitedTimeOfferAnalytics.h"
#include "shop/offers/limited/LimitedTimeOfferBadge.h"
#include "shop/offers/limited/LimitedTimeOfferConfig.h"
#include "shop/offers/limited/LimitedTimeOfferService.h"
#include "shop/offers/monthly/AdFreeHandler.h"
#include "shop/offers/monthly/MonthlyCardBadge.h"
#include "shop/offers/monthly/MonthlyCardConfig.h"
#include "shop/offers/monthly/MonthlyCardPurchaseService.h"
#include "shop/offers/monthly/MonthlyCardService.h"
#include "shop/offers/piggy/PiggyBankAnalytics.h"
#include "shop/offers/piggy/PiggyBankBadge.h"
#include "shop/offers/piggy/PiggyBankConfig.h"
#include "shop/offers/piggy/PiggyBankService.h"
#include "shop/offers/revival/RevivalPackPurchaseService.h"
#include "shop/offers/starter/StarterPackAnalytics.h"
#include "shop/offers/starter/StarterPackBadge.h"
#include "shop/offers/starter/StarterPackConfig.h"
#include "shop/offers/starter/StarterPackService.h"
#include "shop/screen/ShopController.h"
#include "shop/store/IapService.h"
#include "shop/store/LocalStore.h"
#include "shop/store/PurchaseBlockingView.h"
#include "shop/store/StoreSkus.h"
#include "ui/lobby/IMenuScreen.h"

#include <fmt/format.h>

namespace vg {
namespace {

/// Puts the purchase blocker on the stage for the whole run.
struct BlockerLayer final : IInitializable {
    struct Deps {
        Stage& stage;
    } deps;
    explicit BlockerLayer(Deps given) : deps(given) {}

    // The blocker hangs from the root of the persistent scene, not from a screen, so it doesn't
    // depend on which screen is open. The view is added in code to the instantiated prefab.
    void Initialize() override {
        deps.stage.PersistentScene().Root().Instantiate("shop/purchase_blocker").Add<PurchaseBlockingView>();
    }
};

// Describes the bank's section in one line of text, since it has no list whose entries could be
// counted. An active bank with the values 5 and 100 gives "isFeatureActive:true, enemyToGem:5,
// fullGemAmount:100".
std::string PiggyBankSummary(const PiggyBankConfig& bank) {
    return fmt::format("isFeatureActive:{}, enemyToGem:{}, fullGemAmount:{}", bank.isFeatureActive, bank.enemyToGem,
                       bank.fullGemAmount);
}

// The features that deliver products are offered to the store by the app, in the order of delivery.
void InstallOffers(Scope& scope) {
    // The revival pack has neither a remote section nor product ids registered here, unlike the
    // offers below.
    scope.Add<RevivalPackPurchaseService>().As<IRevivalPackProvider, IBootstrapConfigurationCompleted>();
    scope.Add<RevivalPackPurchaseListener>().As<IBootstrapConfigurationCompleted>();

    // No summary function is given for this section, hence the null.
    AddRemoteSection<MonthlyCardConfig>(scope, "monthlyCardConfig", nullptr);
    // The ids are read through a function of the config, not listed here, so they follow whatever
    // the section holds. A new card needs its id added to this list.
    AddStoreSkus<MonthlyCardConfig>(scope, [](const MonthlyCardConfig& cards) {
        return std::vector{cards.adFreeSku, cards.monthlyCardSku, cards.veilgateBoosterSku};
    });
    // One service answers for all four benefits of the cards, so the code that uses a benefit
    // depends only on its narrow interface and not on the cards.
    scope.Add<MonthlyCardService>()
        .As<IFreeRerollProvider, IVeilgateBoosterProvider, IMaxEnergyOverride, IAdFreePass>();
    scope.Add<MonthlyCardPurchaseService>().As<IBootstrapConfigurationCompleted>();
    scope.Add<AdFreeHandler>().As<IAdFreeOffer>();
    scope.Add<VeilgateBoosterHandler>().As<IVeilgateBoosterOffer>();
    scope.Add<MonthlyCardBadge>().As<ILobbyBadge>();

    AddRemoteSection<ChapterPackConfig>(scope, "chapterPackConfig", CountEntries<&ChapterPackConfig::packs>);
    // A disabled config yields an empty list, so its packs contribute no product ids even when the
    // section still contains them. The empty vector is spelled out because both arms of the
    // conditional need a common type.
    AddStoreSkus<ChapterPackConfig>(
        scope,
        [](const ChapterPackConfig& packs) {
            return packs.isEnabled ? SkusOf(packs.packs) : std::vector<std::string>();
        },
        "chapter pack");
    scope.Add<ChapterPackService>().As<IBootstrapConfigurationCompleted>();
    scope.Add<ChapterPackPurchaseService>().As<IBootstrapConfigurationCompleted>();

    AddRemoteSection<StarterPackConfig>(scope, "starterPackConfig", CountEntries<&StarterPackConfig::tierConfigs>);
    // One id is gathered for the tiers through `SkusOf`, with no enabled flag consulted, unlike
    // the chapter packs above.
    AddStoreSkus<StarterPackConfig>(scope, [](const StarterPackConfig& pack) { return SkusOf(pack.tierConfigs); });
    scope.Add<StarterPackAnalytics>();
    scope.Add<StarterPackPurchaseService>().As<IBootstrapConfigurationCompleted>();
    scope.Add<StarterPackService>().As<IBootstrapConfigurationCompleted>();
    scope.Add<StarterPackBadge>().As<ILobbyBadge>();

    // These offers are split over three sections: slots, definitions and attachments. Only the
    // definitions carry product ids, so only they are passed to `AddStoreSkus` below.
    AddRemoteSection<LimitedTimeOfferSlotConfig>(scope, "limitedTimeOfferSlotConfig",
                                                 CountEntries<&LimitedTimeOfferSlotConfig::slots>);
    AddRemoteSection<LimitedTimeOfferDefinitionConfig>(scope, "limitedTimeOfferDefinitionConfig",
                                                       CountEntries<&LimitedTimeOfferDefinitionConfig::definitions>);
    AddRemoteSection<LimitedTimeOfferAttachmentConfig>(scope, "limitedTimeOfferAttachmentConfig",
                                                       CountEntries<&LimitedTimeOfferAttachmentConfig::attachments>);
    AddStoreSkus<LimitedTimeOfferDefinitionConfig>(
        scope, [](const LimitedTimeOfferDefinitionConfig& offers) { return SkusOf(offers.definitions); },
        "limited time offer");
    scope.Add<LimitedTimeOfferAnalytics>();
    scope.Add<LimitedTimeOfferFactory>().As<ILiveopsStreamFactory>();
    scope.Add<LimitedTimeOfferPurchaseListener>().As<IBootstrapConfigurationCompleted>();
    scope.Add<HeroOfferCardSource>().As<IHeroCardSource>();
    scope.Add<LimitedTimeOfferStrip>();
    // Each index makes a separate type from the template, which lets the five badges be registered
    // side by side. They cover indices 0 to 4; a further badge needs another line.
    scope.Add<LimitedTimeOfferBadgeAt<0>>().As<ILobbyBadge>();
    scope.Add<LimitedTimeOfferBadgeAt<1>>().As<ILobbyBadge>();
    scope.Add<LimitedTimeOfferBadgeAt<2>>().As<ILobbyBadge>();
    scope.Add<LimitedTimeOfferBadgeAt<3>>().As<ILobbyBadge>();
    scope.Add<LimitedTimeOfferBadgeAt<4>>().As<ILobbyBadge>();

    AddRemoteSection<PiggyBankConfig>(scope, "piggyBankConfig", PiggyBankSummary);
    // The bank sells a single product, but the store expects a list, so the id is wrapped in a
    // vector of one.
    AddStoreSkus<PiggyBankConfig>(scope, [](const PiggyBankConfig& bank) { return std::vector{bank.productId}; });
    scope.Add<PiggyBankAnalytics>();
    scope.Add<PiggyBankService>().As<IBootstrapConfigurationCompleted, IPiggyBankBannerProvider>();
    scope.Add<PiggyBankPurchaseListener>().As<IBootstrapConfigurationCompleted>();
    scope.Add<PiggyBankBadge>().As<ILobbyBadge>();
}

} // namespace

void InstallShop(Scope& scope) {
    // `ChestCounter` is a plain struct of references, so a lambda builds it and fills its fields
    // from the resolver. The chests keep a reference to it, not a copy, so it has to outlive them.
    scope.AddMade<ChestCounter>(
        [](Resolver& services) { return std::make_unique<ChestCounter>(services.Fill<ChestCounter>()); });
    // The four chests are added under their concrete types. They share the base `ChestService`, so
    // a registration by that base alone could not tell them apart.
    scope.Add<BasicSuppliesService>();
    scope.Add<BetterSuppliesService>();
    scope.Add<SGradeSuppliesService>();
    scope.Add<RuneChestService>();
    scope.Add<CoinsService>();
    scope.Add<DailyGemsService>();

    // The local store's prices come from a designer asset, unlike the offers' configs, which are
    // remote sections.
    AddDesignerAsset<LocalStorePrices>(scope, "LocalStorePrices");
    scope.Add<LocalStore>().As<IStore>();
    scope.Add<IapService>().As<IBootstrapConfigurationCompleted, IBootstrapGameReady>();
    scope.Add<BlockerLayer>();
    InstallOffers(scope);
    AddMenuScreen<ShopController>(scope, MainMenuTab::Shop, "shop/shop");
}

} // namespace vg
