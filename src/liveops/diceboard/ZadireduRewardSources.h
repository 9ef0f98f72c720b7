#pragma once

#include <string_view>

namespace vg {

/// Where the dice board's grants come from, in the words that analytics hears.
namespace ZadireduRewardSources {
inline constexpr std::string_view ZadireduBoard = "veilgate_board_event";
inline constexpr std::string_view ZadireduMilestone = "veilgate_board_event_milestone";
} // namespace ZadireduRewardSources

} // namespace vg
