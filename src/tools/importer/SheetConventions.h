#pragma once

#include "config/remote/RewardSettings.h"
#include "core/enums/ChallengeType.h"
#include "core/enums/PlayerSegment.h"
#include "tools/importer/TableLayout.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// The ways in which the live events' sheets are read, shared by all their readers.
namespace SheetConventions {

/// "true" or "false" in any letter case, as written: a blank around it makes it neither.
std::optional<bool> Boolean(const Cell& cell);

/// A task type by its member's name, exactly as written, or by its number.
std::optional<ChallengeType> TaskType(std::string_view text);
/// "Payer" or "payer", or the segment's number.
std::optional<PlayerSegment> Segment(std::string_view text);

/// Reward types and amounts in pairs of columns from `first` on, as long as the row holds a pair's amount column. A
/// pair without a type is left out; an amount that is no whole number is 0.
std::vector<RewardItem> RewardPairs(const SheetRow& row, int first);

/// How a table of settings writes its names and values.
enum class Pairs {
    AsWritten, ///< Names match exactly; values are read as they stand.
    Trimmed,   ///< Both sides lose their surrounding blanks first.
};

/// Hands every row of two cells or more to `apply` as a setting's name and value, in row order, so that a later row of
/// a name wins.
void ForEachSetting(SheetRows rows, Pairs pairs, const std::function<void(std::string_view, const Cell&)>& apply);

} // namespace SheetConventions

} // namespace vg
