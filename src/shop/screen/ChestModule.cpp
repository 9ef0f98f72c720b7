/*
 * Runs one chest's shop panel, from drawing its buttons to opening the chest and handing the
 * prizes to the reveal popup. Refresh polls the chest service and redraws what changed, while a
 * tap works out its order afresh through OrderFor, pays through the service and passes the results
 * to Reveal. Reveal also gives the popup a callback to OpenMore, which leads back into Reveal, so
 * a player can go on opening without returning to the panel. An advert opening takes the same path
 * once its results arrive.
 */
#include "shop/screen/ChestModule.h"

#include "base/signals/Router.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/text/Loc.h"
#include "core/text/TimeSpanExtensions.h"
#include "core/time/ITimestampProvider.h"
#include "data/common/DailyAdsRepo.h"
#include "engine/scene/PrefabElement.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/kit/items/ItemInfoService.h"
#include "meta/kit/visuals/RewardIconDatabase.h"
#include "platform/ads/IAdmonService.h"
#include "platform/analytics/UIAnalytics.h"
#include "shop/common/ShopConstants.h"
#include "shop/screen/ShopChestAnimationView.h"
#include "ui/popups/PopupLoader.h"

#include <fmt/format.h>

#include <utility>

namespace vg {
namespace {

constexpr ChestOrder OneKey{};
constexpr ChestOrder TenKeys{.isMulti = true};

void Toast(Router& router, std::string_view key) { router.Publish(ShowGlobalInfoCommand{Loc::Get(key)}); }

void TrackTap(UIAnalytics::Tap name) {
    if (!name.Empty()) UIAnalytics::Track(UIAnalytics::Screen::Shop, name);
}

} // namespace

ChestModule::ChestModule(Node& node, Deps deps, ChestService& chest, const ChestTapNames& taps, ChestColorType color)
    : Behaviour(node), _deps(deps), _chest(chest), _taps(taps), _color(color) {
    constexpr std::pair<std::string_view, Offer> Offers[] = {
        {"openButton", Offer::Best}, {"singleButton", Offer::Single}, {"multiButton", Offer::Multi}};
    // A panel may lack some of these nodes: a missing one gets no entry in _buttons, and OnTap
    // passes over it, so DrawButtons can use its node pointers unchecked.
    for (const auto& [name, offer] : Offers) {
        if (Node* button = node.TryFind(name)) _buttons.push_back({button, offer});
        OnTap(name, [this, offer] { OnOpenPressed(offer); });
    }
    OnTap("adButton", [this] { Spawn(OpenWithAd()); });
    OnTap("contentsButton", [this] { ShowContents(); });
}

bool ChestModule::HasNotification() const {
    // A locked chest reports nothing, even with keys in hand, because Refresh hides its panel.
    return _chest.IsUnlocked() && (_chest.GetKeyCount() > 0 || AdClaimsRemaining() > 0);
}

void ChestModule::Refresh() {
    GetNode().SetActive(_chest.IsUnlocked());
    if (!GetNode().IsActiveSelf()) return;

    const PityProgress pity = _chest.GetPityProgress();
    const DrawnFrom from{.keys = _chest.GetKeyCount(),
                         .affordsOneForGems = _chest.CanAfford({.withGems = true}),
                         .affordsTenForGems = _chest.CanAfford({.withGems = true, .isMulti = true}),
                         .epicPity = pity.epic,
                         .topPity = pity.top};
    // The optional starts empty and so differs from the first snapshot, which makes the first
    // Refresh draw. Anything new that DrawButtons reads has to be reflected in DrawnFrom, or the
    // buttons keep their old look.
    if (from != _drawnFrom) {
        _drawnFrom = from;
        DrawButtons(pity);
    }
    // The advert part depends on the clock, which the snapshot leaves out, so it is refreshed on
    // its own and keeps its own record of what it shows.
    if (Node* adButton = GetNode().TryFind("adButton")) RefreshAd(*adButton);
}

void ChestModule::DrawButtons(PityProgress pity) {
    for (const auto& [button, offer] : _buttons) {
        const ChestOrder order = OrderFor(offer);
        // The dot means keys can pay for this button's order; being able to afford it with gems
        // doesn't light it.
        const bool hasKeys = !order.withGems && _chest.CanAfford(order);
        ShowPrice(*button, PriceOn(*button, order, offer == Offer::Best));
        button->Find<Label>("label").SetText(Loc::Format("Shop/OpenCount", order.Count()));
        button->Find("redDot").SetActive(hasKeys);
        button->Get<Button>().SetGreyed(!_chest.CanAfford(order));
    }
    RefreshPity("epicPityText", ShopConstants::EpicPityThreshold - pity.epic);
    RefreshPity("topPityText", ShopConstants::TopPityThreshold - pity.top);
}

void ChestModule::OnTap(std::string_view button, std::function<void()> action) {
    if (const Node* node = GetNode().TryFind(button)) Listen(node->Get<Button>().OnClick, std::move(action));
}

// Best becomes a ten when the keys cover ten, otherwise a single. Keys are then preferred, and
// gems step in only if the keys fall short and the gem price isn't 0. With 4 keys, Best opens one
// for a key, while Multi asks for gems. A gem price of 0 keeps the order on keys, so a press
// without enough of them ends in the keys toast.
ChestOrder ChestModule::OrderFor(Offer offer) const {
    const bool isMulti = offer == Offer::Multi || (offer == Offer::Best && _chest.CanAfford(TenKeys));
    const ChestOrder keys{false, isMulti};
    const ChestOrder gems{true, isMulti};
    return _chest.CanAfford(keys) || _chest.PriceOf(gems) == 0 ? keys : gems;
}

std::optional<ChestOrder> ChestModule::OrderAfter(ChestOrder last) const {
    // Gems are offered again even when they have run out; Reveal then passes canOpenMore as false.
    // After a ten paid from 13 keys, the 3 left can't cover another ten, so the next offer is one
    // key.
    if (last.withGems || _chest.CanAfford(last)) return last;
    return _chest.CanAfford(OneKey) ? std::optional(OneKey) : std::nullopt;
}

PriceTag ChestModule::TagOf(ChestOrder order, bool marksGemCount) const {
    const int price = _chest.PriceOf(order);
    if (order.withGems)
        return {_deps.icons.Find(Reward::Gem(price)).icon,
                marksGemCount ? fmt::format("x{0}", price) : std::to_string(price)};
    // Keys read as held against needed: 3 held for a price of 10 gives "3/10".
    return {_deps.icons.Find({.kind = _chest.Terms().key}).icon, fmt::format("{0}/{1}", _chest.GetKeyCount(), price)};
}

PriceTag ChestModule::PriceOn(const Node& button, ChestOrder order, bool marksGemCount) const {
    PriceTag tag = TagOf(order, marksGemCount);
    // A button may name the words of its price: the keys held, or the gems, go into them.
    const PrefabElement* source = button.Source();
    // Without a source element or a text key, the wording from TagOf stays.
    const std::string_view key = source ? source->Text(order.withGems ? "data-gem-text" : "data-key-text") : "";
    if (!key.empty()) tag.text = Loc::Format(key, order.withGems ? _chest.PriceOf(order) : _chest.GetKeyCount());
    return tag;
}

int ChestModule::AdClaimsRemaining() const {
    const auto now = _deps.clock.TryGetUtcNow();
    // An unknown time counts as no claims, which hides the advert button and keeps adverts out of
    // HasNotification.
    return now ? _chest.GetAdClaimsRemaining(*now) : 0;
}

void ChestModule::OnOpenPressed(Offer offer) {
    const ChestOrder order = OrderFor(offer);
    Track(order);
    // Open runs before Reveal's body, so Reveal sees the keys and gems left after paying.
    if (_chest.CanAfford(order))
        Reveal(_chest.Open(order), order);
    else if (order.withGems)
        _deps.router.Publish(ShowInsufficientCurrencyCommand{CollectableIconType::Gem, _chest.PriceOf(order),
                                                             Find<Label>("nameText").Text()});
    else
        Toast(_deps.router, "Shop/NotEnoughChestKeys");
}

void ChestModule::OpenMore(ChestOrder order) {
    // Affordability is checked again at the tap, as the popup's canOpenMore dates from when the
    // session was built.
    if (!_chest.CanAfford(order))
        return Toast(_deps.router, order.withGems ? "Common/NotEnoughGems" : "Shop/NotEnoughChestKeys");
    Track(order);
    Reveal(_chest.Open(order), order);
}

Task<> ChestModule::OpenWithAd() {
    TrackTap(_taps.ad);
    const auto now = _deps.clock.TryGetUtcNow();
    // The order of the tests matters: used-up claims are told apart from an unknown time first,
    // and the second test takes in the unknown time, so the last branch can dereference now.
    // OneKey there only tells OrderAfter to offer a key next.
    if (now && _chest.GetAdClaimsRemaining(*now) == 0)
        Toast(_deps.router, "Common/AdOnCooldown");
    else if (!now || !_deps.ads.IsRewardedReady())
        Toast(_deps.router, "Common/AdIsNotReady");
    else
        Reveal(co_await _chest.OpenWithAd(*now), OneKey);
}

void ChestModule::ShowContents() {
    TrackTap(_taps.contents);
    _deps.itemInfo.ShowPrizes(_chest.GetTopPrizes());
}

void ChestModule::Reveal(ChestService::Results results, ChestOrder order) {
    auto* view = _deps.popups.GetOrLoad<ShopChestAnimationView>();
    if (!view) return;

    ChestSession session{.results = std::move(results),
                         .chestSprite = std::string(Find("chest").Source()->Text("sprite")),
                         .chestColor = _color};
    // With no next order the session keeps no price, and the view hides its open-more button.
    if (const auto next = OrderAfter(order)) {
        session.openMorePrice = TagOf(*next, true);
        session.canOpenMore = _chest.CanAfford(*next);
        session.openMore = Bind([this, next] { OpenMore(*next); });
    }
    view->ShowResults(std::move(session));
}

void ChestModule::Track(ChestOrder order) const {
    if (order.withGems)
        TrackTap(order.isMulti ? _taps.multiGem : _taps.singleGem);
    else
        TrackTap(order.isMulti ? _taps.multiKey : _taps.singleKey);
}

void ChestModule::RefreshPity(std::string_view label, int opensLeft) {
    // The count never shows below 1, even when the pity has reached or passed its threshold.
    if (const Node* node = GetNode().TryFind(label))
        node->Get<Label>().SetText(Loc::Format(node->Source()->Text("data-text"), std::max(opensLeft, 1)));
}

void ChestModule::RefreshAd(Node& button) {
    const int claims = AdClaimsRemaining();
    button.SetActive(claims > 0);
    // Exchange stores the new count and returns the old one, so the label is formatted only on a
    // change, the first call included.
    if (std::exchange(_shownClaims, claims) != claims)
        button.Find<Label>("label").SetText(Loc::Format("Shop/FreeCount", claims));

    const auto now = _deps.clock.TryGetUtcNow();
    Node& cooldown = Find("cooldown");
    cooldown.SetActive(claims == 0);
    const TimeSpan left = now ? TimeUntilNextGameDay(*now) : TimeSpan();
    // Comparing whole seconds limits the text to one rewrite a second. The -1 for an unknown time
    // can't be confused with the 0 of a cooldown about to end.
    const std::int64_t seconds = now ? left.WholeSeconds() : -1;
    if (std::exchange(_shownCooldown, seconds) != seconds)
        cooldown.Find<Label>("time").SetText(now ? FormatCooldown(left) : "N/A");
}

} // namespace vg
