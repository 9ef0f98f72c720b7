#pragma once

#include "battle/context/BaseWaveGameMode.h"

namespace vg {

class ChapterMultiplierService;
class ChapterRewardService;
class IFTUEService;
class PlayerDataRepo;
class WaveGroupMultiplierService;
struct SheetDatabase;

/// The main game: the chapter that was selected when the battle began.
class ChapterGameMode final : public BaseWaveGameMode {
public:
    struct Deps {
        PlayerDataRepo& player;
        const SheetDatabase& tables;
        const ChapterMultiplierService& chapterMultipliers;
        const WaveGroupMultiplierService& waveGroupMultipliers;
        ChapterRewardService& rewardOverrides;
        IFTUEService& ftue;
    };
    explicit ChapterGameMode(Deps deps);

    GameModeType ModeType() const override { return GameModeType::Chapter; }
    EnemyMultipliers GetWaveGroupMultipliers(int waveGroup) const override;
    EnemyMultipliers GetChapterMultipliers() const override;
    BargainAppearChances GetBargainAppearChances() const override;
    std::string GetLevelType() const override { return HasOwnRow() ? _itemWeight.type : "Open"; }
    std::string GetBackgroundImageId() const override { return HasOwnRow() ? _itemWeight.backgroundImage : ""; }
    MusicId GetMusicId() const override;
    ChapterRewards GetGameEndRewards(World& world) const override;
    std::optional<FTUEStep> TryGetWaveCompletionFtueStep(int completedWave) const override;
    std::optional<int> GetAnalyticsChapter() const override { return _chapter; }
    /// The layout that the battlefield takes, which an unknown type leaves open.
    std::string GetAnalyticsChapterType() const override;

    [[nodiscard]] int GetCurrentChapterIndex() const { return _chapter; }
    [[nodiscard]] int GetLastChapterIndex() const;
    [[nodiscard]] std::optional<FTUEStep> TryGetChapterStartFtueStep() const;
    [[nodiscard]] std::optional<FTUEStep> TryGetChapterEndFtueStep() const;

private:
    /// A chapter that the table lacks borrows the item odds of the nearest one below it, and nothing else.
    bool HasOwnRow() const { return _itemWeight.chapter == _chapter; }

    Deps _deps;
    int _chapter;
};

} // namespace vg
