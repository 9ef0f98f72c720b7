#pragma once

#include "base/records/Reflect.h"
#include "base/time/DateTime.h"
#include "config/tables/ValueRanges.h"
#include "core/time/GameCalendar.h"
#include "data/common/ClaimedSet.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace vg {

/// The challenge week: when it began, what is claimed, and the counts that its tasks measure.
struct SevenDayChallengeData {
    int dataVersion = 1;
    ClaimedSet<std::string> claimedChallengeIds;
    ClaimedSet<int> claimedRewardSteps;
    std::int64_t startTimestamp = 0; ///< 0 until it starts.
    std::int64_t lifetimeKills = 0;
    int chestsOpened = 0;
    int evolutions = 0;
    int majorEvolutions = 0;
    std::int64_t lifetimeGoldObtained = 0;
    std::int64_t lifetimeGemsObtained = 0;
    int xpLevel = 0;
    int highestChapter = 0;
    int highestSingleEquippedRarity = 0;
    int highestSingleEquippedLevel = 0;
    int highestFullSetRarity = 0;
    int highestFullSetLevel = 0;
    int ribbons = 0;
};
BOOST_DESCRIBE_STRUCT(SevenDayChallengeData, (),
                      (dataVersion, claimedChallengeIds, claimedRewardSteps, startTimestamp, lifetimeKills,
                       chestsOpened, evolutions, majorEvolutions, lifetimeGoldObtained, lifetimeGemsObtained, xpLevel,
                       highestChapter, highestSingleEquippedRarity, highestSingleEquippedLevel, highestFullSetRarity,
                       highestFullSetLevel, ribbons))
VG_DESCRIBE_RANGES(SevenDayChallengeData, {"claimedChallengeIds", 0, ValueRanges::Holdings},
                   {"claimedRewardSteps", 0, ValueRanges::Holdings})

/// A new player's week of challenges: its start, its claims, and the counters that it measures.
class SevenDayChallengeDataRepo final : public DataRepo<SevenDayChallengeData> {
public:
    static constexpr int DayCount = 7;

    using DataRepo::DataRepo;

    /// The first start stays.
    void RecordStartDate(DateTime utcNow);
    /// The day of the challenge, 1 to 7, in whole 24 hours from the start; 0 before it has started.
    int GetLoginDays(DateTime utcNow) const;
    TimeSpan GetTimeRemaining(DateTime utcNow) const;

    bool IsChallengeClaimed(std::string_view challengeId) const {
        return _runtimeData.claimedChallengeIds.contains(challengeId);
    }
    void ClaimChallenge(std::string_view challengeId) {
        CommitIf(_runtimeData.claimedChallengeIds.insert(challengeId));
    }
    bool IsRewardStepClaimed(int step) const { return _runtimeData.claimedRewardSteps.contains(step); }
    void ClaimRewardStep(int step) { CommitIf(_runtimeData.claimedRewardSteps.insert(step)); }

    void AddKills(std::int64_t amount) { Increase(_runtimeData.lifetimeKills, amount); }
    void AddChestOpened() { Increase(_runtimeData.chestsOpened); }
    void AddRibbons(int amount) { Increase(_runtimeData.ribbons, amount); }
    /// Copies gold, gems, level and chapter; evolutions and gear only rise. True when anything changed.
    bool SyncFromOtherRepos(std::int64_t goldObtained, std::int64_t gemsObtained, int xpLevel, int highestChapter,
                            int evolutions, int majorEvolutions, int singleEquippedRarity, int singleEquippedLevel,
                            int fullSetRarity, int fullSetLevel);
    void ResetData() { Store(_runtimeData, {.dataVersion = _runtimeData.dataVersion}); }

    std::int64_t GetLifetimeKills() const { return _runtimeData.lifetimeKills; }
    int GetChestsOpened() const { return _runtimeData.chestsOpened; }
    int GetEvolutions() const { return _runtimeData.evolutions; }
    int GetMajorEvolutions() const { return _runtimeData.majorEvolutions; }
    std::int64_t GetLifetimeGoldObtained() const { return _runtimeData.lifetimeGoldObtained; }
    std::int64_t GetLifetimeGemsObtained() const { return _runtimeData.lifetimeGemsObtained; }
    int GetXpLevel() const { return _runtimeData.xpLevel; }
    int GetHighestChapter() const { return _runtimeData.highestChapter; }
    int GetHighestSingleEquippedRarity() const { return _runtimeData.highestSingleEquippedRarity; }
    int GetHighestSingleEquippedLevel() const { return _runtimeData.highestSingleEquippedLevel; }
    int GetHighestFullSetRarity() const { return _runtimeData.highestFullSetRarity; }
    int GetHighestFullSetLevel() const { return _runtimeData.highestFullSetLevel; }
    int GetRibbons() const { return _runtimeData.ribbons; }
    /// Whether this start of the game began the week again (see PullBackTimes): what was scheduled for the old week
    /// is then due at times that will not come.
    bool WasRestarted() const { return _wasRestarted; }

private:
    /// A week started while the game held a time that it has since let go of starts now, so that its days count again.
    bool PullBackTimes(DateTime now) override {
        _wasRestarted = HasStarted() && PullBack(_runtimeData.startTimestamp, now);
        return _wasRestarted;
    }
    bool HasStarted() const { return _runtimeData.startTimestamp != 0; }
    DateTime Start() const { return DateTime::FromUnixSeconds(_runtimeData.startTimestamp); }

    bool _wasRestarted = false;
};

} // namespace vg
