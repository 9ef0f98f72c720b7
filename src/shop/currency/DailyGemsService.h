#pragma once

#include "base/time/DateTime.h"
#include "meta/model/rewards/Reward.h"

namespace vg {

class DailyGemsDataRepo;
class INotificationService;
class RewardGrantService;

/// Whether the day's free gems are still to be taken.
enum class DailyGemsButtonState { Free, Completed };

/// A few gems for nothing once a game day, and as many again for each of a few adverts.
class DailyGemsService final {
public:
    struct Deps {
        DailyGemsDataRepo& claims;
        RewardGrantService& grants;
        INotificationService& notifications;
    };
    explicit DailyGemsService(Deps deps) : _deps(deps) {}

    [[nodiscard]] DailyGemsButtonState GetButtonState(DateTime utcNow) const;
    [[nodiscard]] int GetAdClaimsRemaining(DateTime utcNow) const;
    [[nodiscard]] bool CanClaimWithAd(DateTime utcNow) const { return GetAdClaimsRemaining(utcNow) > 0; }
    /// The gems of each claim.
    [[nodiscard]] static int GetGemReward();

    // Both return what was granted, which is nothing once the day's claims are used up.
    std::vector<Reward> ClaimFreeGems(DateTime utcNow);
    /// For after the caller's advert has been watched.
    std::vector<Reward> ClaimAdGems(DateTime utcNow);

private:
    Deps _deps;
};

} // namespace vg
