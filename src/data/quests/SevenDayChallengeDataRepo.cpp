/*
 * Derives the day and the time left of a seven-day challenge from one stored start time, and takes
 * in the totals that its tasks measure. A start of 0 means that it has not begun, and both answers
 * are then zero.
 */
#include "data/quests/SevenDayChallengeDataRepo.h"

#include <algorithm>

namespace vg {

void SevenDayChallengeDataRepo::RecordStartDate(DateTime utcNow) {
    if (!HasStarted()) Store(_runtimeData.startTimestamp, utcNow.ToUnixSeconds());
}

int SevenDayChallengeDataRepo::GetLoginDays(DateTime utcNow) const {
    // The first 24 hours are day 1, hence the + 1: 30 hours in is one whole day, so day 2. The
    // clamp stays at 7 after the week ends, and at 1 if the clock reads earlier than the start.
    return HasStarted() ? static_cast<int>(Clamp((utcNow - Start()).WholeDays() + 1, 1, DayCount)) : 0;
}

TimeSpan SevenDayChallengeDataRepo::GetTimeRemaining(DateTime utcNow) const {
    // 30 hours in leaves 138 of the 168 hours; past the end the result is zero, not negative.
    return HasStarted() ? std::max(Start().AddDays(DayCount) - utcNow, TimeSpan()) : TimeSpan();
}

bool SevenDayChallengeDataRepo::SyncFromOtherRepos(std::int64_t goldObtained, std::int64_t gemsObtained, int xpLevel,
                                                   int highestChapter, int evolutions, int majorEvolutions,
                                                   int singleEquippedRarity, int singleEquippedLevel, int fullSetRarity,
                                                   int fullSetLevel) {
    SevenDayChallengeData& data = _runtimeData;
    bool changed = StoreIfChanged(data.lifetimeGoldObtained, goldObtained);
    changed |= StoreIfChanged(data.lifetimeGemsObtained, gemsObtained);
    changed |= StoreIfChanged(data.xpLevel, xpLevel);
    changed |= StoreIfChanged(data.highestChapter, highestChapter);
    changed |= StoreIfHigher(data.evolutions, evolutions);
    changed |= StoreIfHigher(data.majorEvolutions, majorEvolutions);
    changed |= StoreIfHigher(data.highestSingleEquippedRarity, singleEquippedRarity);
    changed |= StoreIfHigher(data.highestSingleEquippedLevel, singleEquippedLevel);
    changed |= StoreIfHigher(data.highestFullSetRarity, fullSetRarity);
    changed |= StoreIfHigher(data.highestFullSetLevel, fullSetLevel);
    return changed;
}

} // namespace vg
