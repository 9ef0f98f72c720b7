/*
 * Carries out what the HUD's buttons ask for and answers its questions about speed and auto-play.
 * The pause menu is a task that holds the pause for as long as it needs it, so closing the menu
 * from outside means cancelling that task. The speed switch is kept here, while auto-select lives
 * in a component in the world.
 */
#include "battle/setup/BattleControls.h"

#include "base/signals/Router.h"
#include "battle/context/AcquisitionLog.h"
#include "battle/context/BaseWaveGameMode.h"
#include "battle/context/IGameplayAnalytics.h"
#include "battle/context/IPauseController.h"
#include "battle/context/IPausePopupHandler.h"
#include "battle/context/RunHandlers.h"
#include "battle/context/RunLoadout.h"
#include "battle/levelups/acquired/AcquiredItemsResolver.h"
#include "config/remote/RemoteConfig.h"
#include "config/tuning/AutoPlayConfigSo.h"
#include "core/messages/GameModeMessages.h"
#include "data/player/PlayerDataRepo.h"
#include "platform/analytics/UIAnalytics.h"

namespace vg {

namespace {
constexpr auto PauseOpenTap = UIAnalytics::Tap::Sent("pause_open");
} // namespace

BattleControls::BattleControls(Deps deps)
    : _deps(deps), _pauseMenu(deps.tasks.GetScheduler(), deps.tasks.GetLifetime()) {
    // The end of the game mode closes an open menu.
    _pauseMenu.Keep(_deps.router.Subscribe<GameModeEndedEvent>(&_pauseMenu, &TaskScope::CancelTasks));
}

void BattleControls::OnTogglePause() {
    if (_deps.pause.HasPauseReason(PauseReason::GameResult)) return;
    // A second press closes the menu. Cancelling ends the coroutine, and its guard gives the pause
    // back.
    if (_deps.pause.HasPauseReason(PauseReason::UserPause)) return _pauseMenu.CancelTasks();
    UIAnalytics::Track(UIAnalytics::Screen::InGame, PauseOpenTap);
    _pauseMenu.Spawn(ShowPauseMenu());
}

void BattleControls::OnSpeedUpToggled(bool isOn) {
    _isSpeedUpOn = isOn;
    _deps.analytics.LogSpeedUpToggled(isOn);
}

void BattleControls::OnAutoSelectToggled(bool isOn) {
    AutoPlayComponent* autoPlay = _autoPlay.Single();
    if (!autoPlay) return;
    autoPlay->isActive = isOn;
    _deps.analytics.LogAutoPlayToggled(isOn);
}

bool BattleControls::IsAutoPlayActive() const {
    const AutoPlayRemoteConfig& feature = _deps.remote.autoPlayConfig;
    // All three must agree; with an unlock value of 3, a player at level 3 already has the
    // feature.
    return _deps.mode.Settings().allowAutoPlay && feature.isFeatureActive &&
           _deps.player.GetData().level >= feature.unlockChapter;
}

bool BattleControls::IsAutoSelectOn() const { return !_autoPlay.IsEmpty() && _autoPlay.Single()->isActive; }

float BattleControls::CurrentSpeedStep() const { return _isSpeedUpOn ? _deps.autoPlayConfig.speedUpMultiplier : 1; }

Task<> BattleControls::ShowPauseMenu() {
    // The guard lives in the coroutine, so the pause is released either by the callback below or
    // when the coroutine ends. That callback refers to the guard and must not outlive it, which is
    // why it is bound to the menu's scope.
    Guard pause = _deps.pause.Hold(PauseReason::UserPause);
    // Each choice takes effect as it is made: the battle goes on while the popup fades out.
    co_await _deps.pausePopup->Show(
        AcquiredItemsResolver::Resolve(_deps.acquisitions.GetAcquiredEntries(), _deps.tables),
        _pauseMenu.Bind([&pause] { pause.Release(); }),
        _pauseMenu.Bind([this] { _deps.gameEnd->SetResult(GameResult::Leave); }), _deps.loadout.isTutorialRun);
}

} // namespace vg
