/*
 * Turns merges, level changes and the wearing of gear into analytics events. A level change sends
 * up to three: one for each currency that moved, and then the event that describes the change
 * itself. Nothing is kept between calls.
 */
#include "meta/services/equipment/EquipmentAnalytics.h"

#include "base/records/EnumNames.h"
#include "config/tables/EquipmentRows.h"
#include "data/loadout/EquipmentData.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {

void EquipmentAnalytics::LogMerge(std::string_view item, int itemLevel, EquipmentRarity finalRarity,
                                  std::string_view mergeType, std::span<const Source> sources) {
    AnalyticsParameters parameters{
        {"final_rarity", EnumName(finalRarity)}, {"item", item}, {"item_level", itemLevel}, {"merge_type", mergeType}};
    // Sources are numbered from 1 in the order given: the first fills source_item_1 and
    // source_item_1_level, the second source_item_2 and source_item_2_level.
    for (int number = 1; const Source& source : sources) {
        const std::string name = "source_item_" + std::to_string(number++);
        parameters.emplace_back(name, source.item);
        parameters.emplace_back(name + "_level", source.level);
    }
    _deps.analytics.LogEvent("merge", std::move(parameters));
}

// The amounts are totals for the whole press. With 500 coins and 0 scrolls there is a coin spend
// but no scroll spend, while the level-up event still carries both amounts.
void EquipmentAnalytics::LogLevelUp(std::string_view equipmentId, int finalLevel, EquipmentType scrollType,
                                    std::int64_t coins, std::int64_t scrolls) {
    constexpr std::string_view Event = "equipment_levelup";
    if (coins > 0) _deps.analytics.LogSpendEvent("coin", Event, coins);
    if (scrolls > 0) _deps.analytics.LogSpendEvent(EquipmentUtil::ScrollCurrencyType(scrollType), Event, scrolls);
    _deps.analytics.LogEvent(Event, {{"equipment_id", equipmentId},
                                     {"upgrade_level", finalLevel},
                                     {"coin_amount", coins},
                                     {"scroll_amount", scrolls}});
}

// The counterpart of LogLevelUp, with earn events for what is handed back. The level sent is the
// one passed as formerLevel, whereas a level-up sends the final one.
void EquipmentAnalytics::LogLevelDown(const EquipmentConfig& config, int formerLevel, LevelCost refund) {
    constexpr std::string_view Event = "equipment_leveldown";
    if (refund.coins > 0) _deps.analytics.LogEarnEvent("coin", Event, refund.coins);
    if (refund.scrolls > 0)
        _deps.analytics.LogEarnEvent(EquipmentUtil::ScrollCurrencyType(config.slot), Event, refund.scrolls);
    _deps.analytics.LogEvent(Event, {{"equipment_id", config.id},
                                     {"downgrade_level", formerLevel},
                                     {"coin_amount", refund.coins},
                                     {"scroll_amount", refund.scrolls}});
}

// Equip and unequip differ only in the event's name, so their parameters stay alike.
void EquipmentAnalytics::LogWearing(std::string_view eventName, const EquipmentItemData& item) {
    _deps.analytics.LogEvent(
        eventName,
        {{"equipment_id", item.ItemId}, {"equipment_rarity", EnumName(item.Rarity)}, {"equipment_level", item.Level}});
}

} // namespace vg
