#pragma once

#include "meta/model/items/EquipmentUtil.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vg {

class IAnalyticsService;

/// The analytics events of gear.
class EquipmentAnalytics final {
public:
    /// A further piece or a material unit of a merge.
    struct Source {
        std::string item;
        int level = 1;
    };

    struct Deps {
        IAnalyticsService& analytics;
    };
    explicit EquipmentAnalytics(Deps deps) : _deps(deps) {}

    void LogMerge(std::string_view item, int itemLevel, EquipmentRarity finalRarity, std::string_view mergeType,
                  std::span<const Source> sources);
    /// The spends and the event of the level-ups of one press, however many levels it bought.
    void LogLevelUp(std::string_view equipmentId, int finalLevel, EquipmentType scrollType, std::int64_t coins,
                    std::int64_t scrolls);
    void LogLevelDown(const EquipmentConfig& config, int formerLevel, LevelCost refund);
    void LogEquip(const EquipmentItemData& item) { LogWearing("equip", item); }
    void LogUnequip(const EquipmentItemData& item) { LogWearing("unequip", item); }

private:
    void LogWearing(std::string_view eventName, const EquipmentItemData& item);

    Deps _deps;
};

} // namespace vg
