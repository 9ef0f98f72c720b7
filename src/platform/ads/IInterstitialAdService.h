#pragma once

#include "base/tasks/Task.h"

#include <string>

namespace vg {

/// Interstitial adverts, which the player sees between battles. `placement` names the moment in analytics, such as
/// "run_win".
class IInterstitialAdService {
public:
    virtual ~IInterstitialAdService() = default;

    virtual bool IsInterstitialReady() const = 0;
    /// True when an advert was shown and closed.
    virtual Task<bool> ShowInterstitialAsync(std::string placement) = 0;
};

} // namespace vg
