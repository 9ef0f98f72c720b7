/*
 * Runs one visit to a stream's offers. Run builds the popup's data, shows it and waits; a tap on a
 * card comes back through onBuy to HandleBuyClicked, which takes the store's path or the advert's.
 * Both paths, once paid, raise the stream's count, refresh the popup and then present the rewards,
 * in that order. Prices, counts and sold-out marks in the data are a snapshot, so they are rebuilt
 * after each purchase.
 */
#include "shop/offers/limited/LimitedTimeOfferHandler.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "platform/ads/IAdmonService.h"
#include "shop/offers/OfferPopupSession.h"
#include "shop/offers/limited/LimitedTimeOfferAnalytics.h"
#include "shop/offers/limited/LimitedTimeOfferPopup.h"
#include "shop/offers/limited/LimitedTimeOfferRewardSources.h"
#include "shop/offers/limited/LimitedTimeOfferService.h"
#include "shop/store/IapService.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "LTO";

} // namespace

Task<> LimitedTimeOfferHandler::Run() {
    OfferPopupSession<LimitedTimeOfferPopup> session(_deps.popups);
    // Kept for RefreshPopup, which the purchase paths call while Run is still waiting.
    _popup = session.Popup();
    std::optional<LimitedTimeOfferPopupData> data = BuildPopupData();
    // An inactive stream gives no data and one without offers an empty list; either way the visit
    // ends before anything shows or is logged.
    if (!data || data->offers.empty()) co_return;
    // The view is counted once the popup has begun to show.
    Task<bool> shown = session.Show(std::move(*data));
    if (_popup) _deps.analytics.LogView(_stream->LiveOpsType());
    co_await std::move(shown);
}

std::optional<LimitedTimeOfferPopupData> LimitedTimeOfferHandler::BuildPopupData() {
    if (!_stream->IsActive()) return std::nullopt;
    LimitedTimeOfferPopupData data;
    for (const LimitedTimeOfferDefinition* offer : _stream->GetCurrentCycleOffers())
        data.offers.push_back(
            {offer->offerId, _deps.store.GetProductPrice(offer->sku), _stream->IsOfferSoldOut(offer->offerId),
             LimitedTimeOfferService::IsAdImpressionOffer(offer->sku), _stream->GetPurchaseCount(offer->offerId),
             _stream->GetPurchaseCap(offer->offerId), RewardTiles(offer->offerId, offer->rewards)});
    // Without an attachment the title, description and header stay empty, and the popup falls back
    // to the generic theme.
    if (const LimitedTimeOfferAttachmentInfo* attachment = _stream->AttachmentInfo()) {
        const std::string_view header = attachment->popupHeader;
        data.title = Loc::Get(LocKeys::LimitedTimeOfferText(header, "PopupTitle"), attachment->popupTitle);
        data.description =
            Loc::Get(LocKeys::LimitedTimeOfferText(header, "PopupDescription"), attachment->popupDescription);
        data.header = attachment->popupHeader;
    }
    data.onBuy = Bind(this, &LimitedTimeOfferHandler::HandleBuyClicked);
    // Asks the stream at each call instead of storing a time, so the popup's clock keeps running.
    // The stream must outlive the popup's data.
    data.timeLeft = [stream = _stream] { return stream->GetTimeUntilExpiry(); };
    return data;
}

Task<> LimitedTimeOfferHandler::HandleBuyClicked(std::string offerId) {
    if (offerId.empty()) co_return;
    // Asked of the stream again, since the card shows the state at the time the popup's data was
    // built.
    if (_stream->IsOfferSoldOut(offerId)) {
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("LimitedTimeOffer/YouHaveAlreadyPurchasedThis")});
        co_return;
    }
    // The cycle may have changed while the popup stood open, and the tapped card's offer is then
    // no longer among the current ones.
    const LimitedTimeOfferDefinition* offer = _stream->FindCurrentOffer(offerId);
    if (!offer) {
        GameLogger::LogWarning(Tag, "{0}: HandleBuyClicked: offerId '{1}' not found in current cycle offers.",
                               _stream->LiveOpsType(), offerId);
        co_return;
    }
    // The advert path takes the id, SKU and rewards by value, so nothing it uses after its wait
    // depends on this definition.
    if (LimitedTimeOfferService::IsAdImpressionOffer(offer->sku))
        co_return co_await HandleAdImpression(offerId, offer->sku, offer->rewards);
    _deps.analytics.LogTapBuy(_stream->LiveOpsType(), offerId);
    const PurchaseResult result = co_await _deps.store.Purchase(offer->sku);
    // A purchase that did not go through leaves the count and the cards as they were.
    if (!result) co_return;
    // The count must be raised before the refresh, which reads it back from the stream to redraw
    // what is left and whether the offer is sold out.
    _stream->MarkOfferPurchased(offerId);
    RefreshPopup();
    // Unlike the advert path, this one calls no grant itself: it only passes on the rewards that
    // came with the result.
    if (!result.rewards.empty()) _deps.rewardHandler.Execute(result.rewards);
}

// What the advert pays is taken before it plays: the player who watched it gets it, even when the cycle has moved on
// meanwhile, and the count is raised only where the stream still takes it.
Task<> LimitedTimeOfferHandler::HandleAdImpression(std::string offerId, std::string sku,
                                                   std::vector<RewardItem> rewards) {
    // Logged before the readiness check, so taps that find no advert are counted too.
    _deps.analytics.LogTapAd(_stream->LiveOpsType(), offerId);
    if (!_deps.ads.IsRewardedReady()) {
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("LimitedTimeOffer/AdNotReady")});
        co_return;
    }
    // An own copy of the type, which the log lines after the wait still use.
    const std::string key(_stream->LiveOpsType());
    GameLogger::Log(Tag, "{0}: initiating rewarded ad offerId={1} sku={2}", key, offerId, sku);
    // A skipped or failed advert grants nothing and uses up none of the offer's cap, so the player
    // can try again.
    if (!co_await _deps.ads.ShowRewardedAsync(key)) {
        GameLogger::LogWarning(Tag, "{0}: rewarded ad skipped/failed offerId={1} sku={2}", key, offerId, sku);
        co_return;
    }
    std::vector<Reward> granted;
    if (rewards.empty())
        GameLogger::LogWarning(Tag, "{0}: purchase succeeded but offer '{1}' (sku={2}) has no rewards configured.", key,
                               offerId, sku);
    else {
        granted = _deps.grants.Grant(_deps.rewards.Create(rewards), LimitedTimeOfferRewardSources::LimitedTimeOfferAd);
        GameLogger::Log(Tag, "{0}: granted {1} reward(s) for offerId={2} sku={3}", key, granted.size(), offerId, sku);
    }
    _stream->MarkOfferPurchased(offerId);
    RefreshPopup();
    // Presents what Grant returned, not the configured items.
    if (!granted.empty()) _deps.rewardHandler.Execute(std::move(granted));
}

// A tap on a reward is reported with its offer before its tooltip shows.
std::vector<RewardItemData> LimitedTimeOfferHandler::RewardTiles(const std::string& offerId,
                                                                 const std::vector<RewardItem>& rewards) const {
    std::vector<RewardItemData> tiles = _deps.display.ToRewardItemDataList(_deps.rewards.Create(rewards));
    // Tiles without a tap action stay without one. For the others the old action is moved into the
    // new one before the assignment, and the type and offer id are copied because the tile
    // outlives this call.
    for (RewardItemData& tile : tiles)
        if (tile.onClick)
            tile.onClick = [&analytics = _deps.analytics, key = std::string(_stream->LiveOpsType()), offerId,
                            show = std::move(tile.onClick)](Vec2 at) {
                analytics.LogInteractItem(key, offerId);
                show(at);
            };
    return tiles;
}

void LimitedTimeOfferHandler::RefreshPopup() {
    // The popup may have been closed while the store or the advert was busy; the purchase still
    // counts, and only the redraw is dropped.
    if (!_popup || !_popup->IsShowing()) return;
    // When the cycle has ended meanwhile there is no data, and the open popup keeps its last
    // cards.
    if (auto data = BuildPopupData()) _popup->Refresh(std::move(*data));
}

} // namespace vg
