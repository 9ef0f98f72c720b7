#pragma once

#include "battle/context/BaseWaveGameMode.h"

namespace vg {

class IPlayerStatService;
struct RemoteConfig;
struct RushArenaConfig;

/// A race against the clock for kills, with enemies as strong as the player and a handful of choices up front.
class RushArenaGameMode final : public BaseWaveGameMode {
public:
    struct Deps {
        const RemoteConfig& remote;
        IPlayerStatService& playerStats;
    };
    explicit RushArenaGameMode(Deps deps);

    GameModeType ModeType() const override { return GameModeType::RushArena; }
    PoolSizes GetEnemyPoolSizes() const override;
    EnemyMultipliers GetChapterMultipliers() const override;
    BargainAppearChances GetBargainAppearChances() const override;
    std::string GetBackgroundImageId() const override { return "RushArena_1"; }
    std::string GetAnalyticsChapterType() const override { return "rush_arena"; }

private:
    const RushArenaConfig& _config;
    IPlayerStatService& _playerStats;
};

} // namespace vg
