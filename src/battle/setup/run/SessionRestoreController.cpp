#include "battle/setup/run/SessionRestoreController.h"

#include "base/log/GameLogger.h"
#include "battle/context/AcquisitionLog.h"
#include "battle/context/LevelUpPorts.h"
#include "battle/context/RunLoadout.h"
#include "battle/context/WaveGameModeSessionData.h"
#include "combat/components/Damage.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Pickups.h"
#include "combat/components/Stats.h"
#include "config/remote/RemoteConfig.h"
#include "data/battle/GameplaySessionRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "engine/ecs/World.h"

namespace vg {

bool SessionRestoreController::CanRestoreSession() const {
    return IsChapter() && _deps.remote.sessionRestoreConfig && _deps.checkpoints.HasValidSession() &&
           _deps.checkpoints.GetData().chapterIndex == _deps.player.GetData().selectedChapter;
}

void SessionRestoreController::RestoreSession() {
    const GameplaySessionData& saved = _deps.checkpoints.GetData();
    if (!saved.acquiredEntries.empty()) _deps.acquisitions.RestoreAcquiredEntries(saved.acquiredEntries);
    GameLogger::Log("GAMEPLAY", "[Session] Restoring session: wave={0}, entries={1}, level={2}",
                    saved.lastCompletedWaveGroup, saved.acquiredEntries.size(), saved.playerLevel);
    _deps.session = {.isRestored = true,
                     .gameId = saved.gameId,
                     .waveGroup = saved.lastCompletedWaveGroup,
                     .coinRevivalUsed = saved.coinRevivalUsed};
}

void SessionRestoreController::ApplyRestoredState() {
    const World& world = _deps.world;
    const Entity hero = _hero.First();
    if (!hero) return;
    const GameplaySessionData& saved = _deps.checkpoints.GetData();

    if (auto* statistics = world.Find<GameDataComponent>(hero)) {
        statistics->coinsCollected = saved.coinsCollected;
        statistics->totalKillCount = saved.totalKillCount;
        statistics->bossKillCount = saved.bossKillCount;
    }
    if (auto* rerolls = world.Find<RerollComponent>(hero)) {
        rerolls->remainingRerolls = saved.remainingRerolls;
        rerolls->adGivenRerolls = saved.adGivenRerolls;
    }
    _deps.levels.RestoreFromSave(saved.playerLevel, saved.totalXp);
    if (auto* experience = world.Find<XPLevelsComponent>(hero)) experience->xp = saved.totalXp;
    if (auto* health = world.Find<HealthStatComponent>(hero); health && saved.playerHealthRatio > 0)
        health->current = saved.playerHealthRatio;
    if (auto* meat = world.Find<MeatFrenzyComponent>(hero)) meat->pickUpMaxHpIncreaseCount = saved.meatMaxHpProcCount;
    if (auto* revival = world.Find<RevivalComponent>(hero)) {
        revival->revivalCount = saved.revivalCount;
        revival->remainingAnkhReviveChanceCount = saved.remainingRandomReviveCount;
        revival->remainingSanctuaryArmorReviveCount = saved.remainingGuaranteedReviveCount;
    }
    GameLogger::Log(
        "GAMEPLAY",
        "[Session] Restored state: kills={0}, coins={1}, level={2}, rerolls={3}, health={4:.0f}%, revives={5}",
        saved.totalKillCount, saved.coinsCollected, saved.playerLevel, saved.remainingRerolls,
        saved.playerHealthRatio * 100, saved.revivalCount);
}

void SessionRestoreController::SaveSessionCheckpoint() {
    if (!IsWorthSaving()) return;
    const auto statistics = HeroValue<GameDataComponent>();
    const auto rerolls = HeroValue<RerollComponent>();
    const auto revival = HeroValue<RevivalComponent>();
    _deps.checkpoints.SaveCheckpoint({
        .chapterIndex = _deps.player.GetData().selectedChapter,
        .lastCompletedWaveGroup = _deps.session.waveGroup,
        .acquiredEntries = _deps.acquisitions.GetAcquiredEntries(),
        .playerLevel = _deps.levels.CurrentLevel(),
        .totalXp = _deps.levels.CurrentXp(),
        .remainingRerolls = rerolls.remainingRerolls,
        .adGivenRerolls = rerolls.adGivenRerolls,
        .coinsCollected = statistics.coinsCollected,
        .totalKillCount = statistics.totalKillCount,
        .bossKillCount = statistics.bossKillCount,
        .playerHealthRatio = HeroValue<HealthStatComponent>().current,
        .meatMaxHpProcCount = HeroValue<MeatFrenzyComponent>().pickUpMaxHpIncreaseCount,
        .revivalCount = revival.revivalCount,
        .coinRevivalUsed = _deps.session.coinRevivalUsed,
        .remainingGuaranteedReviveCount = revival.remainingSanctuaryArmorReviveCount,
        .remainingRandomReviveCount = revival.remainingAnkhReviveChanceCount,
        .gameId = _deps.session.gameId,
    });
}

void SessionRestoreController::ClearSession() {
    if (IsChapter()) _deps.checkpoints.ClearSession();
}

bool SessionRestoreController::IsChapter() const { return _deps.mode.ModeType() == GameModeType::Chapter; }

bool SessionRestoreController::IsWorthSaving() const {
    if (!IsChapter() || !_deps.remote.sessionRestoreConfig || _deps.loadout.isTutorialRun || _deps.session.isResolved)
        return false;
    return !_hero.IsEmpty() && (_deps.session.isAutoReviving || !_deps.world.Has<IsDeadTagComponent>(_hero.First()));
}

/// The component's defaults where the hero lacks it.
template <class T> T SessionRestoreController::HeroValue() const {
    const T* component = _deps.world.Find<T>(_hero.First());
    return component ? *component : T{};
}

} // namespace vg
