#pragma once

#include "base/tasks/Task.h"
#include "meta/model/rewards/IVeilgateBoosterProvider.h"

#include <string>

namespace vg {

// The offers that a battle shows among its own popups.

/// The ad-free pack, as a card on another popup.
struct AdFreeSection {
    SubscriptionState state = SubscriptionState::NotPurchased;
    std::string price;
    int purchaseRewardGems = 0;
};

class IAdFreeOffer {
public:
    virtual ~IAdFreeOffer() = default;
    /// Whether the pack can be bought now.
    [[nodiscard]] virtual bool ShouldShowPopup() const = 0;
    [[nodiscard]] virtual AdFreeSection BuildAdFreeSection() const = 0;
    /// True when it was bought. The purchase goes on whatever becomes of the caller.
    virtual Future<bool> HandlePurchase() = 0;
};

/// Revival coins, sold for money.
class IRevivalPackProvider {
public:
    virtual ~IRevivalPackProvider() = default;
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    /// The highest chapter that a player must have played to be offered the pack.
    [[nodiscard]] virtual int MinLevel() const = 0;
    [[nodiscard]] virtual int CoinRewardAmount() const = 0;
    [[nodiscard]] virtual std::string GetPrice() const = 0;
    /// True when it was bought, and its coins are in the inventory. The purchase goes on whatever becomes of the
    /// caller.
    virtual Future<bool> Purchase() = 0;
};

} // namespace vg
