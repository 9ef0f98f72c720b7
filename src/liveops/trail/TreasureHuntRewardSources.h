#pragma once

#include <string_view>

namespace vg {

/// Where the forest trail's grants come from, in the words that analytics hears.
namespace TreasureHuntRewardSources {
inline constexpr std::string_view TreasureHunt = "forest_trail";
inline constexpr std::string_view TreasureHuntExchange = "forest_trail_exchange";
inline constexpr std::string_view TreasureHuntMilestone = "forest_trail_milestone";
inline constexpr std::string_view TreasureHuntTask = "forest_trail_task";
inline constexpr std::string_view TreasureHuntTaskAd = "forest_trail_task_ad";
inline constexpr std::string_view TreasureHuntPurchase = "forest_trail_purchase";
} // namespace TreasureHuntRewardSources

} // namespace vg
