#pragma once

#include "base/records/Reflect.h"
#include "base/time/DateTime.h"
#include "config/tables/ValueRanges.h"
#include "data/common/Tally.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace vg {

/// The furthest wave reached in one chapter.
struct ChapterWaveRecord {
    int chapterIndex = 0;
    int waveNumber = 0;
};
BOOST_DESCRIBE_STRUCT(ChapterWaveRecord, (), (chapterIndex, waveNumber))
using ChapterWaveRecords = Tally<ChapterWaveRecord, &ChapterWaveRecord::chapterIndex, &ChapterWaveRecord::waveNumber>;

/// When a run at one chapter first ended, in Unix seconds by the game's clock.
struct ChapterReachedTime {
    int chapterIndex = 0;
    std::int64_t timestamp = 0;
};
BOOST_DESCRIBE_STRUCT(ChapterReachedTime, (), (chapterIndex, timestamp))
using ChapterReachedTimes =
    Tally<ChapterReachedTime, &ChapterReachedTime::chapterIndex, &ChapterReachedTime::timestamp, TallyKeeps::Least>;

struct PlayerData {
    int dataVersion = 3;
    std::string playerName = "Player";
    int level = 1;          ///< The newest chapter unlocked. The account level follows from the inventory's experience.
    int maxPlayedLevel = 0; ///< The highest `level` at which a run has ended, won or lost.
    int totalScore = 0;
    int highScore = 0;
    int gamesPlayed = 0;
    DateTime lastPlayTime; ///< Local time; not saved.
    int selectedChapter = 1;
    ChapterWaveRecords chapterWaveRecords;
    int lastClaimedLevelReward = 0;
    bool runeFeatureUnlocked = false;
    bool heroFeatureUnlocked = false;
    std::int64_t combatPower = 0;
    /// For each value that `maxPlayedLevel` took while the game's clock knew the time. What opened at a chapter can be
    /// told from it when its own record is lost.
    ChapterReachedTimes chapterReachedTimes;
};
BOOST_DESCRIBE_STRUCT(PlayerData, (),
                      (dataVersion, playerName, level, maxPlayedLevel, totalScore, highScore, gamesPlayed,
                       selectedChapter, chapterWaveRecords, lastClaimedLevelReward, runeFeatureUnlocked,
                       heroFeatureUnlocked, combatPower, chapterReachedTimes))
VG_DESCRIBE_RANGES(PlayerData, {"chapterWaveRecords", 0, ValueRanges::Holdings},
                   {"chapterReachedTimes", 0, ValueRanges::Holdings})

/// The player's way through the chapters, and what it has unlocked.
class PlayerDataRepo final : public DataRepo<PlayerData> {
public:
    using DataRepo::DataRepo;

    /// After a win: unlocks the next chapter and selects it, if there is one. False when an older one was replayed.
    bool LevelUp(int lastChapterIndex);
    void SetSelectedChapter(int chapterIndex) { Store(_runtimeData.selectedChapter, chapterIndex); }
    /// Raises `maxPlayedLevel` to `level`, noting when.
    void UpdateMaxPlayedLevel();
    /// When a run first ended at `chapter` or beyond; none where the clock didn't know, or the save is older than this
    /// record.
    std::optional<std::int64_t> FirstReached(int chapter) const;
    /// True for a chapter's first record, and for a better one.
    bool TrySetChapterWaveRecord(int chapterIndex, int waveNumber);

    bool IsRuneFeatureUnlocked() const { return _runtimeData.runeFeatureUnlocked; }
    void MarkRuneFeatureUnlocked() { StoreIfChanged(_runtimeData.runeFeatureUnlocked, true); }
    bool IsHeroFeatureUnlocked() const { return _runtimeData.heroFeatureUnlocked; }
    void MarkHeroFeatureUnlocked() { StoreIfChanged(_runtimeData.heroFeatureUnlocked, true); }

    std::int64_t GetCombatPower() const { return _runtimeData.combatPower; }
    void SetCombatPower(std::int64_t value) { StoreIfChanged(_runtimeData.combatPower, value); }
    int GetLastClaimedLevelReward() const { return _runtimeData.lastClaimedLevelReward; }
    void SetLastClaimedLevelReward(int level) { Store(_runtimeData.lastClaimedLevelReward, level); }

    void SetPlayerName(std::string name) { Store(_runtimeData.playerName, std::move(name)); }
    void AddScore(int score) { Increase(_runtimeData.totalScore, score); }
    void UpdateHighScore(int score) { StoreIfHigher(_runtimeData.highScore, score); }
    void IncrementGamesPlayed() { Increase(_runtimeData.gamesPlayed); }
    void UpdateLastPlayTime(DateTime localNow) { Store(_runtimeData.lastPlayTime, localNow); }

private:
    void ApplyMigrations(int fromVersion) override;
    bool MendDamage() override;
    bool PullBackTimes(DateTime now) override;
};

} // namespace vg
