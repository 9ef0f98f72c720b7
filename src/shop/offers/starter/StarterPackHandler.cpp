/*
 * Runs one visit to the starter pack popup, from building its data to waiting for it to close.
 * Taps come back through three callbacks bound to this handler, which log them and pass purchases
 * and claims to the tier service. The handlers don't redraw anything themselves: a change in the
 * claims repo makes the session build the data again.
 */
#include "shop/offers/starter/StarterPackHandler.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "data/offers/NewbiePackDataRepo.h"
#include "meta/kit/rewards/RewardCollectionService.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/services/rewards/RewardFactory.h"
#include "shop/offers/OfferPopupSession.h"
#include "shop/offers/starter/StarterPackAnalytics.h"
#include "shop/offers/starter/StarterPackConfig.h"
#include "shop/offers/starter/StarterPackPopup.h"

namespace vg {

Task<> StarterPackHandler::Execute() {
    OfferPopupSession<StarterPackPopup> session(_deps.popups);
    session.RefreshOn(_deps.claims.OnDataChanged, [this] { return BuildPopupData(); });
    StarterPackPopupData data = BuildPopupData();
    // The popup's OnShow picks its tab by the same rule, so the view logged below names the tier
    // on show. With no tiers the index is 0, which is out of range, and the SKU stays empty.
    _selectedTier = StarterPackPopup::OpeningTab(data.offers.size());
    // Copied, because data is moved into Show before the view is logged.
    const std::string opening = _selectedTier < std::ssize(data.offers) ? data.offers[_selectedTier].sku : "";
    // The view is counted once the popup has begun to show.
    Task<bool> shown = session.Show(std::move(data));
    if (session.Popup() && !opening.empty()) _deps.analytics.LogView(opening);
    co_await std::move(shown);
}

// The callbacks are bound on each build, since a refresh replaces the popup's whole data,
// callbacks included.
StarterPackPopupData StarterPackHandler::BuildPopupData() {
    StarterPackPopupData data{.onTabSelected = Bind(this, &StarterPackHandler::HandleTabSelected),
                              .onPurchaseRequested = Bind(this, &StarterPackHandler::HandlePurchaseRequested),
                              .onDayTapped = Bind(this, &StarterPackHandler::HandleDayTapped)};
    for (const OfferConfig& tier : _deps.tiers.GetTierConfigs()) data.offers.push_back(BuildOffer(tier));
    return data;
}

OfferDisplayData StarterPackHandler::BuildOffer(const OfferConfig& tier) {
    OfferDisplayData offer{tier.sku, _deps.tiers.GetTierPrice(tier.sku), tier.giftValue,
                           _deps.tiers.IsSkuPurchased(tier.sku)};
    for (int day = 1; day <= StarterPackPurchaseService::Days; ++day) {
        NewbiePack::DayDisplayData& row = offer.days[day - 1];
        row.dayNumber = day;
        // GetDayRewardState answers Locked for a tier that isn't bought, so NotPurchased is set
        // here; a tap on the day then asks for a purchase instead of more patience.
        row.state = offer.isPurchased ? _deps.tiers.GetDayRewardState(tier.sku, day) : DayRewardState::NotPurchased;
        // With two days configured, day 3 stops here before index 2 is read, and its row has no
        // rewards.
        if (day > std::ssize(tier.dailyRewards)) continue;
        const std::vector<Reward> rewards = _deps.rewards.Create(tier.dailyRewards[day - 1].rewards);
        row.rewards = _deps.display.ToRewardItemDataList(rewards);
        // Relies on the display list matching the rewards index by index. The tile's own click is
        // moved into the wrapper, which logs the tap and then calls it.
        for (std::size_t i = 0; i < rewards.size(); ++i)
            if (rewards[i].kind == RewardKind::Equipment && row.rewards[i].onClick)
                row.rewards[i].onClick = [this, sku = tier.sku, show = std::move(row.rewards[i].onClick)](Vec2 at) {
                    _deps.analytics.LogInteractEquipment(sku);
                    show(at);
                };
        // A tap on a day that waits claims it, rather than explaining a reward; a piece of gear still opens its
        // details, which the player may want to see before taking it.
        if (row.state == DayRewardState::Claimable)
            for (std::size_t i = 0; i < rewards.size(); ++i)
                if (rewards[i].kind != RewardKind::Equipment) row.rewards[i].onClick = {};
    }
    return offer;
}

void StarterPackHandler::HandleTabSelected(int tab) {
    _selectedTier = tab;
    const auto tiers = _deps.tiers.GetTierConfigs();
    if (tab >= 0 && tab < std::ssize(tiers)) _deps.analytics.LogView(tiers[tab].sku);
}

void StarterPackHandler::HandlePurchaseRequested(std::string sku) {
    _deps.analytics.LogTapBuy(sku);
    // Asks the purchase records again, as the popup's data may be older than they are.
    if (_deps.tiers.IsSkuPurchased(sku)) return;
    GameLogger::Log("SHOP", "[StarterPack] Initiating purchase: {0}", sku);
    Spawn(Purchase(std::move(sku)));
}

// Takes the SKU by value, so that it is still there when the coroutine resumes after the store's
// answer.
Task<> StarterPackHandler::Purchase(std::string sku) {
    if (co_await _deps.tiers.Purchase(sku)) GameLogger::Log("SHOP", "[StarterPack] Purchase successful: {0}", sku);
}

void StarterPackHandler::HandleDayTapped(std::string sku, int day, DayRewardState state) {
    _deps.analytics.LogInteractDay(sku);
    switch (state) {
    case DayRewardState::NotPurchased:
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("NewbiePack/PurchasePackFirstToClaim")});
        break;
    case DayRewardState::Locked:
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("NewbiePack/CannotClaimYet")});
        break;
    case DayRewardState::Claimable:
        // ClaimDayReward checks the day again and records the claim before it grants, so only what
        // was really granted is collected here; a refused claim gives an empty list.
        _deps.collection.CollectRewards(_deps.display.ToCollectableDataList(_deps.tiers.ClaimDayReward(sku, day)));
        break;
    case DayRewardState::Claimed: break;
    }
}

} // namespace vg
