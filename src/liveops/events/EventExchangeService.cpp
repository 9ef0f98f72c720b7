/*
 * Applies the shop's rules on top of a provider that holds all the state, so every answer reflects
 * its present items, balance and counts. Indexes pass through Item, which turns bad ones and
 * unsellable items into null.
 */
#include "liveops/events/EventExchangeService.h"

#include "base/log/GameLogger.h"

#include <algorithm>
#include <numeric>

namespace vg {

const EventExchangeItem* EventExchangeService::Item(int itemIndex) const {
    const std::vector<EventExchangeItem>& items = GetItems();
    if (itemIndex < 0 || itemIndex >= static_cast<int>(items.size())) return nullptr;
    const EventExchangeItem& item = items[itemIndex];
    return item.cost >= 1 && item.rewardAmount >= 1 ? &item : nullptr;
}

int EventExchangeService::GetRemainingPurchases(int itemIndex) const {
    const EventExchangeItem* item = Item(itemIndex);
    return item ? item->limit - _provider.GetPurchaseCount(item->rewardId) : 0;
}

bool EventExchangeService::CanBuy(int itemIndex) const {
    const EventExchangeItem* item = Item(itemIndex);
    return item && IsExchangeBuyable(*item, _provider.GetPurchaseCount(item->rewardId), GetCurrency());
}

int EventExchangeService::MostAffordable(int itemIndex) const {
    const EventExchangeItem* item = Item(itemIndex);
    if (!item) return 0;
    // With a limit of 5, 2 bought, a balance of 50 and a cost of 20, this is min(3, 2) = 2. Item
    // has ruled out a cost of 0, and a negative remainder becomes 0.
    return std::max(std::min(GetRemainingPurchases(itemIndex), GetCurrency() / item->cost), 0);
}

bool EventExchangeService::ExecutePurchase(int itemIndex) {
    if (!CanBuy(itemIndex)) return false;
    // The reference is used until the log line, so the provider's calls must not replace the item
    // list.
    const EventExchangeItem& item = *Item(itemIndex);
    _provider.SpendCurrency(item.cost);
    _provider.IncrementPurchaseCount(item.rewardId);
    _provider.OnPurchaseComplete(item.rewardId, item.rewardAmount, item.cost);
    GameLogger::Log("EXCHANGE", "[Exchange] Purchased {0} x{1} for {2}", item.rewardId, item.rewardAmount, item.cost);
    return true;
}

// Each unit is checked afresh against the reduced balance and raised count.
int EventExchangeService::ExecutePurchases(int itemIndex, int quantity) {
    int bought = 0;
    while (bought < quantity && ExecutePurchase(itemIndex)) ++bought;
    return bought;
}

std::vector<int> EventExchangeService::ByPriority() const {
    std::vector<int> order(GetItems().size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indexes, not items: priorities 2, 1, 1 give 1, 2, 0.
    std::ranges::stable_sort(order, {}, [this](int index) { return GetItems()[index].priority; });
    return order;
}

} // namespace vg
