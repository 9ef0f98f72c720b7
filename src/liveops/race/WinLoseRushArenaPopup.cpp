/*
 * Plays a race run's result as one chain of tasks: the parts enter, the rank is revealed if a
 * provider was given, and the buttons come last. The provider is polled until the run's result is
 * ready or the wait runs out, and whether the rank container is already active tells the reveal
 * how to bring the board in. Taps go out as signals, so subscribers must be in place before the
 * player can press.
 */
#include "liveops/race/WinLoseRushArenaPopup.h"

#include "base/log/GameLogger.h"
#include "config/visuals/WinLosePopupAnimationConfig.h"
#include "core/text/Loc.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/analytics/UIAnalytics.h"

namespace vg {

WinLoseRushArenaPopup::WinLoseRushArenaPopup(Node& node, Deps deps)
    : PopupBase(node),
      _deps(deps),
      _board(Find("loadedPanel").Add<RushArenaResultBoard>()),
      _entrance(deps.config, Find("title"), {&Find("upperContainer"), &Find("middleContainer")},
                {Find("confirmButton").Parent(), Find("viewItemsButton").Parent()}) {
    OnTap("confirmButton", [this] { OnConfirmPressed(); });
    OnTap("viewItemsButton", [this] { OnViewItemsPressed(); });
}

// Tasks of an earlier showing are cancelled before anything is reset, and the new animation is
// spawned last, so it starts from the reset state and isn't cancelled itself. The rank container
// must be off here, because the reveal reads it to learn whether a wait was shown.
void WinLoseRushArenaPopup::OnShow(const WinLoseRushArenaPopupData& data) {
    CancelTasks();
    _entrance.Reset();
    Find<Button>("confirmButton").SetInteractable(true);
    Find("viewItemsButton").SetActive(data.showViewItems);
    const bool isWin = data.result == GameResult::Win;
    Find("victory").SetActive(isWin);
    Find("defeat").SetActive(!isWin);
    Find<Label>("killCountText").SetText(Loc::Format("Common/Kills", data.killCount));
    _rankContainer.SetActive(false);
    Spawn(PlayShowAnimation());
}

// The buttons wait for the reveal to finish or give up, so a slow rank delays them as well.
Task<> WinLoseRushArenaPopup::PlayShowAnimation() {
    co_await _entrance.PlayParts();
    co_await RevealRankWhenReadyAsync();
    co_await _entrance.PlayButtons();
}

Task<> WinLoseRushArenaPopup::RevealRankWhenReadyAsync() {
    if (!Data().rankProvider) co_return;
    // The popup only borrows the provider, which must stay alive across every wait below.
    const IRushArenaRunResultProvider& results = *Data().rankProvider;
    if (!results.IsRunResultReady()) {
        _loadingPanel.SetActive(true);
        _loadedPanel.SetActive(false);
        _rankContainer.SetActive(true);
        co_await _entrance.SlideIn(_rankContainer);
        // The score was sent as the battle ended; the wait for its rank has a bound of its own.
        float waited = 0;
        // Readiness is tested before the bound, so a result that comes during the last delay still
        // counts. A bound of 1 second allows four delays of 0.25.
        while (!results.IsRunResultReady()) {
            if (waited >= _deps.config.rankRevealTimeoutSeconds) co_return HideRankPanels();
            co_await DelayUnscaled(RankPollIntervalSeconds);
            waited += RankPollIntervalSeconds;
        }
    }
    co_await RunRankRevealAsync();
}

Task<> WinLoseRushArenaPopup::RunRankRevealAsync() {
    const IRushArenaRunResultProvider& results = *Data().rankProvider;
    // Read before the container is switched on below; afterwards it would be true in both cases.
    // After a visible wait the board fades in where the loading panel stood; otherwise the whole
    // container slides in.
    const bool waitedInSight = _rankContainer.IsActiveSelf();
    _loadedPanel.SetAlpha(waitedInSight ? 0 : 1);
    _loadedPanel.SetActive(true);
    _rankContainer.SetActive(true);
    if (!_board.TrySetup(results.GetRunBoardRows(), results.GetPreRunRow())) co_return HideRankPanels();
    _loadingPanel.SetActive(false);
    if (waitedInSight)
        co_await Tweens::Fade(_loadedPanel, 1, _deps.config.containerDuration).Unscaled().Done();
    else
        co_await _entrance.SlideIn(_rankContainer);
    co_await _board.PlayRevealAsync();
}

// The container itself stays active but empty until the next OnShow switches it off.
void WinLoseRushArenaPopup::HideRankPanels() {
    _loadingPanel.SetActive(false);
    _loadedPanel.SetActive(false);
}

Task<> WinLoseRushArenaPopup::TestResultFlowWithScore() {
    RushArenaService* race = GetNode().Services().TryGet<RushArenaService>();
    if (!race) co_return;
    // A failed start is only logged, and the result is shown all the same.
    if (!co_await race->StartRunAsync())
        GameLogger::LogWarning("RUSH_ARENA",
                               "[WinLoseRushArenaPopup] start_run failed — the rank reveal will not play");
    // The race's own tasks send it: the popup doesn't wait for the answer, the reveal does.
    race->SubmitScoreAsync(debugScore, "");
    _testConfirm = ConfirmClicked.Subscribe([this] { Hide(); });
    Show({.result = GameResult::Win, .killCount = debugScore, .showViewItems = false, .rankProvider = race});
}

void WinLoseRushArenaPopup::OnConfirmPressed() {
    // Switched off before the signal goes out, so a second tap can't confirm twice; only the next
    // OnShow switches it on again.
    Find<Button>("confirmButton").SetInteractable(false);
    ConfirmClicked.Emit();
}

void WinLoseRushArenaPopup::OnViewItemsPressed() {
    UIAnalytics::Track(UIAnalytics::Screen::InGame, UIAnalytics::Button::ResultViewItems);
    ViewItemsClicked.Emit();
}

} // namespace vg
