/*
 * Runs two kinds of reward: a calendar claimed once per game day, and milestones for the total of
 * visited days. Both claims check first, record the claim in the repository and return the
 * rewards; nothing here grants them, so the caller has to. Progress is read from the repository
 * each time, while the reward rows come from the tables set in OnConfigCompleted. Milestones
 * repeat beyond the end of their table and are shown in groups of ten days.
 */
#include "quests/rules/DailyRewardsService.h"

#include "base/log/GameLogger.h"
#include "config/tables/RewardItem.h"
#include "config/tables/RewardRows.h"
#include "config/tables/SheetDatabase.h"
#include "core/time/GameCalendar.h"
#include "core/time/ITimestampProvider.h"
#include "core/time/PaidPeriods.h"
#include "data/quests/DailyRewardsDataRepo.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "DAILY_REWARDS";
constexpr int DecadeLength = 10;
constexpr int DecadeSteps[] = {2, 4, 6, 8, 10};

// Lets VisitedDayRows return a reference even before the tables have come.
const std::vector<VisitedDayRewardEntry> NoRows;

/// Already claimed in the game day of `now`, or on an earlier time of the game that lay in it.
bool ClaimedToday(const DailyRewardsData& data, DateTime now) {
    return !IsDue(GameDayOf(now), data.lastClaimTimestamp, data.paidDays);
}

} // namespace

void DailyRewardsService::OnConfigCompleted(const SheetDatabase& tables, const RemoteConfig&) { _tables = &tables; }

bool DailyRewardsService::IsAvailable() const { return _deps.clock.TryGetUtcNow().has_value(); }

bool DailyRewardsService::CanClaimDailyReward() const {
    const auto now = _deps.clock.TryGetUtcNow();
    // Without a time from the clock the answer is no, the same as after a claim; IsAvailable tells
    // the two apart.
    return now && !ClaimedToday(_deps.repo.GetData(), *now);
}

int DailyRewardsService::GetCurrentRewardDay() const { return _deps.repo.GetData().currentRewardDay; }

int DailyRewardsService::GetTotalVisitedDays() const { return _deps.repo.GetData().totalVisitedDays; }

std::vector<DailyRewardEntry> DailyRewardsService::GetRewardsForDay(int day) const {
    std::vector<DailyRewardEntry> rows;
    if (_tables)
        for (const DailyRewardEntry& row : _tables->dailyRewards)
            if (row.day == day) rows.push_back(row);
    return rows;
}

DailyRewardClaim DailyRewardsService::ClaimDailyReward() {
    // The time is read once, so the check and the recorded claim refer to the same moment, even
    // across a change of day.
    const auto now = _deps.clock.TryGetUtcNow();
    if (!now) return DailyRewardClaim::Fail(DailyRewardError::TimeUnavailable);
    if (ClaimedToday(_deps.repo.GetData(), *now)) return DailyRewardClaim::Fail(DailyRewardError::AlreadyClaimedToday);
    // Before the tables have come, a claim would move the calendar on and pay nothing.
    if (!_tables) return DailyRewardClaim::Fail(DailyRewardError::TimeUnavailable);
    // The day is kept in a local because RecordDailyClaim moves the current one on; the log below
    // reads the new value.
    const int day = GetCurrentRewardDay();
    std::vector<RewardItem> rewards;
    for (const DailyRewardEntry& row : GetRewardsForDay(day)) rewards.push_back({row.type, row.amount});
    // The last calendar day leads back to the first: in a calendar of 7 days, 6 is followed by 7
    // and 7 by 1.
    _deps.repo.RecordDailyClaim(day % CalendarDays + 1, *now);
    GameLogger::Log(Tag, "[DailyRewards] Claimed Day {0} reward. Next: Day {1}, Total visited: {2}", day,
                    GetCurrentRewardDay(), GetTotalVisitedDays());
    return rewards;
}

std::optional<TimeSpan> DailyRewardsService::GetTimeUntilNextClaim() const {
    const auto now = _deps.clock.TryGetUtcNow();
    if (!now) return std::nullopt;
    // Counts to the start of the next game day, whether or not today's reward has been claimed.
    return GetGameDayStart(*now).AddDays(1) - *now;
}

int DailyRewardsService::GetRewardCycleLength() const {
    if (VisitedDayRows().empty()) return DefaultCycleLength;
    // The highest visitedDays in the table sets the length, so the order of the rows doesn't
    // matter. Negative values become 0, which GetCycledVisitedDays treats as no cycle.
    return std::max(0, std::ranges::max(VisitedDayRows(), {}, &VisitedDayRewardEntry::visitedDays).visitedDays);
}

int DailyRewardsService::GetCycledVisitedDays(int visitedDays) const {
    const int length = GetRewardCycleLength();
    if (visitedDays <= length || length <= 0) return visitedDays;
    // Beyond the table the count starts again at 2, the first milestone step, not at 1. With a
    // length of 30, day 32 gives 2, day 60 gives 30 and day 62 gives 2 again.
    return (visitedDays - 2) % length + 2;
}

std::vector<VisitedDayRewardEntry> DailyRewardsService::GetVisitedDayRewardsFor(int visitedDays) const {
    const int cycled = GetCycledVisitedDays(visitedDays);
    std::vector<VisitedDayRewardEntry> rows;
    for (const VisitedDayRewardEntry& row : VisitedDayRows())
        if (row.visitedDays == cycled) rows.push_back(row);
    return rows;
}

bool DailyRewardsService::IsVisitedDaysClaimed(int visitedDays) const {
    return _deps.repo.IsVisitedDaysClaimed(visitedDays);
}

std::vector<int> DailyRewardsService::GetClaimedVisitedDays() const {
    const auto& claimed = _deps.repo.GetData().claimedVisitedDays;
    return {claimed.begin(), claimed.end()};
}

bool DailyRewardsService::CanClaimVisitedDaysReward(int visitedDays) const {
    return GetTotalVisitedDays() >= visitedDays && !IsVisitedDaysClaimed(visitedDays);
}

DailyRewardClaim DailyRewardsService::ClaimVisitedDaysReward(int visitedDays) {
    if (GetTotalVisitedDays() < visitedDays) return DailyRewardClaim::Fail(DailyRewardError::NotEnoughVisitedDays);
    if (IsVisitedDaysClaimed(visitedDays)) return DailyRewardClaim::Fail(DailyRewardError::AlreadyClaimed);
    const std::vector<VisitedDayRewardEntry> rows = GetVisitedDayRewardsFor(visitedDays);
    // A day without rows is refused before anything is recorded, so it isn't used up for nothing.
    if (rows.empty()) return DailyRewardClaim::Fail(DailyRewardError::InvalidVisitedDays);
    // Records the real day, not the cycled one. With a length of 30, day 32 pays the rows of day 2
    // but can be claimed although day 2 already was.
    _deps.repo.AddClaimedVisitedDays(visitedDays);
    GameLogger::Log(Tag, "[DailyRewards] Claimed visited days reward: {0}", visitedDays);
    std::vector<RewardItem> rewards;
    for (const VisitedDayRewardEntry& row : rows) rewards.push_back({row.type, row.amount});
    return rewards;
}

bool DailyRewardsService::HasAnyClaimableVisitedDays() const { return !GetClaimableVisitedDays().empty(); }

std::vector<int> DailyRewardsService::GetClaimableVisitedDays() const {
    std::vector<int> claimable;
    for (const VisitedDayRewardEntry& row : VisitedDayRows())
        if (row.visitedDays <= GetTotalVisitedDays() && !IsVisitedDaysClaimed(row.visitedDays))
            claimable.push_back(row.visitedDays);
    return claimable;
}

int DailyRewardsService::GetCurrentDecadeStart() const {
    const int total = GetTotalVisitedDays();
    // Integer division rounds down to the ten: 27 visited days give 20.
    const int current = total / DecadeLength * DecadeLength;
    // The oldest decade with something left to claim comes first. At 27 days with day 8 unclaimed
    // the result is 0. At 20 days with day 20 unclaimed it is 10, since a decade's last milestone
    // falls on the next one's start.
    for (int start = 0; start <= current; start += DecadeLength)
        if (HasUnclaimedClaimableMilestonesInDecade(start, total)) return start;
    return current;
}

bool DailyRewardsService::HasUnclaimedClaimableMilestonesInDecade(int decadeStart, int totalVisited) const {
    return std::ranges::any_of(DecadeSteps, [&](int step) {
        return decadeStart + step <= totalVisited && !IsVisitedDaysClaimed(decadeStart + step);
    });
}

std::vector<VisitedDayRewardEntry> DailyRewardsService::GetCurrentDecadeMilestones() const {
    const int start = GetCurrentDecadeStart();
    std::vector<VisitedDayRewardEntry> milestones;
    for (const int step : DecadeSteps) {
        const int visitedDays = start + step;
        // The row is looked up by the cycled day, but the milestone carries the real one, which is
        // the number that ClaimVisitedDaysReward expects. Steps without a row are left out.
        const int cycled = GetCycledVisitedDays(visitedDays);
        const auto row = std::ranges::find(VisitedDayRows(), cycled, &VisitedDayRewardEntry::visitedDays);
        if (row != VisitedDayRows().end()) milestones.push_back({visitedDays, row->type, row->amount});
    }
    return milestones;
}

float DailyRewardsService::GetDecadeProgress() const {
    const float progress =
        static_cast<float>(GetTotalVisitedDays() - GetCurrentDecadeStart()) / static_cast<float>(DecadeLength);
    // The cap matters when an older decade is still shown: 27 days from a start of 0 would be 2.7
    // and becomes 1, while from a start of 20 they give 0.7.
    return std::min(progress, 1.f);
}

const std::vector<VisitedDayRewardEntry>& DailyRewardsService::VisitedDayRows() const {
    return _tables ? _tables->visitedDayRewards : NoRows;
}

} // namespace vg
