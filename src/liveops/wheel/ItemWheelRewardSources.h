#pragma once

#include <string_view>

namespace vg {

/// Where the prize wheel's grants come from, in the words that analytics hears.
namespace ItemWheelRewardSources {
inline constexpr std::string_view ItemWheel = "item_wheel";
inline constexpr std::string_view ItemWheelMilestone = "item_wheel_milestone";
inline constexpr std::string_view ItemWheelTask = "item_wheel_task";
inline constexpr std::string_view ItemWheelTaskAd = "item_wheel_task_ad";
inline constexpr std::string_view ItemWheelPurchase = "item_wheel_purchase";
} // namespace ItemWheelRewardSources

} // namespace vg
