#pragma once

#include "data/events/TreasureHuntDataRepo.h"
#include "liveops/events/EventExchangeService.h"

#include <functional>
#include <vector>

namespace vg {

class ForestTrailAnalytics;
class IAnalyticsService;

/// The trail's side of the exchange shop: its event points buy the record's exchange items. The balance is the
/// stored one, also while the board's counter still holds back points of a lap not yet shown.
class TreasureHuntExchangeContext final : public IExchangeCurrencyProvider {
public:
    static constexpr std::string_view PointRewardId = "eventForestPoint";

    TreasureHuntExchangeContext(TreasureHuntDataRepo& data, std::vector<EventExchangeItem> items,
                                IAnalyticsService* analytics, ForestTrailAnalytics* trailEvents = nullptr)
        : _data(data), _items(std::move(items)), _analytics(analytics), _trailEvents(trailEvents) {}

    /// Whether the points left could still buy something.
    static bool CanSpendLeftovers(const TreasureHuntDataRepo& data, const std::vector<EventExchangeItem>& items);

    const std::vector<EventExchangeItem>& GetItems() const override { return _items; }
    std::string_view CurrencyRewardId() const override { return PointRewardId; }
    int GetCurrency() const override { return _data.GetData().eventPoints; }
    void SpendCurrency(int amount) override;
    int GetPurchaseCount(std::string_view rewardId) const override { return _data.GetExchangePurchaseCount(rewardId); }
    void IncrementPurchaseCount(std::string_view rewardId) override { _data.IncrementExchangePurchaseCount(rewardId); }
    void OnPurchaseComplete(std::string_view rewardId, int rewardAmount, int cost) override;

private:
    TreasureHuntDataRepo& _data;
    std::vector<EventExchangeItem> _items;
    IAnalyticsService* _analytics;
    ForestTrailAnalytics* _trailEvents;
};

/// Spends the points left, item by item in priority order, as many units as each allows; what was bought, one entry
/// a unit. `onBought`, when given, is told of each unit as soon as it is bought, before the next purchase.
std::vector<RewardItem> SpendLeftoverPoints(EventExchangeService& exchange,
                                            const std::function<void(const RewardItem&)>& onBought = {});

} // namespace vg
