#pragma once

#include "base/container/Handler.h"
#include "base/tasks/Task.h"
#include "meta/model/rewards/IPatrolService.h"
#include "meta/model/rewards/Reward.h"

#include <optional>
#include <string>
#include <vector>

namespace vg {

class BasicRewardHandler;
class ChapterRewardService;
class ChestRewardService;
class GuidSource;
class IAnalyticsService;
class INotificationService;
class ITimestampProvider;
class IVeilgateBoosterProvider;
class InventoryDataRepo;
class PatrolAnalytics;
class PatrolDataRepo;
class PlayerDataRepo;
class RewardGrantService;
class Router;
class SheetDatabaseSo;

/// What a claim has paid: the amounts of the record it was given, and the chests that they rolled.
struct PatrolClaimResult {
    PatrolRewardResult rewards;
    /// Empty when no chest was rolled.
    std::vector<Reward> chestRewards;
    /// Empty when nothing was claimed.
    std::string batchId;
};

/// The idle patrol: experience, coins and chests for the time since the last claim, in whole ten-minute steps up to
/// a day, at the rates of the chapter reached and raised by the booster pack.
class PatrolService final : public IPatrolService {
public:
    static constexpr int MaxAccumulationSeconds = 86400;
    static constexpr int IntervalSeconds = 600;
    static constexpr int IntervalsPerHour = 6;
    static constexpr int FullNotificationId = 3003;

    struct Deps {
        PatrolDataRepo& patrol;
        const PlayerDataRepo& player;
        InventoryDataRepo& inventory;
        const SheetDatabaseSo& sheets;
        const ChapterRewardService& overrides;
        ITimestampProvider& clock;
        ChestRewardService& chests;
        IAnalyticsService& analytics;
        PatrolAnalytics& patrolAnalytics;
        INotificationService& notifications;
        const IVeilgateBoosterProvider& booster;
        GuidSource& guids;
        Router& router;
    };
    explicit PatrolService(Deps deps) : _deps(deps) {}

    PatrolRewardResult CalculateAccumulatedRewards() const override;
    /// Pays the coins and experience of the record it is given, the caller's last look, rolls its chests, and starts
    /// the patrol again. Nothing below one step. The chests are the caller's to credit: `PatrolRewardService` does.
    PatrolClaimResult ClaimRewards(const PatrolRewardResult& rewards);

    /// Credits coins and experience and rolls the chests as one payout of `source`, and reports it. For the claim
    /// and for the quick earnings.
    PatrolClaimResult Pay(const PatrolRewardResult& rewards, std::string_view source, std::string_view type);

    /// The hourly rates of the chapter reached, before the booster; none without the table.
    std::optional<PatrolRewardResult> HourlyRates() const;

private:
    int SecondsSinceLastClaim() const;

    Deps _deps;
};

/// Shows what a patrol payout brought.
class IPatrolRewardService {
public:
    virtual ~IPatrolRewardService() = default;
    /// The coins, the experience and the chests' loot of `claimResult` in the reward popup, then flying to their
    /// counters; completes once they are collected. `source` names the payout, under which its chests were credited
    /// when it was claimed, so that a popup that never shows, or a quit, loses none of them. Nothing shows for an empty
    /// payout.
    virtual Task<> ShowRewardPopup(PatrolClaimResult claimResult, std::string source) = 0;
};

/// Credits a patrol payout's chests with the payout itself, under its source and batch, and shows what was paid.
class PatrolRewardService final : public IPatrolRewardService {
public:
    struct Deps {
        PatrolService& patrol;
        RewardGrantService& grants;
        Factory<BasicRewardHandler> rewards;
    };
    explicit PatrolRewardService(Deps deps) : _deps(deps) {}

    /// The idle patrol's claim, chests included.
    PatrolClaimResult Claim(const PatrolRewardResult& seen);
    /// Replaces the rolled chests by what they gave.
    void CreditChests(PatrolClaimResult& claim, std::string_view source);
    Task<> ShowRewardPopup(PatrolClaimResult claimResult, std::string source) override;

private:
    Deps _deps;
};

} // namespace vg
