#include "shop/offers/starter/StarterPackHandler.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "config/remote/OfferSettings.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "data/offers/NewbiePackDataRepo.h"
#include "meta/kit/rewards/RewardCollectionService.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/services/rewards/RewardFactory.h"
#include "platform/analytics/IAnalyticsService.h"
#include "shop/offers/OfferPopupSession.h"
#include "shop/offers/starter/StarterPackPopup.h"

namespace vg {

Task<> StarterPackHandler::Execute() {
    OfferPopupSession<StarterPackPopup> session(_deps.popups, PopupKeys::NewbiePackPopup);
    session.RefreshOn(_deps.claims.OnDataChanged, [this] { return BuildPopupData(); });
    StarterPackPopupData data = BuildPopupData();
    _selectedTier = StarterPackPopup::OpeningTab(data.offers.size());
    if (_selectedTier < std::ssize(data.offers)) LogEvent("view", data.offers[_selectedTier].sku);
    co_await session.Show(std::move(data));
}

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
        row.state = offer.isPurchased ? _deps.tiers.GetDayRewardState(tier.sku, day) : DayRewardState::NotPurchased;
        if (day > std::ssize(tier.dailyRewards)) continue;
        row.rewards = _deps.display.ToRewardItemDataList(_deps.rewards.Create(tier.dailyRewards[day - 1].rewards));
        // A tap on a day that waits claims it, rather than explaining a reward.
        if (row.state == DayRewardState::Claimable)
            for (RewardItemData& item : row.rewards) item.onClick = {};
    }
    return offer;
}

void StarterPackHandler::HandleTabSelected(int tab) {
    _selectedTier = tab;
    const auto tiers = _deps.tiers.GetTierConfigs();
    if (tab >= 0 && tab < std::ssize(tiers)) LogEvent("view", tiers[tab].sku);
}

void StarterPackHandler::HandlePurchaseRequested(std::string sku) {
    LogEvent("tap_buy", sku);
    if (_deps.tiers.IsSkuPurchased(sku)) return;
    GameLogger::Log("SHOP", "[StarterPack] Initiating purchase: {0}", sku);
    _deps.tiers.Purchase(sku);
}

void StarterPackHandler::HandleDayTapped(std::string sku, int day, DayRewardState state) {
    LogEvent("interact_day", sku);
    switch (state) {
    case DayRewardState::NotPurchased:
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("NewbiePack/PurchasePackFirstToClaim")});
        break;
    case DayRewardState::Locked:
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("NewbiePack/CannotClaimYet")});
        break;
    case DayRewardState::Claimable:
        _deps.collection.CollectRewards(_deps.display.ToCollectableDataList(_deps.tiers.ClaimDayReward(sku, day)));
        break;
    case DayRewardState::Claimed: break;
    }
}

void StarterPackHandler::LogEvent(std::string_view type, std::string_view sku) const {
    _deps.analytics.LogEvent("starter_pack", {{"type", std::string(type)}, {"offer", std::string(sku)}});
}

} // namespace vg
