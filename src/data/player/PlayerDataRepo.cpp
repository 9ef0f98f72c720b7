/*
 * Moves the player through the chapters and keeps the records beside that path.
 * UpdateMaxPlayedLevel copies `level`, so whether it runs before or after LevelUp decides which
 * chapter is recorded. FirstReached later searches the times it noted.
 */
#include "data/player/PlayerDataRepo.h"

#include "core/time/GameCalendar.h"

#include <algorithm>

namespace vg {

bool PlayerDataRepo::LevelUp(int lastChapterIndex) {
    PlayerData& data = _runtimeData;
    if (data.selectedChapter != data.level) return false;
    Increase(data.level);
    // With 5 chapters, a win at 5 raises `level` to 6 but leaves 5 selected, so the next win there
    // returns false.
    if (data.selectedChapter < lastChapterIndex) data.selectedChapter = data.level;
    return true;
}

void PlayerDataRepo::UpdateMaxPlayedLevel() {
    PlayerData& data = _runtimeData;
    if (!StoreIfHigher(data.maxPlayedLevel, data.level)) return;
    // Without a time the chapter stays unnoted, since later calls at the same level return above.
    if (const auto now = TrustedNow(); now && !data.chapterReachedTimes.Find(data.maxPlayedLevel))
        data.chapterReachedTimes.Ensure(data.maxPlayedLevel) = now->ToUnixSeconds();
}

std::optional<std::int64_t> PlayerDataRepo::FirstReached(int chapter) const {
    std::optional<std::int64_t> first;
    // Chapters may be missing: with 3 noted at 100 and 5 at 200, asking for 4 gives 200.
    for (const ChapterReachedTime& reached : _runtimeData.chapterReachedTimes)
        if (reached.chapterIndex >= chapter && (!first || reached.timestamp < *first)) first = reached.timestamp;
    return first;
}

bool PlayerDataRepo::PullBackTimes(DateTime now) {
    bool changed = false;
    // `|=` doesn't short-circuit, so later times are still pulled back after a first change.
    for (ChapterReachedTime& reached : _runtimeData.chapterReachedTimes) changed |= PullBack(reached.timestamp, now);
    return changed;
}

bool PlayerDataRepo::TrySetChapterWaveRecord(int chapterIndex, int waveNumber) {
    ChapterWaveRecords& records = _runtimeData.chapterWaveRecords;
    if (int* best = records.Find(chapterIndex)) return StoreIfHigher(*best, waveNumber);
    Store(records.Ensure(chapterIndex), waveNumber);
    return true;
}

bool PlayerDataRepo::MendDamage() {
    // Every player has the first chapter.
    PlayerData& data = _runtimeData;
    const bool changed = data.level < 1 || data.selectedChapter < 1;
    data.level = std::max(data.level, 1);
    data.selectedChapter = std::max(data.selectedChapter, 1);
    return changed;
}

void PlayerDataRepo::ApplyMigrations(int fromVersion) {
    constexpr int LastLevelWithoutRunes = 10;
    PlayerData& data = _runtimeData;
    if (fromVersion < 1) {
        if (data.level == 0) data.level = 1;
        if (data.selectedChapter == 0) data.selectedChapter = 1;
    }
    // Needs the step above: a level of 0 is 1 by now and gives 0, not -1.
    if (fromVersion < 2) data.maxPlayedLevel = SaturatingAdd(data.level, -1);
    if (fromVersion < 3 && data.level > LastLevelWithoutRunes) data.runeFeatureUnlocked = true;
}

} // namespace vg
