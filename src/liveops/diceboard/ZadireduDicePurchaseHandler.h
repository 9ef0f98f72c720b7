#pragma once

#include "base/container/Handler.h"
#include "meta/model/rewards/Reward.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vg {

class IAnalyticsService;
class InventoryDataRepo;
class PopupLoader;
class RewardDisplayService;
class Router;
class ZadireduBoardService;
class ZadireduLiveopsService;

/// Sells dice or magic dice for gems at the season's price, through the board's quantity popup.
class ZadireduDicePurchaseHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        ZadireduBoardService& board;
        InventoryDataRepo& inventory;
        ZadireduLiveopsService& feature;
        RewardDisplayService& display;
        IAnalyticsService& analytics;
        Router& router;
    };
    explicit ZadireduDicePurchaseHandler(Deps deps) : _deps(deps) {}

    /// The dice bought, for the caller to show: they are granted already. None when the popup was closed, the gems
    /// fell short or no season runs. Answers as the player buys or closes, while the popup starts to fade; a popup put
    /// away by any other means buys nothing.
    Task<std::optional<std::vector<Reward>>> TryPurchase(bool isMagicDice);
    /// Pays for dice with gems and grants them in one call. The number bought, or 0 when the price or the quantity is
    /// below 1, or when the gems fall short, which offers the shop's gems.
    int TryExecutePurchase(int quantity, int costPerDie, bool isMagicDice);
    /// The gems that so many dice cost, or nothing for a price or quantity below 1.
    static std::optional<std::int64_t> PurchaseTotal(int quantity, int costPerDie);

private:
    Deps _deps;
};

} // namespace vg
