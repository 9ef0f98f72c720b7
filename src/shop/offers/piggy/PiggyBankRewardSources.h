#pragma once

#include <string_view>

namespace vg {

/// Where the piggy bank's grants come from, in the words that analytics hears.
namespace PiggyBankRewardSources {
inline constexpr std::string_view PiggyBank = "piggy_bank";
} // namespace PiggyBankRewardSources

} // namespace vg
