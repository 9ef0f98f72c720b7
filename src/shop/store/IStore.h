#pragma once

#include "base/tasks/Task.h"
#include "platform/attribution/IAttributionService.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// A product as the store offers it: its price as text for the player, and as figures for revenue reports.
struct StoreProduct {
    std::string sku;
    std::string priceText; ///< As the player reads it, with its currency sign.
    double price = 0;
    std::string currency; ///< ISO 4217.
};
BOOST_DESCRIBE_STRUCT(StoreProduct, (), (sku, priceText, price, currency))

struct StoreOrder {
    std::string sku;
    std::string transactionId;
    PurchaseEnvironment environment = PurchaseEnvironment::Sandbox;
};

enum class PurchaseFailureReason { None, UserCancelled, Error };

struct StoreAnswer {
    PurchaseFailureReason failure = PurchaseFailureReason::None;
    StoreOrder order = {}; ///< Only without a failure.
};

/// Where things are bought for money. It always answers, because the game is blocked until it has.
class IStore {
public:
    virtual ~IStore() = default;
    /// Leaves out what it doesn't sell.
    virtual Task<std::vector<StoreProduct>> FetchProductsAsync(std::vector<std::string> skus) = 0;
    virtual Task<StoreAnswer> PurchaseAsync(std::string sku) = 0;
    /// Orders that were answered and never finished, such as those of a run that ended before it saved them.
    virtual Task<std::vector<StoreOrder>> FetchUnfinishedOrdersAsync() = 0;
    /// The order's delivery is saved; the store stops offering it.
    virtual void FinishOrder(std::string_view transactionId) = 0;
};

} // namespace vg
