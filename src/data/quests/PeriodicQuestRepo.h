#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "core/time/GameCalendar.h"
#include "core/time/PaidPeriods.h"
#include "data/common/ClaimedSet.h"
#include "data/common/QuestCounters.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace vg {

/// One period's quests: the counters at its start, what is claimed, and the ribbons earned.
struct PeriodicQuestData {
    int dataVersion = 1;
    std::int64_t lastResetTimestamp = 0; ///< When the reset ran, which may be long after its period began.
    QuestCounters snapshots;
    ClaimedSet<std::string> claimedIds;
    ClaimedSet<int> claimedMilestones; ///< By the ribbons that they need.
    int ribbons = 0;
    PaidPeriods paidPeriods; ///< The game days or weeks that have started, which stay started when the clock goes back.
};
BOOST_DESCRIBE_STRUCT(PeriodicQuestData, (),
                      (dataVersion, lastResetTimestamp, snapshots, claimedIds, claimedMilestones, ribbons, paidPeriods))
VG_DESCRIBE_RANGES(PeriodicQuestData, {"snapshots", 0, ValueRanges::Holdings}, {"claimedIds", 0, ValueRanges::Holdings},
                   {"claimedMilestones", 0, ValueRanges::Holdings}, {"paidPeriods", 0, PaidPeriods::MostSpans})
using DailyQuestData = PeriodicQuestData;
using WeeklyQuestData = PeriodicQuestData;

/// A list of quests that starts again every period, with its track of ribbon chests.
class PeriodicQuestRepo : public DataRepo<PeriodicQuestData> {
public:
    using DataRepo::DataRepo;

    std::int64_t GetLastResetTimestamp() const { return _runtimeData.lastResetTimestamp; }
    /// Whether `period` may start: it began after the last reset, and no earlier time of the game started it.
    bool IsDue(PaidSpan period) const {
        return vg::IsDue(period, _runtimeData.lastResetTimestamp, _runtimeData.paidPeriods);
    }
    /// `period`, which holds `now`, starts: forgets the claims and the ribbons. The caller takes the new snapshots.
    void StartPeriod(PaidSpan period, DateTime now) {
        _runtimeData.claimedIds.clear();
        _runtimeData.claimedMilestones.clear();
        _runtimeData.ribbons = 0;
        _runtimeData.paidPeriods.insert(period);
        Store(_runtimeData.lastResetTimestamp, now.ToUnixSeconds());
    }

    /// The lifetime counter when the period began.
    std::int64_t GetSnapshot(ChallengeType type) const { return _runtimeData.snapshots.Get(type); }
    void SetSnapshot(ChallengeType type, std::int64_t value) { Store(_runtimeData.snapshots.Ensure(type), value); }

    bool IsQuestClaimed(std::string_view id) const { return _runtimeData.claimedIds.contains(id); }
    void ClaimQuest(std::string_view id) { CommitIf(_runtimeData.claimedIds.insert(id)); }

    int GetRibbons() const { return _runtimeData.ribbons; }
    void AddRibbons(int amount) { Increase(_runtimeData.ribbons, amount); }

    bool IsMilestoneClaimed(int ribbonStep) const { return _runtimeData.claimedMilestones.contains(ribbonStep); }
    void ClaimMilestone(int ribbonStep) { CommitIf(_runtimeData.claimedMilestones.insert(ribbonStep)); }

protected:
    /// Pulls the last reset back before the period, a game day or week, that holds `now` (see PullBackBefore).
    bool PullBackBeforePeriod(DateTime now, PaidSpan (*periodOf)(DateTime)) {
        return PullBackBefore(_runtimeData.lastResetTimestamp, now, periodOf);
    }
};

/// The quests of the game day.
class DailyQuestDataRepo final : public PeriodicQuestRepo {
public:
    using PeriodicQuestRepo::PeriodicQuestRepo;

private:
    bool PullBackTimes(DateTime now) override { return PullBackBeforePeriod(now, GameDayOf); }
};

/// The quests of the game week.
class WeeklyQuestDataRepo final : public PeriodicQuestRepo {
public:
    using PeriodicQuestRepo::PeriodicQuestRepo;

private:
    bool PullBackTimes(DateTime now) override { return PullBackBeforePeriod(now, GameWeekOf); }
};

} // namespace vg
