#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "core/enums/AcquiredEntry.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <concepts>
#include <string>
#include <vector>

namespace vg {

/// A chapter run as it stood at its last checkpoint: the chapter, the wave group, the items and the tallies.
struct GameplaySessionData {
    int dataVersion = 0;
    int chapterIndex = 0;
    int lastCompletedWaveGroup = 0;
    std::vector<AcquiredEntry> acquiredEntries;
    int playerLevel = 0;
    float totalXp = 0;
    int remainingRerolls = 0;
    int adGivenRerolls = 0;
    int coinsCollected = 0;
    int totalKillCount = 0;
    int bossKillCount = 0;
    float playerHealthRatio = 0;
    int meatMaxHpProcCount = 0;
    int revivalCount = 0;
    bool coinRevivalUsed = false;
    int remainingGuaranteedReviveCount = 0;
    int remainingRandomReviveCount = 0;
    std::string gameId;
    std::string gameVersion;
    bool isValid = false;
};
BOOST_DESCRIBE_STRUCT(GameplaySessionData, (),
                      (dataVersion, chapterIndex, lastCompletedWaveGroup, acquiredEntries, playerLevel, totalXp,
                       remainingRerolls, adGivenRerolls, coinsCollected, totalKillCount, bossKillCount,
                       playerHealthRatio, meatMaxHpProcCount, revivalCount, coinRevivalUsed,
                       remainingGuaranteedReviveCount, remainingRandomReviveCount, gameId, gameVersion, isValid))
VG_DESCRIBE_RANGES(GameplaySessionData, {"acquiredEntries", 0, ValueRanges::Holdings})

/// The checkpoint from which an interrupted chapter run goes on.
class GameplaySessionRepo final : public DataRepo<GameplaySessionData> {
public:
    using DataRepo::DataRepo;

    /// A checkpoint from another version of the game is never resumed: its items and waves may have changed.
    bool HasValidSession() const;
    /// Writes a checkpoint over the last one, in place: `fill` sets every field of the run, and the record's list and
    /// texts keep their room from one checkpoint to the next.
    template <std::invocable<GameplaySessionData&> Fill> void SaveCheckpoint(Fill&& fill) {
        fill(_runtimeData);
        StampCheckpoint();
    }
    void ClearSession() { Store(_runtimeData, {}); }

private:
    void StampCheckpoint();
};

} // namespace vg
