/*
 * Translates between the ids that the game asks for and those that the store knows, and gathers
 * the list of all that is to be priced. Only gem bundles have two ids, so any other id passes
 * through both translations unchanged.
 */
#include "shop/store/Products.h"

#include "base/log/GameLogger.h"
#include "shop/store/StoreSkus.h"

#include <algorithm>

namespace vg {

// Points into the constant table, so the result stays valid and nobody has to free it.
const GameProduct* FindGameProduct(std::string_view storeId) {
    const auto bundle = std::ranges::find(GameProducts, storeId, &GameProduct::storeId);
    return bundle == GameProducts.end() ? nullptr : &*bundle;
}

// "gem_3" becomes "vg_gems_m", while "vg_revival" and an id that is already the store's come back
// as they are.
std::string ToStoreId(std::string_view productId) {
    const auto bundle = std::ranges::find(GameProducts, productId, &GameProduct::productId);
    return std::string(bundle == GameProducts.end() ? productId : bundle->storeId);
}

std::string ToProductId(std::string_view storeId) {
    const GameProduct* bundle = FindGameProduct(storeId);
    return std::string(bundle ? bundle->productId : storeId);
}

std::vector<std::string> ListSkus(const std::vector<IStoreSkus*>& offers) {
    constexpr std::string_view PaidByAdvert = "ad_impression";
    std::vector<std::string> skus;
    // Drops empty ids, the marker for what an advert pays for, and repeats; the first mention
    // decides the place in the list.
    const auto add = [&](std::string_view sku) {
        if (!sku.empty() && sku != PaidByAdvert && std::ranges::count(skus, sku) == 0) skus.emplace_back(sku);
    };

    for (const GameProduct& bundle : GameProducts) add(bundle.storeId);
    for (const char* sku : {"vg_pass_monthly_1", "vg_pass_monthly_2", "vg_revival", "vg_revival_2", "vg_revival_3",
                            "vg_bounty_1", "vg_bounty_2"})
        add(sku);
    for (const IStoreSkus* offer : offers) {
        const std::vector<std::string> listed = offer->Skus();
        // Measured before adding, so an offer that lists three ids of which one is already known
        // is logged with two.
        const std::size_t before = skus.size();
        for (const std::string& sku : listed) add(sku);
        // An offer that is switched off, or has nothing on sale, lists none and goes uncounted.
        if (!offer->CountedAs().empty() && !listed.empty())
            GameLogger::Log("IAP", "[IapService] Registered {0} {1} SKUs", skus.size() - before, offer->CountedAs());
    }
    return skus;
}

} // namespace vg
