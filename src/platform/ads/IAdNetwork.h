#pragma once

#include "base/Error.h"
#include "base/tasks/Task.h"

#include <functional>
#include <string>

namespace vg {

/// The two kinds of advert: one that pays the player for watching, and one that interrupts them.
enum class AdFormat { Rewarded, Interstitial };

/// What may happen while an advert is on screen, always on the main thread and before it is hidden.
struct AdCallbacks {
    /// The advert is on screen.
    std::function<void()> onDisplayed;
    std::function<void()> onClicked;
    /// What the network pays the player for watching, as its own record names it.
    std::function<void(std::string label, int amount)> onRewardEarned;
    std::function<void(double dollars)> onRevenuePaid;
};

/// What the network itself reports: an advert that it could not load, or could not show.
class AdNetworkFailure final : public Error {
public:
    using Error::Error;
};

/// Whoever serves the adverts. What the network reports throws `AdNetworkFailure`; anything else that a call throws is
/// a fault of the call itself.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;
    virtual Task<> InitializeAsync(bool hasAdvertisingConsent) = 0;
    virtual std::string AdUnitId(AdFormat format) const = 0;
    /// Gives the name of the network whose advert is now ready.
    virtual Task<std::string> LoadAsync(AdFormat format) = 0;
    /// Completes when the advert is hidden again.
    virtual Task<> ShowAsync(AdFormat format, std::string placement, AdCallbacks callbacks) = 0;
};

} // namespace vg
