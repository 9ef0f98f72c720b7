#pragma once

#include "base/Subscription.h"
#include "meta/model/rewards/Reward.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vg {

class ItemDescriber;
class PopupLoader;
class Router;
class SheetDatabaseSo;

/// Opens the read-only popups of gear and runes, also for any reward tile of gear that is tapped (the rune screens
/// answer a rune's). An id that the tables don't have opens nothing.
class ItemInfoService final {
public:
    struct Deps {
        const ItemDescriber& describer;
        const SheetDatabaseSo& tables;
        PopupLoader& popups;
        Router& router;
    };
    explicit ItemInfoService(Deps deps);

    /// By default at the level of the player's own slot.
    void ShowGear(std::string_view itemId, EquipmentRarity rarity, std::optional<int> level = {}) const;
    /// What a chest can hold: all gear or all runes, with a button for each.
    void ShowPrizes(std::vector<Reward> prizes) const;

private:
    void ShowGearPrizes(std::vector<Reward> prizes) const;
    void ShowRunePrizes(const std::vector<Reward>& prizes) const;

    Deps _deps;
    Subscription _tileTaps;
};

} // namespace vg
