#pragma once

#include "shop/store/IStore.h"

namespace vg {

class GuidSource;
class Scheduler;
class Stage;

struct LocalStorePrices {
    std::vector<StoreProduct> products;
};
BOOST_DESCRIBE_STRUCT(LocalStorePrices, (), (products))

/// A store that charges nothing, and says so before every purchase.
class LocalStore final : public IStore {
public:
    struct Deps {
        const LocalStorePrices& prices;
        Stage& stage;
        Scheduler& scheduler;
        GuidSource& guids;
    };
    explicit LocalStore(Deps deps) : _deps(deps) {}

    Task<std::vector<StoreProduct>> FetchProductsAsync(std::vector<std::string> skus) override;
    Task<StoreAnswer> PurchaseAsync(std::string sku) override;

private:
    Task<bool> Ask(std::string priceText);

    Deps _deps;
};

} // namespace vg
