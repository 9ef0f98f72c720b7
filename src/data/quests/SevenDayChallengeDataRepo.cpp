#include "data/quests/SevenDayChallengeDataRepo.h"

#include <algorithm>

namespace vg {

void SevenDayChallengeDataRepo::RecordStartDate(DateTime utcNow) {
    if (!HasStarted()) Store(_runtimeData.startTimestamp, utcNow.ToUnixSeconds());
}

int SevenDayChallengeDataRepo::GetLoginDays(DateTime utcNow) const {
    return HasStarted() ? static_cast<int>(Clamp((utcNow - Start()).WholeDays() + 1, 1, DayCount)) : 0;
}

TimeSpan SevenDayChallengeDataRepo::GetTimeRemaining(DateTime utcNow) const {
    return HasStarted() ? std::max(Start().AddDays(DayCount) - utcNow, TimeSpan()) : TimeSpan();
}

bool SevenDayChallengeDataRepo::SyncFromOtherRepos(const PlayerStanding& standing) {
    SevenDayChallengeData& data = _runtimeData;
    bool changed = StoreIfChanged(data.lifetimeGoldObtained, standing.goldObtained);
    changed |= StoreIfChanged(data.lifetimeGemsObtained, standing.gemsObtained);
    changed |= StoreIfChanged(data.xpLevel, standing.xpLevel);
    changed |= StoreIfChanged(data.highestChapter, standing.highestChapter);
    changed |= StoreIfHigher(data.evolutions, standing.evolutions);
    changed |= StoreIfHigher(data.majorEvolutions, standing.majorEvolutions);
    changed |= StoreIfHigher(data.highestSingleEquippedRarity, standing.singleEquippedRarity);
    changed |= StoreIfHigher(data.highestSingleEquippedLevel, standing.singleEquippedLevel);
    changed |= StoreIfHigher(data.highestFullSetRarity, standing.fullSetRarity);
    changed |= StoreIfHigher(data.highestFullSetLevel, standing.fullSetLevel);
    return changed;
}

} // namespace vg
