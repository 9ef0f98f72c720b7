#pragma once

#include "base/tasks/Task.h"

#include <string>

namespace vg {

/// How a rewarded advert ended: earned or not, or skipped because the player owns the ad-free pack.
struct RewardedAdResult {
    bool rewarded = false;
    /// The player owns the ad-free pack, so nothing was shown.
    bool adFree = false;
};

/// Rewarded adverts. `source` names the offer in analytics, such as "energy".
class IAdmonService {
public:
    virtual ~IAdmonService() = default;

    virtual bool IsRewardedReady() const = 0;
    virtual Task<RewardedAdResult> ShowRewardedWithAdFreeAsync(std::string source) = 0;

    /// True when the reward was earned.
    Task<bool> ShowRewardedAsync(std::string source) {
        co_return (co_await ShowRewardedWithAdFreeAsync(std::move(source))).rewarded;
    }
};

} // namespace vg
