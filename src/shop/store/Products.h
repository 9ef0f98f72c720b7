#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class IStoreSkus;

/// A bundle of gems. It is asked for by `productId`, and delivered as `storeId`; other products have one id only.
struct GameProduct {
    std::string_view productId;
    std::string_view displayNameKey;
    int gemAmount;
    std::string_view storeId;
};

/// In the order of the shop's shelf.
inline constexpr std::array<GameProduct, 6> GameProducts{{
    {"gem_1", "Iap/AFewGems", 100, "vg_gems_xs"},
    {"gem_2", "Iap/PouchOfGems", 500, "vg_gems_s"},
    {"gem_3", "Iap/StashOfGems", 1000, "vg_gems_m"},
    {"gem_4", "Iap/BagOfGems", 2500, "vg_gems_l"},
    {"gem_5", "Iap/ChestOfGems", 5000, "vg_gems_xl"},
    {"gem_6", "Iap/VaultOfGems", 10000, "vg_gems_xxl"},
}};

/// Null when the store's id is no bundle of gems.
const GameProduct* FindGameProduct(std::string_view storeId);
std::string ToStoreId(std::string_view productId);
std::string ToProductId(std::string_view storeId);

/// The store's ids of everything that the game sells, each once: the kit's own, and those that `offers` name.
std::vector<std::string> ListSkus(const std::vector<IStoreSkus*>& offers);

} // namespace vg
