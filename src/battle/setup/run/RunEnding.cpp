#include "battle/setup/run/RunEnding.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "battle/context/AcquisitionLog.h"
#include "battle/context/IBattleHud.h"
#include "battle/context/IBattlePopups.h"
#include "battle/context/IGameplayAnalytics.h"
#include "battle/context/IPauseController.h"
#include "battle/context/WaveGameModeSessionData.h"
#include "battle/setup/modes/ChapterGameMode.h"
#include "battle/setup/run/RunPayout.h"
#include "battle/setup/run/SessionRestoreController.h"
#include "core/messages/AudioMessages.h"
#include "core/messages/GameModeMessages.h"
#include "core/messages/SaveMessages.h"
#include "core/messages/SceneMessages.h"
#include "core/messages/TrackingMessages.h"
#include "core/scenes/SceneTransitionController.h"
#include "data/player/PlayerDataRepo.h"
#include "liveops/ports/SideModePorts.h"
#include "meta/tutorial/IFTUEService.h"
#include "platform/ads/IInterstitialGate.h"

namespace vg {
namespace {

constexpr int FirstChapterEndFtueStep = 26;

} // namespace

void RunEnding::SetResult(GameResult result) {
    if (std::exchange(_deps.session.isResolved, true)) return;
    _deps.pause.AddPause(PauseReason::GameResult);
    _deps.router.Publish(GameModeEndedEvent{_deps.mode.ModeType(), result});
    _deps.router.Publish(SetMusicVolumeEvent{AudioConstants::MusicDucked});
    _deps.checkpoint.ClearSession();
    _deps.tasks.Spawn(Conclude(result));
}

Task<> RunEnding::Conclude(GameResult result) {
    bool hasGoneWell = false;
    try {
        if (_deps.mode.Settings().trackQuests) _deps.payout.FlushEnemyKills();
        if (result == GameResult::Leave) {
            LogGameEnd("leave");
            hasGoneWell = true;
        } else {
            Settle(result);
            co_await ShowInterstitial(result);
            hasGoneWell = co_await ShowResultPopupAsync(result);
        }
    } catch (...) {
        GameLogger::LogException("GAMEPLAY");
    }
    if (result == GameResult::Lose || !hasGoneWell) _deps.router.Publish(SaveAllCommand{});
    co_await ReturnToMainMenu();
}

// A win is reported as it stood at its end, and a loss with what the payout has made of it.
void RunEnding::Settle(GameResult result) {
    const bool isWin = result == GameResult::Win;
    _deps.router.Publish(PlaySfxEvent{isWin ? SfxId::Win : SfxId::Death});
    if (isWin) LogGameEnd("win");
    _deps.payout.DispatchRewards(isWin);
    if (!isWin) LogGameEnd("fail");
    _deps.hud.SetJoystickActive(false);
    _deps.router.Publish(RemoteSaveTriggerEvent{RemoteSaveTrigger::GameEnd, "Context"});
}

void RunEnding::LogGameEnd(std::string_view type) {
    _deps.analytics.LogGameEnd(type);
    for (IPerformanceReporter* reporter : _deps.performance) reporter->EndSession(type);
}

Task<> RunEnding::ShowInterstitial(GameResult result) {
    if (_deps.mode.ModeType() != GameModeType::Chapter) co_return;
    try {
        co_await _deps.interstitials.TryShowInterstitialAsync(
            result == GameResult::Win ? InterstitialPlacement::RunWin : InterstitialPlacement::RunLose);
    } catch (...) {
        GameLogger::LogException("ADS");
    }
}

Task<bool> RunEnding::ShowResultPopupAsync(GameResult result) {
    const GameModeType mode = _deps.mode.ModeType();
    if (mode == GameModeType::HeroPreview) co_return true;
    if (mode == GameModeType::Chapter) co_return co_await ShowChapterResult(result);
    co_return co_await _deps.sideModePopups.ShowResult(
        {mode, result, _deps.payout.GetKillCount(), _deps.session.rewards.coinsEarned,
         _deps.coinCave.SelectedDifficulty(), GetOnViewObtainedItemsAction()});
}

Task<bool> RunEnding::ShowChapterResult(GameResult result) {
    if (!_deps.ftue.HasSeenEvolutionIntro())
        _deps.router.Publish(FTUEStepCommand{"first_chapter_end", FirstChapterEndFtueStep});
    const WaveGameModeSessionData& session = _deps.session;
    const int chapter = static_cast<const ChapterGameMode&>(_deps.mode).GetCurrentChapterIndex();
    const bool isNewRecord = _deps.player.TrySetChapterWaveRecord(chapter, session.waveGroup);
    return _deps.popups.ShowWinLose({result, session.rewards, session.chestRewards, chapter, session.waveGroup,
                                     _deps.payout.GetKillCount(), isNewRecord, GetOnViewObtainedItemsAction(),
                                     _deps.piggyBank.GetRunBannerData()});
}

std::function<void()> RunEnding::GetOnViewObtainedItemsAction() const {
    if (!_deps.acquisitions.HasAnythingToShow()) return {};
    return _deps.tasks.Bind(&_deps.popups, &IBattlePopups::ShowObtainedItems);
}

// A command sent while the way in is still playing would be dropped.
Task<> RunEnding::ReturnToMainMenu() {
    co_await _deps.scheduler.WaitUntil([this] { return !_deps.transitions.IsTransitioning(); });
    _deps.router.Publish(SceneUnloadTransitionCommand{SceneIndex::Gameplay});
}

} // namespace vg
