#pragma once

#include "config/remote/BoardEventSettings.h"

#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// What an event lends its exchange shop: the items, its currency and the counts of what was bought. It keeps the
/// balance and the counts; the exchange grants nothing inside these calls.
class IExchangeCurrencyProvider {
public:
    virtual ~IExchangeCurrencyProvider() = default;

    /// Indexes into this list are the items' identities.
    virtual const std::vector<EventExchangeItem>& GetItems() const = 0;
    /// The reward id of the currency, for its icon.
    virtual std::string_view CurrencyRewardId() const = 0;
    virtual int GetCurrency() const = 0;
    /// Called only once the balance is known to suffice.
    virtual void SpendCurrency(int amount) = 0;
    /// Items that share a reward id share one count.
    virtual int GetPurchaseCount(std::string_view rewardId) const = 0;
    virtual void IncrementPurchaseCount(std::string_view rewardId) = 0;
    virtual void OnPurchaseComplete(std::string_view rewardId, int rewardAmount, int cost) = 0;
};

/// Whether one more unit of an item can be bought, with `bought` units of its reward id bought so far. A price or an
/// amount below 1 can't be bought, since a remote setting may hold anything.
inline bool IsExchangeBuyable(const EventExchangeItem& item, int bought, int balance) {
    return item.cost >= 1 && item.rewardAmount >= 1 && item.limit - bought > 0 && balance >= item.cost;
}

/// The rules of an event's exchange shop: items bought one unit at a time for the event's currency, each up to its
/// limit.
class EventExchangeService final {
public:
    explicit EventExchangeService(IExchangeCurrencyProvider& provider) : _provider(provider) {}

    const std::vector<EventExchangeItem>& GetItems() const { return _provider.GetItems(); }
    std::string_view GetCurrencyRewardId() const { return _provider.CurrencyRewardId(); }
    int GetCurrency() const { return _provider.GetCurrency(); }

    /// 0 for an index outside the list; below 0 when more was bought than the limit allows now.
    int GetRemainingPurchases(int itemIndex) const;
    bool CanBuy(int itemIndex) const;
    /// How many units can be bought at once: what the limit and the balance both allow.
    int MostAffordable(int itemIndex) const;
    /// Pays for one unit and counts it; the caller grants the reward.
    bool ExecutePurchase(int itemIndex);
    /// Buys up to `quantity` units, stopping at the first refused; the number bought.
    int ExecutePurchases(int itemIndex, int quantity);

    /// The ids of the items in the order that leftovers are spent: by priority, equal ones as listed.
    std::vector<int> ByPriority() const;

private:
    const EventExchangeItem* Item(int itemIndex) const;

    IExchangeCurrencyProvider& _provider;
};

} // namespace vg
