/*
 * Lets event points pay in the exchange shop and turns the points left over into rewards. The
 * context puts the stored record behind the currency interface that the exchange service is built
 * on, while SpendLeftoverPoints drives such a service from outside, unit by unit.
 */
#include "liveops/trail/TreasureHuntExchange.h"

#include "liveops/trail/ForestTrailAnalytics.h"
#include "platform/analytics/IAnalyticsService.h"

#include <algorithm>

namespace vg {

bool TreasureHuntExchangeContext::CanSpendLeftovers(const TreasureHuntDataRepo& data,
                                                    const std::vector<EventExchangeItem>& items) {
    return std::ranges::any_of(items, [&data](const EventExchangeItem& item) {
        return IsExchangeBuyable(item, data.GetExchangePurchaseCount(item.rewardId), data.GetData().eventPoints);
    });
}

void TreasureHuntExchangeContext::SpendCurrency(int amount) {
    // The spend is logged only after the points have gone, so a refused one leaves no analytics
    // event.
    if (!_data.SpendEventPoints(amount)) return;
    if (_analytics) _analytics->LogSpendEvent("eventForestPoint", "forest_trail_exchange", amount);
}

void TreasureHuntExchangeContext::OnPurchaseComplete(std::string_view rewardId, int rewardAmount, int cost) {
    if (_trailEvents) _trailEvents->LogExchange(rewardId, rewardAmount, cost);
}

std::vector<RewardItem> SpendLeftoverPoints(EventExchangeService& exchange,
                                            const std::function<void(const RewardItem&)>& onBought) {
    std::vector<RewardItem> bought;
    // Each pass of the inner loop buys one unit. With 25 points and a single item at 10, no
    // purchase limit in the way, two units are bought and 5 points stay.
    for (const int index : exchange.ByPriority())
        while (exchange.CanBuy(index) && exchange.ExecutePurchase(index)) {
            const EventExchangeItem& item = exchange.GetItems()[index];
            // The callback gets a reference into this vector, which the next push_back may move,
            // so it must not keep it.
            bought.push_back({item.rewardId, item.rewardAmount});
            if (onBought) onBought(bought.back());
        }
    return bought;
}

} // namespace vg
