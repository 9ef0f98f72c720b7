#pragma once

#include "combat/components/Hero.h"
#include "core/enums/GameModeEnums.h"
#include "engine/ecs/Filter.h"

namespace vg {

class BaseWaveGameMode;
class ChapterGameMode;
class ChapterRewardsDataRepo;
class ChestRewardService;
class DynamicDifficultyService;
class ICoinCaveService;
class IEnemyKillStatService;
class IGameplayAnalytics;
class InventoryDataRepo;
class PlayerDataRepo;
class RewardGrantService;
class RewardSortService;
class Router;
struct WaveGameModeSessionData;

/// What a finished run leaves the player: coins, experience, chests, progress and quest counts.
class RunPayout final {
public:
    struct Deps {
        World& world;
        const BaseWaveGameMode& mode;
        WaveGameModeSessionData& session;
        PlayerDataRepo& player;
        InventoryDataRepo& inventory;
        ChapterRewardsDataRepo& chapterRewards;
        DynamicDifficultyService& difficulty;
        ChestRewardService& chests;
        RewardGrantService& grants;
        RewardSortService& sorter;
        ICoinCaveService& coinCave;
        IEnemyKillStatService& killStats;
        IGameplayAnalytics& analytics;
        Router& router;
    };
    explicit RunPayout(Deps deps) : _deps(deps) {}

    /// Hands the run's kills to the quests.
    void FlushEnemyKills();
    /// What a won run pays, by its mode.
    void DispatchWinRewards();
    /// What a lost run pays, by its mode. One that was left pays nothing and never comes here.
    void DispatchLoseRewards();
    /// The run's kills; 0 without a hero.
    [[nodiscard]] int GetKillCount() const;

private:
    void SettleChapter(const ChapterGameMode& chapter, bool isWin);
    void SubmitRushArenaScore();
    void GrantGameEndRewards(std::string_view coinSource);
    void LogEarnEvents(std::string_view coinSource);
    /// A lost raid keeps none of the coins it picked up.
    void ClearCollectedCoins();

    Deps _deps;
    Filter<GameDataComponent> _statistics{_deps.world, With<PlayerTagComponent>};
};

} // namespace vg
