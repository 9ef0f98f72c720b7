/*
 * Runs the shop's two currency shelves: coin packs, paid by gems or at times free or by advert,
 * and gem bundles bought through the store. Both tie cards to products by position, so the order
 * of a node's children, of the product table and of the tap names has to agree. Both constructors
 * hook up the clicks, and both Refresh methods remember what they last drew and skip the rest. A
 * click doesn't rely on what was drawn but asks the services again before it claims or buys.
 */
#include "shop/screen/CurrencyShelves.h"

#include "base/signals/Router.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/time/ITimestampProvider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/kit/rewards/RewardCollectionService.h"
#include "meta/kit/visuals/RewardIconDatabase.h"
#include "meta/model/rewards/Reward.h"
#include "platform/analytics/UIAnalytics.h"
#include "shop/screen/PriceTag.h"
#include "shop/store/IapService.h"
#include "shop/store/Products.h"
#include "ui/platform/NotificationPermissionService.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vg {

namespace {

constexpr auto CoinsFree = UIAnalytics::Tap::Sent("shop_coin_free");
constexpr auto CoinsAd = UIAnalytics::Tap::Sent("shop_coin_ad");

// A pack bought with gems is tapped under the words that also name its spending and its coins.
constexpr auto CoinsGem1 = UIAnalytics::Tap::Sent("shop_coin_small");
constexpr auto CoinsGem2 = UIAnalytics::Tap::Sent("shop_coin_medium");
constexpr auto CoinsGem3 = UIAnalytics::Tap::Sent("shop_coin_large");
constexpr std::array CoinsGem{CoinsGem1, CoinsGem2, CoinsGem3};
// Checks at compile time that the tap names match the packs' sources in text, order and number.
// OnCoinButtonClicked indexes CoinsGem by pack, so a pack added or moved without its name stops
// the build here instead of being reported under another's.
static_assert(std::ranges::equal(CoinsGem, CoinsService::Packs, {}, &UIAnalytics::Tap::Text, &CoinPack::source));

// A bundle of gems is tapped under the store's id for it.
constexpr auto GemsIap1 = UIAnalytics::Tap::Sent("vg_gems_xs");
constexpr auto GemsIap2 = UIAnalytics::Tap::Sent("vg_gems_s");
constexpr auto GemsIap3 = UIAnalytics::Tap::Sent("vg_gems_m");
constexpr auto GemsIap4 = UIAnalytics::Tap::Sent("vg_gems_l");
constexpr auto GemsIap5 = UIAnalytics::Tap::Sent("vg_gems_xl");
constexpr auto GemsIap6 = UIAnalytics::Tap::Sent("vg_gems_xxl");
constexpr std::array GemsIap{GemsIap1, GemsIap2, GemsIap3, GemsIap4, GemsIap5, GemsIap6};
// The same check against the store ids, for Buy, which uses one index for both GameProducts and
// GemsIap.
static_assert(std::ranges::equal(GemsIap, GameProducts, {}, &UIAnalytics::Tap::Text, &GameProduct::storeId));

} // namespace

CoinsView::CoinsView(Node& node, Deps deps) : Behaviour(node), _deps(deps) {
    // The node needs at least as many children as there are packs, as they are indexed without a
    // check. The click carries the pack's index, not its state, which can change between draw and
    // tap.
    for (std::size_t pack = 0; pack < CoinsService::Packs.size(); ++pack)
        Listen(node.Children()[pack]->Get<Button>().OnClick, [this, pack] { return OnCoinButtonClicked(pack); });
}

void CoinsView::Refresh() {
    // The time is read once, so the state and the advert count of the first card belong to the
    // same moment.
    const auto now = _deps.clock.TryGetUtcNow();
    for (std::size_t index = 0; index < CoinsService::Packs.size(); ++index) {
        const CoinPack& pack = CoinsService::Packs[index];
        const CardState card{.state = StateOf(index, now),
                             .reward = _deps.coins.GetReward(pack),
                             .adClaims = index == 0 && now ? _deps.coins.GetAdClaimsRemaining(*now) : 0,
                             .affordable = _deps.coins.CanAffordWithGems(pack)};
        // An entry is empty until its card is first drawn, and an empty optional equals no
        // CardState, so the first Refresh draws them all.
        if (_drawn[index] == card) continue;
        _drawn[index] = card;
        Draw(index, card);
    }
}

void CoinsView::Draw(std::size_t index, const CardState& card) {
    const CoinPack& pack = CoinsService::Packs[index];
    const Node& node = *GetNode().Children()[index];
    node.Find<Label>("amountText").SetText(std::to_string(card.reward));
    // The dot marks a pack that costs no gems, whether free or paid by an advert.
    node.Find("redDot").SetActive(card.state != CoinButtonState::Gem);
    // The free word and the gem price share the "price" node, while the advert count has its own,
    // so exactly one of the two shows in any state.
    node.Find("price").SetActive(card.state != CoinButtonState::Ad);
    node.Find("adPrice").SetActive(card.state == CoinButtonState::Ad);
    // Only a gem price can be out of reach, so a free or advert card stays lit whatever the
    // player's gems.
    node.Get<Button>().SetGreyed(card.state == CoinButtonState::Gem && !card.affordable);

    if (card.state == CoinButtonState::Free)
        ShowPrice(node.Find("price"), {"", Loc::Get("Common/Free")});
    else if (card.state == CoinButtonState::Gem)
        ShowPrice(node.Find("price"), {_deps.icons.Find(Reward::Gem(pack.gemCost)).icon, std::to_string(pack.gemCost)});
    else
        node.Find<Label>("adPrice").SetText(Loc::Format("Shop/FreeCount", card.adClaims));
}

CoinButtonState CoinsView::StateOf(std::size_t pack, std::optional<DateTime> now) const {
    // The time is tested before it is dereferenced. Packs after the first skip the service call
    // and cost gems at any hour.
    return pack == 0 && now ? _deps.coins.GetButton0State(*now) : CoinButtonState::Gem;
}

CoinButtonState CoinsView::StateOf(std::size_t pack) const { return StateOf(pack, _deps.clock.TryGetUtcNow()); }

Task<> CoinsView::OnCoinButtonClicked(std::size_t pack) {
    // The coin shelf sells nothing until the time is known, not even for gems.
    const auto known = _deps.clock.TryGetUtcNow();
    if (!known) co_return;
    const DateTime now = *known;
    // The state is worked out again from the time of the tap, so a card drawn as free but claimed
    // since goes by its present state.
    switch (StateOf(pack, now)) {
    case CoinButtonState::Free:
        UIAnalytics::Track(UIAnalytics::Screen::Shop, CoinsFree);
        _deps.coins.ClaimFreeCoins(now);
        _deps.notificationPermission.ShowPermissionPopupIfNeeded();
        break;
    case CoinButtonState::Ad:
        UIAnalytics::Track(UIAnalytics::Screen::Shop, CoinsAd);
        // The wait may last as long as the advert, yet the claim is made with the time of the tap.
        // A false result brings the toast.
        if (!co_await _deps.coins.WatchAdForCoins(now))
            _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("Shop/AdNotAvailable")});
        break;
    case CoinButtonState::Gem:
        UIAnalytics::Track(UIAnalytics::Screen::Shop, CoinsGem[pack]);
        // Entries follow the order of CoinsService::Packs, as pack picks the method to call: pack
        // 1, for instance, calls BuyButton2Coins. A new pack needs an entry here too, which the
        // static_assert above doesn't check.
        constexpr std::array Buys{&CoinsService::BuyCoinsWithGems, &CoinsService::BuyButton2Coins,
                                  &CoinsService::BuyButton3Coins};
        (_deps.coins.*Buys[pack])();
        break;
    }
}

GemIAPView::GemIAPView(Node& node, Deps deps) : Behaviour(node), _deps(deps) {
    // Amounts and names are written just once, here; Refresh touches only the prices and the
    // greying.
    for (std::size_t index = 0; index < GameProducts.size(); ++index) {
        const GameProduct& bundle = GameProducts[index];
        const Node& card = *node.Children()[index];
        card.Find<Label>("amountText").SetText(Loc::Format("Shop/GemsAmount", bundle.gemAmount));
        card.Find<Label>("detailsText").SetText(Loc::Get(bundle.displayNameKey));
        Listen(card.Get<Button>().OnClick, [this, index] { return Buy(index); });
    }
}

void GemIAPView::Refresh() {
    const bool fetched = _deps.store.ProductsFetched();
    // The record starts empty, so the first call draws whatever the store can say so far. Later
    // calls return at once until ProductsFetched changes its answer.
    if (std::exchange(_drawnFetched, fetched) == fetched) return;
    for (std::size_t index = 0; index < GameProducts.size(); ++index) {
        const std::string_view productId = GameProducts[index].productId;
        const Node& card = *GetNode().Children()[index];
        ShowPrice(card.Find("price"), {"", _deps.store.GetProductPrice(productId)});
        card.Get<Button>().SetGreyed(!_deps.store.IsPriceAvailable(productId));
    }
}

Task<> GemIAPView::Buy(std::size_t index) {
    const GameProduct& bundle = GameProducts[index];
    // A bundle whose price the store hasn't named is switched off.
    if (!_deps.store.IsPriceAvailable(bundle.productId)) co_return;
    UIAnalytics::Track(UIAnalytics::Screen::Shop, GemsIap[index]);
    // The gems are handed over only after the purchase has come back true; otherwise the coroutine
    // ends without a reward.
    if (co_await _deps.store.Purchase(std::string(bundle.productId)))
        _deps.collection.CollectRewards({{CollectableIconType::Gem, TargetType::Gem, bundle.gemAmount}});
}

} // namespace vg
