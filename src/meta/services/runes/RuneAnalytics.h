#pragma once

#include "core/enums/RuneEnums.h"

#include <string_view>

namespace vg {

class IAnalyticsService;
struct RuneItemData;

/// The analytics events of runes.
class RuneAnalytics final {
public:
    struct Deps {
        IAnalyticsService& analytics;
    };
    explicit RuneAnalytics(Deps deps) : _deps(deps) {}

    void LogEquip(const RuneItemData& rune) { LogWearing("rune_equip", rune); }
    void LogUnequip(const RuneItemData& rune) { LogWearing("rune_unequip", rune); }
    /// `sourceCount` leaves out the base rune.
    void LogMerge(std::string_view runeId, RuneRarity finalRarity, std::string_view mergeType, std::size_t sourceCount);

private:
    void LogWearing(std::string_view eventName, const RuneItemData& rune);

    Deps _deps;
};

} // namespace vg
