/*
 * Declares a mode whose enemy strength, coin reward and analytics number come from one difficulty
 * record, kept by value for the whole battle.
 */
#pragma once

#include "battle/context/BaseWaveGameMode.h"
#include "config/tables/CoinCaveDifficulty.h"

namespace vg {

struct LevelConfigSo;
struct SheetDatabase;

/// A raid in a walled cave, for a fixed hoard of coins that the enemies carry.
class CoinCaveGameMode final : public BaseWaveGameMode {
public:
    // Needed only during construction: the mode stores no Deps, just the waves and odds taken from
    // them.
    struct Deps {
        const SheetDatabase& tables;
        const LevelConfigSo& levelConfig;
    };
    CoinCaveGameMode(Deps deps, CoinCaveDifficulty difficulty);

    GameModeType ModeType() const override { return GameModeType::CoinCave; }
    EnemyMultipliers GetChapterMultipliers() const override {
        return {_difficulty.enemyHpMultiplier, _difficulty.enemyDamageMultiplier};
    }
    std::string GetLevelType() const override { return "Box"; }
    std::string GetBackgroundImageId() const override { return "CoinCave_1"; }
    // This is the hoard on offer, while GetGameEndRewards pays just the coins that were collected
    // in the world.
    int CoinReward() const override { return _difficulty.coinReward; }
    ChapterRewards GetGameEndRewards(World& world) const override { return {.coinsEarned = CollectedCoins(world)}; }
    // The difficulty number stands in for a chapter, and the type "coin_cave" tells the two apart.
    std::optional<int> GetAnalyticsChapter() const override { return _difficulty.difficulty; }
    std::string GetAnalyticsChapterType() const override { return "coin_cave"; }

private:
    CoinCaveDifficulty _difficulty;
};

} // namespace vg
