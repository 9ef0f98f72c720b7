#pragma once

#include <string_view>

namespace vg {

class IAnalyticsService;

/// The analytics events of runes.
class RuneAnalytics final {
public:
    struct Deps {
        IAnalyticsService& analytics;
    };
    explicit RuneAnalytics(Deps deps) : _deps(deps) {}

    /// A rarity reads as its member's name, such as "LegendaryPlus1".
    void LogEquip(std::string_view runeId, std::string_view runeRarity) {
        LogWearing("rune_equip", runeId, runeRarity);
    }
    void LogUnequip(std::string_view runeId, std::string_view runeRarity) {
        LogWearing("rune_unequip", runeId, runeRarity);
    }
    /// An empty `sourceItem2` is left out.
    void LogMerge(std::string_view item, std::string_view finalRarity, std::string_view mergeType,
                  std::string_view sourceItem1, std::string_view sourceItem2);

private:
    void LogWearing(std::string_view eventName, std::string_view runeId, std::string_view runeRarity);

    Deps _deps;
};

} // namespace vg
