#pragma once

#include "core/enums/CollectableIconType.h"

#include <string>

namespace vg {

/// The player is short of coins, gems or energy. The menu says so, and offers the way to more.
struct ShowInsufficientCurrencyCommand {
    CollectableIconType currencyType = CollectableIconType::Coin;
    int required = 0;
    /// A label of the sender.
    std::string context{};
};

enum class ShopSection { GemIAP, Coins, BasicSupplies };

struct ScrollSettings {
    bool instant = false;
    float offset = 0; ///< In canvas units.
};

/// Takes the player to a shelf of the shop. Popups that are in the way close themselves.
struct ScrollToShopSectionCommand {
    ShopSection section = ShopSection::GemIAP;
    ScrollSettings settings{};
};

/// Whether the shop has something to claim or open without gems. The shop says so every frame, changed or not.
struct ShopNotificationChangedCommand {
    bool hasNotification = false;
};

} // namespace vg
