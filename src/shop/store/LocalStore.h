#pragma once

#include "shop/store/IStore.h"

namespace vg {

class GuidSource;
class KeyValueSettings;
class Scheduler;
class Stage;

/// The made-up prices that the local store shows, read from a designer asset. It writes their texts itself.
struct LocalStorePrices {
    std::vector<StoreProduct> products;
};
BOOST_DESCRIBE_STRUCT(LocalStorePrices, (), (products))

/// A store that charges nothing, and says so before every purchase. Like a real one, it keeps each order that it
/// answered until the game says that it is saved, and offers those again at the next start.
class LocalStore final : public IStore {
public:
    struct Deps {
        const LocalStorePrices& prices;
        Stage& stage;
        Scheduler& scheduler;
        GuidSource& guids;
        KeyValueSettings& settings;
    };
    explicit LocalStore(Deps deps) : _deps(deps) {}

    Task<std::vector<StoreProduct>> FetchProductsAsync(std::vector<std::string> skus) override;
    Task<StoreAnswer> PurchaseAsync(std::string sku) override;
    Task<std::vector<StoreOrder>> FetchUnfinishedOrdersAsync() override;
    void FinishOrder(std::string_view transactionId) override;

private:
    Task<bool> Ask(std::string priceText);
    std::vector<StoreOrder> ReadUnfinished() const;
    void WriteUnfinished(const std::vector<StoreOrder>& orders);

    Deps _deps;
};

} // namespace vg
