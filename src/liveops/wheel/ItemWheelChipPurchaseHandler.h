#pragma once

#include "base/container/Handler.h"

namespace vg {

class BasicRewardHandler;
class IAnalyticsService;
class InventoryDataRepo;
class ItemWheelDataRepo;
class ItemWheelLiveopsService;
class PopupLoader;
class RewardGrantService;
class Router;
class SpriteLibrary;
struct ItemWheelThemeRegistry;

/// Sells the wheel's chips for gems at the event's price, through the events' quantity popup.
class ItemWheelChipPurchaseHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        ItemWheelLiveopsService& feature;
        ItemWheelDataRepo& data;
        InventoryDataRepo& inventory;
        const ItemWheelThemeRegistry& themes;
        IAnalyticsService& analytics;
        RewardGrantService& grants;
        SpriteLibrary& sprites;
        Router& router;
    };
    explicit ItemWheelChipPurchaseHandler(Deps deps) : _deps(deps) {}

    /// Offers the chips that a spin of `requiredCount` chips still lacks, or one from the get-chips button (0).
    /// The chips bought; 0 when closed, refused or without a season.
    Task<int> TryPurchase(int requiredCount);
    /// Pays and grants in one call: the chips bought, or 0 when the gems fall short or a number is below 1.
    int TryExecutePurchase(int quantity, int costPerUnit);

private:
    Deps _deps;
    int _bought = 0;
};

} // namespace vg
