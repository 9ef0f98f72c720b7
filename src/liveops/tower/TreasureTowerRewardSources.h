#pragma once

#include <string_view>

namespace vg {

/// Where the tower's grants come from, in the words that analytics hears.
namespace TreasureTowerRewardSources {
inline constexpr std::string_view SkyScraperReward = "skyscraper_reward";
} // namespace TreasureTowerRewardSources

} // namespace vg
