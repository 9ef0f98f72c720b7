/*
 * Sells wheel chips for gems. `TryPurchase` opens the quantity popup and waits for it to close,
 * while the popup's purchase callback runs `TryExecutePurchase`, which charges, logs and grants.
 * The result travels back through `_bought`, as the popup itself returns no count.
 */
#include "liveops/wheel/ItemWheelChipPurchaseHandler.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "core/messages/ShopMessages.h"
#include "core/text/Loc.h"
#include "data/events/ItemWheelDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "engine/render/SpriteLibrary.h"
#include "liveops/events/EventPrice.h"
#include "liveops/wheel/ItemWheelLiveopsService.h"
#include "liveops/wheel/ItemWheelRewardSources.h"
#include "liveops/wheel/ItemWheelThemes.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "platform/analytics/IAnalyticsService.h"
#include "ui/popups/EventPurchasePopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>
#include <limits>

namespace vg {

Task<int> ItemWheelChipPurchaseHandler::TryPurchase(int requiredCount) {
    const ItemWheelFeatureConfig* config = _deps.feature.GetActiveFeatureConfig();
    if (!config) co_return 0;
    auto* popup = _deps.popups.GetOrLoad<EventPurchasePopup>(PopupKeys::EventPurchasePopup);
    if (!popup) co_return 0;
    const ItemWheelTheme& theme = _deps.themes.Get(config->themeKey);
    const int unitPrice = config->spinX1GemCost;
    // Preselects the shortfall, but at least one chip: a need of 9 with 4 chips held gives 5, and
    // a need of 0 gives 1.
    const int missing = requiredCount >= 1 ? std::max(requiredCount - _deps.data.GetData().chips, 1) : 1;
    // Cleared before the popup opens, so closing it without buying returns 0.
    _bought = 0;
    // The unit price is copied into the callback, so the charge matches the price shown even if
    // the season's config goes away while the popup is open.
    co_await popup->ShowUntilClosed({
        .title = Loc::Get("ItemWheel/BuyChips"),
        .subtitle = Loc::Get("ItemWheel/UseGemsToBuyChips"),
        .headerIcon = _deps.sprites.Get(theme.buyChipHeaderIcon),
        .itemIcon = _deps.sprites.Get(theme.chipCurrencyIcon),
        .costPerUnit = unitPrice,
        .minQuantity = 1,
        .maxQuantity = config->maxChipPurchase,
        .defaultQuantity = missing,
        .onPurchase = Bind([this, unitPrice](int quantity) { _bought = TryExecutePurchase(quantity, unitPrice); }),
        .onClose = [] {},
    });
    co_return std::exchange(_bought, 0);
}

int ItemWheelChipPurchaseHandler::TryExecutePurchase(int quantity, int costPerUnit) {
    // The total is 64-bit, and no value means that the numbers can't be sold. Five chips at 300
    // gems make 1500.
    const std::optional<std::int64_t> total = EventPriceTotal(quantity, costPerUnit);
    if (!total) return 0;
    // The gems go first; when they can't be taken, nothing is logged as spent or granted.
    if (!_deps.inventory.RemoveGems(*total)) {
        // The command takes an int, so a larger total is capped at the int maximum instead of
        // wrapping.
        _deps.router.Publish(ShowInsufficientCurrencyCommand{
            CollectableIconType::Gem, static_cast<int>(std::min<std::int64_t>(*total, std::numeric_limits<int>::max())),
            "item_wheel_chip"});
        return 0;
    }
    _deps.analytics.LogSpendEvent("gem", "item_wheel_chip", *total);
    _deps.grants.Grant({Reward::EventWheelChip(quantity)}, ItemWheelRewardSources::ItemWheelPurchase);
    GameLogger::Log("ITEM_WHEEL", "[ItemWheel] Purchased {} chip(s) for {} gems. Total chips: {}", quantity, *total,
                    _deps.data.GetData().chips);
    return quantity;
}

} // namespace vg
