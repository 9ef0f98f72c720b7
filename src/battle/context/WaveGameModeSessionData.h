#pragma once

#include "battle/context/BaseWaveGameMode.h"
#include "meta/model/rewards/Reward.h"

namespace vg {

/// One run's identity and standing, which its flows, its checkpoint and its analytics share.
struct WaveGameModeSessionData {
    /// The run continues a checkpoint, whose id it keeps.
    bool isRestored = false;
    std::string gameId;
    /// The group that started last.
    int waveGroup = 1;
    /// The one paid revival of a run is spent.
    bool coinRevivalUsed = false;
    /// The hero is down, but gear or a rune is about to bring it back.
    bool isAutoReviving = false;
    /// The result is set, and nothing may change it.
    bool isResolved = false;

    // Filled by the payout.
    ChapterRewards rewards;
    std::vector<Reward> chestRewards;
};

} // namespace vg
