#include "battle/setup/run/RunEnding.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "battle/context/IBattleHud.h"
#include "battle/context/IGameplayAnalytics.h"
#include "battle/context/IPauseController.h"
#include "battle/context/WaveGameModeSessionData.h"
#include "battle/setup/run/RunPayout.h"
#include "battle/setup/run/RunResultScreen.h"
#include "battle/setup/run/SessionRestoreController.h"
#include "core/messages/AudioMessages.h"
#include "core/messages/GameModeMessages.h"
#include "core/messages/SaveMessages.h"
#include "core/messages/SceneMessages.h"
#include "core/messages/TrackingMessages.h"
#include "core/scenes/SceneTransitionController.h"
#include "platform/ads/IInterstitialGate.h"

namespace vg {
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
            _deps.analytics.LogGameEnd("leave");
            EndPerformanceSessions("leave");
            hasGoneWell = true;
        } else {
            Settle(result);
            co_await ShowInterstitial(result);
            // The popup stays up after the player has confirmed it, and this wait ends with the battle.
            hasGoneWell = co_await _deps.result.ShowResultPopupAsync(
                result, _deps.tasks.Bind([this, result] { return Finish(result, true); }));
        }
    } catch (...) {
        GameLogger::LogException("GAMEPLAY");
    }
    co_await Finish(result, hasGoneWell);
}

// Once per run: from the result popup as the player confirms it, or once the ending has come through some other way.
Task<> RunEnding::Finish(GameResult result, bool hasGoneWell) {
    if (std::exchange(_isFinished, true)) co_return;
    if (result == GameResult::Lose || !hasGoneWell) _deps.router.Publish(SaveAllCommand{});
    co_await ReturnToMainMenu();
}

// A win is reported as it stood at its end, and a loss with what the payout has made of it. How smoothly the run
// played is reported last, after the payout, for either.
void RunEnding::Settle(GameResult result) {
    const bool isWin = result == GameResult::Win;
    const std::string_view type = isWin ? "win" : "fail";
    _deps.router.Publish(PlaySfxEvent{isWin ? SfxId::Win : SfxId::Death});
    if (isWin) _deps.analytics.LogGameEnd(type);
    _deps.payout.DispatchRewards(isWin);
    _deps.hud.SetJoystickActive(false);
    if (!isWin) _deps.analytics.LogGameEnd(type);
    EndPerformanceSessions(type);
    _deps.router.Publish(RemoteSaveTriggerEvent{RemoteSaveTrigger::GameEnd, "Context"});
}

void RunEnding::EndPerformanceSessions(std::string_view type) {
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

// A command sent while the way in is still playing would be dropped.
Task<> RunEnding::ReturnToMainMenu() {
    co_await _deps.scheduler.WaitUntil([this] { return !_deps.transitions.IsTransitioning(); });
    _deps.router.Publish(SceneUnloadTransitionCommand{SceneIndex::Gameplay});
}

} // namespace vg
