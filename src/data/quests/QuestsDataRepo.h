#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "core/time/GameCalendar.h"
#include "core/time/PaidPeriods.h"
#include "data/common/QuestCounters.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vg {

/// How many of one kind of enemy the player has killed.
struct EnemyKillData {
    std::string enemyId;
    int kills = 0;
};
BOOST_DESCRIBE_STRUCT(EnemyKillData, (), (enemyId, kills))
using EnemyKillCounts = Tally<EnemyKillData, &EnemyKillData::enemyId, &EnemyKillData::kills>;

struct QuestsData {
    int dataVersion = 1;
    QuestCounters progress;
    std::int64_t lastLoginTimestamp = 0;
    bool equipmentCountMigrated = false;
    bool runeCountMigrated = false;
    EnemyKillCounts enemyKills;
    PaidPeriods paidDays; ///< The game days counted as logins, which stay counted when the game's clock goes back.
};
BOOST_DESCRIBE_STRUCT(QuestsData, (),
                      (dataVersion, progress, lastLoginTimestamp, equipmentCountMigrated, runeCountMigrated, enemyKills,
                       paidDays))
VG_DESCRIBE_RANGES(QuestsData, {"progress", 0, ValueRanges::Holdings}, {"enemyKills", 0, ValueRanges::Holdings},
                   {"paidDays", 0, PaidPeriods::MostSpans})

/// The lifetime counters that all quests and achievements measure. They are never reset.
class QuestsDataRepo final : public DataRepo<QuestsData> {
public:
    using DataRepo::DataRepo;

    std::int64_t GetValue(ChallengeType type) const { return _runtimeData.progress.Get(type); }
    void AddValue(ChallengeType type, std::int64_t amount) { Increase(_runtimeData.progress.Ensure(type), amount); }
    void SetValue(ChallengeType type, std::int64_t value) { Store(_runtimeData.progress.Ensure(type), value); }
    /// Keeps the highest value seen.
    void UpdateHighWaterMark(ChallengeType type, std::int64_t value);

    /// Copies gold and gems; all else only rises. True when anything changed.
    bool SyncFromOtherRepos(std::int64_t goldObtained, std::int64_t gemsObtained, int xpLevel, int highestChapter,
                            int evolutions, int majorEvolutions, int singleEquippedRarity, int singleEquippedLevel,
                            int fullSetRarity, int fullSetLevel, std::int64_t lifetimeKills, int chestsOpened,
                            int singleEquippedRuneRarity, int fullSetRuneRarity);

    /// These two count what the player owned before it was tracked. Only the first call of each has any effect.
    void MigrateEquipmentCounts(int totalCount, int epicCount, int maxRarity, int maxLevel);
    void MigrateRuneCounts(int totalCount, int epicCount, int maxRarity);

    void AddKills(std::string_view enemyId, int amount);
    int GetKills(std::string_view enemyId) const { return _runtimeData.enemyKills.Get(enemyId); }
    int GetKills(std::span<const std::string> enemyIds) const;

    std::int64_t GetLastLoginTimestamp() const { return _runtimeData.lastLoginTimestamp; }
    /// Counts the game day of `now` as a login, once, whatever the game's clock has done.
    bool RecordLogin(DateTime now) {
        if (!IsDue(GameDayOf(now), _runtimeData.lastLoginTimestamp, _runtimeData.paidDays)) return false;
        _runtimeData.paidDays.insert(GameDayOf(now));
        _runtimeData.lastLoginTimestamp = now.ToUnixSeconds();
        AddValue(ChallengeType::Login, 1);
        return true;
    }

private:
    // These change the record without a commit; whoever calls them commits once for all.
    static bool SyncValue(QuestsData& data, ChallengeType type, std::int64_t value);
    /// An absent entry is added only for a value of 1 or more.
    static bool SyncHighWaterMark(QuestsData& data, ChallengeType type, std::int64_t value);

private:
    bool PullBackTimes(DateTime now) override { return PullBackBefore(_runtimeData.lastLoginTimestamp, now); }
};

} // namespace vg
