/*
 * Keeps lifetime counters by challenge type, and kills by enemy id, in one record. A counter
 * changes by adding, by copying a total held elsewhere, or by rising to a new best. The sync
 * gathers its changes through the two static helpers and commits once at the end, while each
 * migration is guarded by a stored flag and goes through the public mutators.
 */
#include "data/quests/QuestsDataRepo.h"

namespace vg {

void QuestsDataRepo::UpdateHighWaterMark(ChallengeType type, std::int64_t value) {
    // A null result means no entry yet, so a first value is stored even when it is 0. With 5
    // stored, 3 and 5 change nothing and 8 replaces it.
    const std::int64_t* best = _runtimeData.progress.Find(type);
    if (!best || *best < value) SetValue(type, value);
}

bool QuestsDataRepo::SyncFromOtherRepos(std::int64_t goldObtained, std::int64_t gemsObtained, int xpLevel,
                                        int highestChapter, int evolutions, int majorEvolutions,
                                        int singleEquippedRarity, int singleEquippedLevel, int fullSetRarity,
                                        int fullSetLevel, std::int64_t lifetimeKills, int chestsOpened,
                                        int singleEquippedRuneRarity, int fullSetRuneRarity) {
    using enum ChallengeType;
    bool changed = SyncValue(_runtimeData, GoldObtained, goldObtained);
    changed |= SyncValue(_runtimeData, GemsObtained, gemsObtained);
    const QuestProgress bests[] = {
        {XpLevel, xpLevel},
        {ChapterCleared, highestChapter},
        {Evolution, evolutions},
        {MajorEvolution, majorEvolutions},
        {EquipSingleQuality, singleEquippedRarity},
        {EquipSingleLevel, singleEquippedLevel},
        {EquipFullSetQuality, fullSetRarity},
        {EquipFullSetLevel, fullSetLevel},
        {Kills, lifetimeKills},
        {ChestsOpened, chestsOpened},
        {EquipSingleQualityRune, singleEquippedRuneRarity},
        {EquipFullSetQualityRune, fullSetRuneRarity},
    };
    // The |= runs the call for each entry even after one has changed; a short-circuiting || would
    // skip the rest.
    for (const auto& [type, value] : bests) changed |= SyncHighWaterMark(_runtimeData, type, value);
    // One commit for the lot.
    return CommitIf(changed);
}

void QuestsDataRepo::MigrateEquipmentCounts(int totalCount, int epicCount, int maxRarity, int maxLevel) {
    // The flag is set before anything is added, even when all counts are 0. Without it, a second
    // call with 12 owned items would count 24.
    if (!StoreIfChanged(_runtimeData.equipmentCountMigrated, true)) return;
    if (totalCount > 0) AddValue(ChallengeType::GetEquipment, totalCount);
    if (epicCount > 0) AddValue(ChallengeType::GetEpicEquipment, epicCount);
    if (maxRarity > 0) UpdateHighWaterMark(ChallengeType::GetSingleQuality, maxRarity);
    if (maxLevel > 0) UpdateHighWaterMark(ChallengeType::GetSingleLevel, maxLevel);
}

void QuestsDataRepo::MigrateRuneCounts(int totalCount, int epicCount, int maxRarity) {
    if (!StoreIfChanged(_runtimeData.runeCountMigrated, true)) return;
    if (totalCount > 0) AddValue(ChallengeType::GetRune, totalCount);
    if (epicCount > 0) AddValue(ChallengeType::GetEpicRune, epicCount);
    if (maxRarity > 0) UpdateHighWaterMark(ChallengeType::GetSingleQualityRune, maxRarity);
}

void QuestsDataRepo::AddKills(std::string_view enemyId, int amount) {
    // Checked before Ensure, so that a rejected call leaves no entry behind.
    if (amount > 0 && !enemyId.empty()) Increase(_runtimeData.enemyKills.Ensure(enemyId), amount);
}

int QuestsDataRepo::GetKills(std::span<const std::string> enemyIds) const {
    int kills = 0;
    // The sum stops at the limit of int instead of overflowing. An id listed twice is counted
    // twice, and an empty list gives 0.
    for (const std::string& enemyId : enemyIds) kills = SaturatingAdd(kills, GetKills(enemyId));
    return kills;
}

bool QuestsDataRepo::SyncValue(QuestsData& data, ChallengeType type, std::int64_t value) {
    const std::int64_t* stored = data.progress.Find(type);
    // An absent entry matches no value, so copying 0 into one still adds it and reports a change.
    if (stored && *stored == value) return false;
    data.progress.Ensure(type) = value;
    return true;
}

bool QuestsDataRepo::SyncHighWaterMark(QuestsData& data, ChallengeType type, std::int64_t value) {
    return value > data.progress.Get(type) && SyncValue(data, type, value);
}

} // namespace vg
