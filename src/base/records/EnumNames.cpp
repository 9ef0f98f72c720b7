/*
 * Looks enumerators up by number or by word with a linear scan, in plain functions that the
 * templates for all enumerations share.
 */
#include "base/records/EnumNames.h"

#include "base/text/StringUtils.h"

#include <algorithm>

namespace vg::detail {

std::string_view FindEnumName(std::span<const EnumEntry> entries, std::int64_t value) {
    // When two members have the same number, the first in the list gives the name.
    const auto found = std::ranges::find(entries, value, &EnumEntry::value);
    return found == entries.end() ? std::string_view() : found->name;
}

std::optional<std::int64_t> FindEnumValue(std::span<const EnumEntry> entries, std::string_view name,
                                          LetterCase letterCase) {
    for (const EnumEntry& entry : entries) {
        if (letterCase == LetterCase::Exact ? entry.name == name : StringUtils::EqualsIgnoreCase(entry.name, name))
            return entry.value;
    }
    return std::nullopt;
}

} // namespace vg::detail
