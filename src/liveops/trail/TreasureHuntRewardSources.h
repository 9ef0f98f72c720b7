#pragma once

#include <string_view>

namespace vg {

/// Where the forest trail's grants come from, in the words that analytics hears.
namespace TreasureHuntRewardSources {
inline constexpr std::string_view Board = "forest_trail";
inline constexpr std::string_view Exchange = "forest_trail_exchange";
inline constexpr std::string_view Milestone = "forest_trail_milestone";
inline constexpr std::string_view Task = "forest_trail_task";
inline constexpr std::string_view TaskAd = "forest_trail_task_ad";
inline constexpr std::string_view Purchase = "forest_trail_purchase";
} // namespace TreasureHuntRewardSources

} // namespace vg
