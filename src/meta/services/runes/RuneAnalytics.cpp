#include "meta/services/runes/RuneAnalytics.h"

#include "base/records/EnumNames.h"
#include "data/loadout/RuneData.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {

void RuneAnalytics::LogMerge(std::string_view runeId, RuneRarity finalRarity, std::string_view mergeType,
                             std::size_t sourceCount) {
    AnalyticsParameters parameters{{"final_rarity", EnumName(finalRarity)},
                                   {"item", runeId},
                                   {"merge_type", mergeType},
                                   {"source_item_1", runeId}};
    if (sourceCount > 1) parameters.emplace_back("source_item_2", runeId);
    _deps.analytics.LogEvent("rune_merge", std::move(parameters));
}

void RuneAnalytics::LogWearing(std::string_view eventName, const RuneItemData& rune) {
    _deps.analytics.LogEvent(eventName, {{"rune_id", rune.RuneId}, {"rune_rarity", EnumName(rune.Rarity)}});
}

} // namespace vg
