#pragma once

#include "base/time/DateTime.h"
#include "config/tables/RewardItem.h"
#include "config/tables/RewardRows.h"
#include "core/boot/BootListeners.h"
#include "core/flow/Result.h"

#include <boost/describe/enum.hpp>

#include <optional>
#include <vector>

namespace vg {

class DailyRewardsDataRepo;
class ITimestampProvider;
struct DailyRewardEntry;
struct RewardItem;
struct VisitedDayRewardEntry;

enum class DailyRewardError {
    None,
    TimeUnavailable,
    AlreadyClaimedToday,
    NotEnoughVisitedDays,
    AlreadyClaimed,
    InvalidVisitedDays
};
BOOST_DESCRIBE_ENUM(DailyRewardError, None, TimeUnavailable, AlreadyClaimedToday, NotEnoughVisitedDays, AlreadyClaimed,
                    InvalidVisitedDays)

using DailyRewardClaim = Result<std::vector<RewardItem>, DailyRewardError>;

/// The login calendar: one claim a game day, seven days round, and a chest every second day visited. Grants nothing
/// itself: a claim hands its rows to the caller.
class DailyRewardsService final : public IBootstrapConfigurationCompleted {
public:
    /// Milestones repeat after the table's last one; without a table, after this.
    static constexpr int DefaultCycleLength = 60;
    static constexpr int CalendarDays = 7;

    struct Deps {
        DailyRewardsDataRepo& repo;
        ITimestampProvider& clock;
    };
    explicit DailyRewardsService(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase& tables, const RemoteConfig& remoteConfig) override;

    bool IsAvailable() const;
    bool CanClaimDailyReward() const;
    int GetCurrentRewardDay() const;
    int GetTotalVisitedDays() const;
    std::vector<DailyRewardEntry> GetRewardsForDay(int day) const;
    std::vector<DailyRewardEntry> GetCurrentDayRewards() const { return GetRewardsForDay(GetCurrentRewardDay()); }
    DailyRewardClaim ClaimDailyReward();
    std::optional<TimeSpan> GetTimeUntilNextClaim() const;

    int GetRewardCycleLength() const;
    int GetCycledVisitedDays(int visitedDays) const;
    std::vector<VisitedDayRewardEntry> GetVisitedDayRewardsFor(int visitedDays) const;
    /// The table's own rows, none before the tables have come.
    const std::vector<VisitedDayRewardEntry>& GetAllVisitedDaysRewards() const { return VisitedDayRows(); }
    /// The milestones claimed, by the days that they need, in the order of their claims.
    std::vector<int> GetClaimedVisitedDays() const;
    bool IsVisitedDaysClaimed(int visitedDays) const;
    bool CanClaimVisitedDaysReward(int visitedDays) const;
    DailyRewardClaim ClaimVisitedDaysReward(int visitedDays);
    bool HasAnyClaimableVisitedDays() const;
    std::vector<int> GetClaimableVisitedDays() const;

    /// Chests come in blocks of ten visited days. The one shown is the oldest with a chest still to claim.
    int GetCurrentDecadeStart() const;
    bool HasUnclaimedClaimableMilestonesInDecade(int decadeStart, int totalVisited) const;
    /// Up to five, at the block's even counts, each with its first reward.
    std::vector<VisitedDayRewardEntry> GetCurrentDecadeMilestones() const;
    float GetDecadeProgress() const;

private:
    const std::vector<VisitedDayRewardEntry>& VisitedDayRows() const;

    Deps _deps;
    const SheetDatabase* _tables = nullptr;
};

} // namespace vg
