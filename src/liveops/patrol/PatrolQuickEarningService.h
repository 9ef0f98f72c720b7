#pragma once

#include "base/tasks/Task.h"
#include "base/time/TimeSpan.h"
#include "liveops/patrol/PatrolService.h"

#include <optional>

namespace vg {

class EnergyRepo;
class IAdmonService;
class IAnalyticsService;
class TaskScope;
class IFTUEService;
class ITimestampProvider;
class IVeilgateBoosterProvider;
class KeyValueSettings;
struct PatrolData;
class PatrolDataRepo;
class PatrolRewardService;
class PatrolService;
class Router;

/// Five hours of the patrol's income at once, a few times a game day for energy and twice for an advert, beside the
/// patrol's own accrual, which it leaves alone.
class PatrolQuickEarningService final {
public:
    static constexpr int MaxEnergyClaims = 5;
    static constexpr int MaxAdClaims = 2;
    static constexpr int EnergyCost = 15;
    static constexpr int RewardHours = 5;
    static constexpr std::string_view LastTappedKey = "Patrol_QuickEarn_LastTapped";

    struct Deps {
        PatrolDataRepo& patrol;
        PatrolService& patrolService;
        PatrolRewardService& patrolRewards;
        EnergyRepo& energy;
        IAnalyticsService& analytics;
        ITimestampProvider& clock;
        const IVeilgateBoosterProvider& booster;
        const IFTUEService& ftue;
        KeyValueSettings& settings;
        IAdmonService& ads;
        Router& router;
        TaskScope& tasks; ///< The root scope's, so that an advert pays even when its popup is gone.
    };
    explicit PatrolQuickEarningService(Deps deps) : _deps(deps) {}

    // Each of these first starts a new game day's counts when one has begun.
    /// May be far beyond the usual 5 while the booster pack lifts the limit, and below 0 once it has ended.
    int GetRemainingEnergyClaims();
    bool CanClaimWithEnergy();
    int GetRemainingAdClaims();
    bool CanClaimWithAd();
    bool HasAnyClaimLeft() { return GetRemainingEnergyClaims() > 0 || GetRemainingAdClaims() > 0; }

    /// None when it isn't allowed, and then nothing changes.
    std::optional<PatrolClaimResult> ClaimWithEnergy();
    /// For an advert that has been watched to its end.
    std::optional<PatrolClaimResult> ClaimWithAdComplete();
    /// Shows the advert and pays for it, whatever becomes of the caller. None when no advert was ready, it was closed
    /// early, another is running or no claim is left.
    Future<std::optional<PatrolClaimResult>> ClaimWithAd();
    /// What one claim pays now.
    PatrolRewardResult GetRewardPreview() const;
    std::optional<TimeSpan> GetTimeUntilNextReset();

    /// Once the quick earning has been introduced, the button wears a dot until its first tap of the game day, while
    /// a claim is left.
    bool ShouldShowNotification();
    void RecordTap();

private:
    void ResetIfNeeded();
    void CountClaim(int PatrolData::* count);
    PatrolClaimResult Grant(std::string_view source, std::string_view type);
    Task<std::optional<PatrolClaimResult>> WatchAd();

    Deps _deps;
    bool _isWatchingAd = false;
};

} // namespace vg
