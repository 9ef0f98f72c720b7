#pragma once

#include <string_view>

namespace vg {

/// Where the prize wheel's grants come from, in the words that analytics hears.
namespace ItemWheelRewardSources {
inline constexpr std::string_view Spin = "item_wheel";
inline constexpr std::string_view Milestone = "item_wheel_milestone";
inline constexpr std::string_view Task = "item_wheel_task";
inline constexpr std::string_view TaskAd = "item_wheel_task_ad";
inline constexpr std::string_view Purchase = "item_wheel_purchase";
} // namespace ItemWheelRewardSources

} // namespace vg
