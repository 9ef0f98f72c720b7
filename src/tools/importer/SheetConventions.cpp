/*
 * Shared rules for reading switches, enum values, reward pairs and settings from sheet cells. The
 * parsers return nothing for text they can't read, leaving the caller to choose a default or skip
 * the row.
 */
#include "tools/importer/SheetConventions.h"

#include "base/records/EnumNames.h"
#include "base/text/StringUtils.h"

namespace vg::SheetConventions {

std::optional<bool> Boolean(const Cell& cell) {
    const std::string text = cell.Text();
    if (StringUtils::EqualsIgnoreCase(text, "true")) return true;
    if (StringUtils::EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

std::optional<ChallengeType> TaskType(std::string_view text) {
    if (auto type = ParseEnum<ChallengeType>(text)) return type;
    // The number isn't checked against the enum's members, so the result may have no name.
    if (const auto number = StringUtils::ParseInt(text)) return static_cast<ChallengeType>(*number);
    return std::nullopt;
}

std::optional<PlayerSegment> Segment(std::string_view text) {
    // Trimmed first, so stray spaces spoil neither the name nor the number.
    text = StringUtils::Trim(text);
    if (auto segment = ParseEnum<PlayerSegment>(text, LetterCase::Ignore)) return segment;
    if (const auto number = StringUtils::ParseInt(text)) return static_cast<PlayerSegment>(*number);
    return std::nullopt;
}

std::vector<RewardItem> RewardPairs(const SheetRow& row, int first) {
    std::vector<RewardItem> rewards;
    // Reading ends where a pair's amount column is missing, so a type alone at the row's end is
    // dropped.
    for (int type = first; row.Has(type + 1); type += 2) {
        std::string id = row[type].Trimmed().Text();
        if (!id.empty()) rewards.push_back({std::move(id), row[type + 1].IntOr(0)});
    }
    return rewards;
}

void ForEachSetting(SheetRows rows, Pairs pairs, const std::function<void(std::string_view, const Cell&)>& apply) {
    for (const SheetRow& row : rows) {
        // A key without a value cell is passed over.
        if (!row.Has(1)) continue;
        if (pairs == Pairs::Trimmed)
            apply(row[0].Trimmed().Text(), row[1].Trimmed());
        else
            apply(row[0].Text(), row[1]);
    }
}

} // namespace vg::SheetConventions
