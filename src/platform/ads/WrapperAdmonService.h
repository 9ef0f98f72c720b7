#pragma once

#include "platform/ads/IAdmonService.h"

namespace vg {

class AdMediationService;
class IAnalyticsService;
class IAdFreePass;

/// Rewarded adverts as features see them: whoever owns the ad-free pack gets the reward without the advert.
class WrapperAdmonService final : public IAdmonService {
public:
    struct Deps {
        AdMediationService& ads;
        IAdFreePass& packs;
        IAnalyticsService& analytics;
    };
    explicit WrapperAdmonService(Deps deps) : _deps(deps) {}

    bool IsRewardedReady() const override;
    Task<RewardedAdResult> ShowRewardedWithAdFreeAsync(std::string source) override;

private:
    Deps _deps;
};

} // namespace vg
