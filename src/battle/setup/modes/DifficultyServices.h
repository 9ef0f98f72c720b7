#pragma once

#include "battle/context/BaseWaveGameMode.h"

#include <map>
#include <string>
#include <string_view>

namespace vg {

class DynamicDifficultyDataRepo;
struct RemoteConfig;
struct SheetDatabase;

/// How strong a chapter's enemies are for this player, all through the run.
class ChapterMultiplierService final {
public:
    struct Deps {
        const SheetDatabase& tables;
        const RemoteConfig& remote;
        DynamicDifficultyDataRepo& difficulty;
    };
    explicit ChapterMultiplierService(Deps deps) : _deps(deps) {}

    /// The remote settings' numbers, else the table's, times the player's difficulty coefficient.
    [[nodiscard]] EnemyMultipliers GetMultipliers(int chapterIndex) const;

private:
    Deps _deps;
};

/// How enemies grow from one wave group to the next.
class WaveGroupMultiplierService final {
public:
    struct Deps {
        const RemoteConfig& remote;
    };
    explicit WaveGroupMultiplierService(Deps deps);

    /// The chapter's own numbers, else those of its layout.
    [[nodiscard]] EnemyMultipliers GetMultipliers(int chapterIndex, std::string_view chapterType, int waveGroup) const;

private:
    using GroupMultipliers = std::map<int, EnemyMultipliers>;

    void InitializeCache();

    Deps _deps;
    /// The layouts' numbers as the battle found them: the settings of a later moment count from the next battle.
    std::map<std::string, GroupMultipliers, std::less<>> _cache;
};

/// Makes the newest chapter a little harder after a win and a little easier after a loss, less so as the player
/// advances.
class DynamicDifficultyService final {
public:
    struct Deps {
        const RemoteConfig& remote;
        DynamicDifficultyDataRepo& difficulty;
    };
    explicit DynamicDifficultyService(Deps deps) : _deps(deps) {}

    void OnChapterWin(int playerLevel, int currentChapterIndex) { Adjust(playerLevel, currentChapterIndex, true); }
    void OnChapterLose(int playerLevel, int currentChapterIndex) { Adjust(playerLevel, currentChapterIndex, false); }

private:
    void Adjust(int playerLevel, int chapterIndex, bool isWin);

    Deps _deps;
};

} // namespace vg
