#pragma once

#include "base/tasks/Task.h"
#include "base/time/DateTime.h"

#include <string>

namespace vg {

/// What a booster pass adds to the idle patrol while it runs.
class IVeilgateBoosterProvider {
public:
    virtual ~IVeilgateBoosterProvider() = default;
    /// Multiplies what the patrol gathers; exactly 1 without a booster.
    virtual float GetVeilgateMultiplier() const = 0;
    /// The limit of the patrol's energy-paid quick earnings in a game day, given its own.
    virtual int GetVeilgateMaxCap(int currentCap) const = 0;
};

/// Where a pass sold for a span of time stands.
enum class SubscriptionState { NotPurchased, Active, Expired };

/// The booster pass as its card shows it, wherever it is sold.
struct VeilgateBoosterSection {
    SubscriptionState state = SubscriptionState::NotPurchased;
    TimeSpan expiryRemaining;
    std::string price;
    int purchaseRewardGems = 0;
    int extraEnergy = 0;
    int extraPatrolPercent = 0;
};

/// The booster pass, for a screen below the shop that offers it, such as the energy popup.
class IVeilgateBoosterOffer {
public:
    virtual ~IVeilgateBoosterOffer() = default;
    /// Whether the pass can be bought now.
    [[nodiscard]] virtual bool ShouldShowPopup() const = 0;
    [[nodiscard]] virtual VeilgateBoosterSection BuildSection() const = 0;
    /// True when it was bought; what came with it has been shown. The purchase goes on whatever becomes of the
    /// caller.
    virtual Future<bool> HandlePurchase() = 0;
};

} // namespace vg
