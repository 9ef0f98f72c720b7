#include "data/battle/GameplaySessionRepo.h"

#include "base/log/GameLogger.h"
#include "core/boot/AppVersion.h"

#include <cmath>
#include <initializer_list>

namespace vg {
namespace {

/// Far more wave groups than any chapter has: a checkpoint past it was not written by the game.
constexpr int MostWaveGroups = 1000;

/// Whether the numbers could have come from a run. A damaged save can hold anything.
bool IsPlausible(const GameplaySessionData& saved) {
    for (const int count : {saved.chapterIndex, saved.playerLevel, saved.remainingRerolls, saved.adGivenRerolls,
                            saved.coinsCollected, saved.totalKillCount, saved.bossKillCount, saved.meatMaxHpProcCount,
                            saved.revivalCount, saved.remainingGuaranteedReviveCount, saved.remainingRandomReviveCount})
        if (count < 0) return false;
    return saved.lastCompletedWaveGroup >= 0 && saved.lastCompletedWaveGroup <= MostWaveGroups &&
           std::isfinite(saved.totalXp) && saved.totalXp >= 0 && std::isfinite(saved.playerHealthRatio) &&
           saved.playerHealthRatio >= 0;
}

} // namespace

bool GameplaySessionRepo::HasValidSession() const {
    if (!_runtimeData.isValid || _runtimeData.gameVersion != AppVersion()) return false;
    if (IsPlausible(_runtimeData)) return true;
    GameLogger::LogWarning("DATA", "[Session] The checkpoint holds numbers that no run has, and is not resumed");
    return false;
}

void GameplaySessionRepo::StampCheckpoint() {
    _runtimeData.dataVersion = GameplaySessionData{}.dataVersion;
    _runtimeData.gameVersion.assign(AppVersion());
    _runtimeData.isValid = true;
    Commit();
}

} // namespace vg
