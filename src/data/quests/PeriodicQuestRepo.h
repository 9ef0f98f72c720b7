#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "core/time/GameCalendar.h"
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
};
BOOST_DESCRIBE_STRUCT(PeriodicQuestData, (),
                      (dataVersion, lastResetTimestamp, snapshots, claimedIds, claimedMilestones, ribbons))
VG_DESCRIBE_RANGES(PeriodicQuestData, {"snapshots", 0, ValueRanges::Holdings}, {"claimedIds", 0, ValueRanges::Holdings},
                   {"claimedMilestones", 0, ValueRanges::Holdings})
using DailyQuestData = PeriodicQuestData;
using WeeklyQuestData = PeriodicQuestData;

/// A list of quests that starts again every period, with its track of ribbon chests.
class PeriodicQuestRepo : public DataRepo<PeriodicQuestData> {
public:
    using DataRepo::DataRepo;

    std::int64_t GetLastResetTimestamp() const { return _runtimeData.lastResetTimestamp; }
    /// Forgets the claims and the ribbons. The caller takes the new snapshots.
    void StartPeriod(std::int64_t timestamp) {
        _runtimeData.claimedIds.clear();
        _runtimeData.claimedMilestones.clear();
        _runtimeData.ribbons = 0;
        Store(_runtimeData.lastResetTimestamp, timestamp);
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
    bool PullBackTimes(DateTime now) override { return PullBack(_runtimeData.lastResetTimestamp, now); }
};

/// The quests of the game day.
class DailyQuestDataRepo final : public PeriodicQuestRepo {
public:
    using PeriodicQuestRepo::PeriodicQuestRepo;
};

/// The quests of the game week.
class WeeklyQuestDataRepo final : public PeriodicQuestRepo {
public:
    using PeriodicQuestRepo::PeriodicQuestRepo;
};

} // namespace vg
