#pragma once

#include "shop/common/ChestRoll.h"

/// The shop's prices, limits and odds. The pity counters and the chests' daily adverts keep theirs in data/shop.
namespace vg::ShopConstants {

inline constexpr int MultiOpenCount = 10;
/// The opening that is sure to give an Epic, and a top prize, counted from the last one.
inline constexpr int EpicPityThreshold = 10;
inline constexpr int TopPityThreshold = 50;

inline constexpr int BasicSuppliesGemCost = 50;
inline constexpr int PremiumSingleOpenCost = 200;
inline constexpr int PremiumMultiOpenCost = 1800;

inline constexpr ChestOdds BasicOdds{.good = 30};
inline constexpr ChestOdds BetterOdds{.top = 0.2f, .epic = 4.8f, .rare = 30, .floor = EquipmentRarity::Good};
inline constexpr ChestOdds SGradeOdds{.top = 1, .epic = 5, .rare = 30, .floor = EquipmentRarity::Good};
inline constexpr ChestOdds RuneOdds{.top = 1, .epic = 2, .rare = 10, .good = 30};

inline constexpr int CoinsMaxAdClaims = 3;
inline constexpr int DailyGemsReward = 20;
inline constexpr int DailyGemsMaxAdClaims = 3;

} // namespace vg::ShopConstants
