#pragma once

#include "base/Subscription.h"
#include "base/tasks/Task.h"
#include "meta/model/rewards/Reward.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vg {

class ItemDescriber;
class PopupLoader;
class Router;
class SheetDatabaseSo;
class TaskScope;

/// Opens the read-only popups of gear and runes, also for any reward tile of gear that is tapped (the rune screens
/// answer a rune's). An id that the tables don't have opens nothing.
class ItemInfoService final {
public:
    struct Deps {
        const ItemDescriber& describer;
        const SheetDatabaseSo& tables;
        PopupLoader& popups;
        Router& router;
        TaskScope& tasks;
    };
    explicit ItemInfoService(Deps deps);

    /// By default at the level of the player's own slot. Completes once the popup has closed, or at once when there
    /// is nothing to show; the popup stays up whether or not the caller waits.
    Future<> ShowGear(std::string_view itemId, EquipmentRarity rarity, std::optional<int> level = {}) const;
    /// What a chest can hold: all gear or all runes, with a button for each. Completes as `ShowGear` does.
    Future<> ShowPrizes(std::vector<Reward> prizes) const;

private:
    Future<> ShowGearPrizes(std::vector<Reward> prizes) const;
    Future<> ShowRunePrizes(const std::vector<Reward>& prizes) const;

    Deps _deps;
    Subscription _tileTaps;
};

} // namespace vg
