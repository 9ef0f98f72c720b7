/*
 * Builds the rune events and hands them to the analytics service. Putting in and taking out share
 * one shape of event, and a merge has its own.
 */
#include "meta/services/runes/RuneAnalytics.h"

#include "platform/analytics/IAnalyticsService.h"

namespace vg {

void RuneAnalytics::LogMerge(std::string_view item, std::string_view finalRarity, std::string_view mergeType,
                             std::string_view sourceItem1, std::string_view sourceItem2) {
    AnalyticsParameters parameters{
        {"final_rarity", finalRarity}, {"item", item}, {"merge_type", mergeType}, {"source_item_1", sourceItem1}};
    // The event carries five parameters with a second source and four without, rather than a blank
    // fifth.
    if (!sourceItem2.empty()) parameters.emplace_back("source_item_2", sourceItem2);
    _deps.analytics.LogEvent("rune_merge", std::move(parameters));
}

void RuneAnalytics::LogWearing(std::string_view eventName, std::string_view runeId, std::string_view runeRarity) {
    _deps.analytics.LogEvent(eventName, {{"rune_id", runeId}, {"rune_rarity", runeRarity}});
}

} // namespace vg
