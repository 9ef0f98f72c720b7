#pragma once

#include "platform/ads/IInterstitialAdService.h"

namespace vg {

class AdMediationService;
class IAnalyticsService;
class IAdFreePass;

/// Interstitials as the game asks for them: whoever owns the ad-free pack never gets one.
class WrapperInterstitialService final : public IInterstitialAdService {
public:
    struct Deps {
        AdMediationService& ads;
        IAdFreePass& packs;
        IAnalyticsService& analytics;
    };
    explicit WrapperInterstitialService(Deps deps) : _deps(deps) {}

    bool IsInterstitialReady() const override;
    Task<bool> ShowInterstitialAsync(std::string placement) override;

private:
    Deps _deps;
};

} // namespace vg
