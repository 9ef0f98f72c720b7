#include "battle/setup/run/RunEnding.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "battle/context/IBattleHud.h"
#include "battle/context/IGameplayAnalytics.h"
#include "battle/context/IPauseController.h"
#include "battle/context/WaveGameModeSessionData.h"
#include "battle/setup/modes/ChapterGameMode.h"
#include "battle/setup/run/RunPayout.h"
#include "battle/setup/run/RunResultScreen.h"
#include "battle/setup/run/SessionRestoreController.h"
#include "core/messages/AudioMessages.h"
#include "core/messages/GameModeMessages.h"
#include "core/messages/SaveMessages.h"
#include "core/messages/SceneMessages.h"
#include "core/messages/TrackingMessages.h"
#include "core/scenes/SceneTransitionController.h"
#include "meta/services/heroes/SelectedHeroProvider.h"
#include "platform/ads/IInterstitialGate.h"

namespace vg {
void RunEnding::SetResult(GameResult result) {
    if (std::exchange(_deps.session.isResolved, true)) return;
    _deps.router.Publish(GameModeEndedEvent{_deps.mode.ModeType(), result});
    _deps.router.Publish(SetMusicVolumeEvent{AudioConstants::MusicDucked});
    _deps.tasks.Spawn(Conclude(result));
}

Task<> RunEnding::Conclude(GameResult result) {
    bool hasGoneWell = false;
    try {
        if (_deps.mode.Settings().trackQuests) _deps.payout.FlushEnemyKills();
        // A run that has ended, in any way, can no longer be restored.
        _deps.checkpoint.ClearSession();
        switch (result) {
        case GameResult::Win: hasGoneWell = co_await RunWinSequence(); break;
        case GameResult::Lose: hasGoneWell = co_await RunLoseSequence(); break;
        case GameResult::Leave: RunLeaveSequence(); break;
        }
    } catch (...) {
        GameLogger::LogException("GAMEPLAY");
    }
    // The result popup's wait ends with the battle; a run whose popup never came up still gets the player out.
    if (_isEnding) co_return;
    if (hasGoneWell) {
        GetResultOnFinish(result)();
    } else {
        _deps.router.Publish(SaveAllCommand{});
        co_await EndGameMode();
    }
}

// A win is reported as it stood at its end, before its payout.
Task<bool> RunEnding::RunWinSequence() {
    _deps.pause.AddPause(PauseReason::GameResult);
    _deps.router.Publish(PlaySfxEvent{SfxId::Win});
    _deps.analytics.LogGameEnd("win");
    const std::optional<int> playedChapter = GetPlayedChapterNumber();
    _deps.payout.DispatchWinRewards();
    _deps.hud.SetJoystickActive(false);
    EndPerformanceSessions("win");
    _deps.router.Publish(RemoteSaveTriggerEvent{RemoteSaveTrigger::GameEnd, "Context"});
    const int killCount = _deps.payout.GetKillCount();
    if (_deps.mode.ModeType() == GameModeType::Chapter) co_await ShowInterstitial(InterstitialPlacement::RunWin);
    co_return co_await _deps.result.ShowResultPopupAsync(GameResult::Win, _deps.session.waveGroup, killCount,
                                                         playedChapter, GetResultOnFinish(GameResult::Win));
}

// A loss is reported with what its payout has made of it: a lost raid's coins are gone by then.
Task<bool> RunEnding::RunLoseSequence() {
    _deps.pause.RemovePause(PauseReason::PlayerDeath);
    _deps.router.Publish(PlaySfxEvent{SfxId::Death});
    const std::optional<int> playedChapter = GetPlayedChapterNumber();
    _deps.payout.DispatchLoseRewards();
    _deps.hud.SetJoystickActive(false);
    _deps.analytics.LogGameEnd("fail");
    EndPerformanceSessions("fail");
    _deps.router.Publish(RemoteSaveTriggerEvent{RemoteSaveTrigger::GameEnd, "Context"});
    _deps.pause.AddPause(PauseReason::GameResult);
    const int killCount = _deps.payout.GetKillCount();
    if (_deps.mode.ModeType() == GameModeType::Chapter) co_await ShowInterstitial(InterstitialPlacement::RunLose);
    co_return co_await _deps.result.ShowResultPopupAsync(GameResult::Lose, _deps.session.waveGroup, killCount,
                                                         playedChapter, GetResultOnFinish(GameResult::Lose));
}

// Leaving pays nothing, records nothing and saves nothing. The pause menu goes as the run ends, and with it the
// player's pause: the battle still stands still until it is gone.
void RunEnding::RunLeaveSequence() {
    _deps.pause.AddPause(PauseReason::GameResult);
    _deps.analytics.LogGameEnd("leave");
    EndPerformanceSessions("leave");
    _deps.tasks.Spawn(EndGameMode());
}

// Taken before the payout, which may move the selection on to the next chapter.
std::optional<int> RunEnding::GetPlayedChapterNumber() const {
    if (_deps.mode.ModeType() != GameModeType::Chapter) return std::nullopt;
    return static_cast<const ChapterGameMode&>(_deps.mode).GetCurrentChapterIndex();
}

// The answer is not used: the run ends either way.
Task<> RunEnding::ShowInterstitial(InterstitialPlacement placement) {
    try {
        co_await _deps.interstitials.TryShowInterstitialAsync(placement);
    } catch (...) {
        GameLogger::LogException("ADS");
    }
}

std::function<void()> RunEnding::GetResultOnFinish(GameResult result) {
    if (result == GameResult::Win) return _deps.tasks.Bind([this] { return OnWinFinish(); });
    return _deps.tasks.Bind([this] { return OnLoseFinish(); });
}

Task<> RunEnding::OnWinFinish() { co_await EndGameMode(); }

Task<> RunEnding::OnLoseFinish() {
    if (_isEnding) co_return;
    _deps.router.Publish(SaveAllCommand{});
    co_await EndGameMode();
}

// Once per run. A command sent while the way in is still playing would be dropped.
Task<> RunEnding::EndGameMode() {
    if (std::exchange(_isEnding, true)) co_return;
    _deps.selection.ClearProviderOverride();
    co_await _deps.scheduler.WaitUntil([this] { return !_deps.transitions.IsTransitioning(); });
    _deps.router.Publish(SceneUnloadTransitionCommand{SceneIndex::Gameplay});
}

void RunEnding::EndPerformanceSessions(std::string_view type) {
    for (IPerformanceReporter* reporter : _deps.performance) reporter->EndSession(type);
}

} // namespace vg
