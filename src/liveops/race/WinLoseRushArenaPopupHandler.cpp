#include "liveops/race/WinLoseRushArenaPopupHandler.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "liveops/race/WinLoseRushArenaPopup.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<bool> WinLoseRushArenaPopupHandler::Execute(SideModeResult result) {
    _popup = _deps.popups.GetOrLoad<WinLoseRushArenaPopup>();
    if (!_popup) co_return false;
    std::function<void()> viewItems = result.onViewObtainedItems;
    _onFinish = result.onFinish;
    _confirm = _popup->ConfirmClicked.Subscribe(this, &WinLoseRushArenaPopupHandler::OnConfirm);
    _viewItems = _popup->ViewItemsClicked.Subscribe([viewItems] {
        if (viewItems) viewItems();
    });
    const bool shown = co_await _deps.popups.ShowUntilClosed<WinLoseRushArenaPopup>(
        WinLoseRushArenaPopupData{.result = result.result,
                                  .killCount = result.killCount,
                                  .showViewItems = viewItems != nullptr,
                                  .rankProvider = &_deps.results});
    _popup = nullptr;
    co_return shown;
}

void WinLoseRushArenaPopupHandler::OnConfirm() {
    // A score that was accepted, refused or is still on its way needs nothing more of the player.
    if (!_deps.results.IsRunSubmitFailed()) return Finish();
    Spawn(SubmitAndExitAsync());
}

Task<> WinLoseRushArenaPopupHandler::SubmitAndExitAsync() {
    _deps.router.Publish(ShowBlockingLoadingCommand{});
    bool sent = false;
    try {
        sent = co_await _deps.results.RetrySubmitScoreAsync();
    } catch (const std::exception& error) {
        // Taken as a try that got no answer: the cover goes and the player is asked again.
        GameLogger::LogWarning("RUSH_ARENA", "[WinLoseRushArenaPopupHandler] Sending the score again failed: {0}",
                               error.what());
    }
    _deps.router.Publish(HideBlockingLoadingCommand{});
    if (sent) co_return Finish();
    co_await ShowSubmitFailedPopupAsync();
}

Task<> WinLoseRushArenaPopupHandler::ShowSubmitFailedPopupAsync() {
    const bool retry = co_await AskToConfirm(_deps.popups, Loc::Get("RushArena/ScoreNotSubmitted"),
                                             Loc::Get("RushArena/YourScoreCouldnTReach"), Loc::Get("Common/Retry"),
                                             Loc::Get("Common/Abandon"));
    if (retry) co_return co_await SubmitAndExitAsync();
    Finish();
}

// The popup stays up: leaving the battle takes it down. The score given up stays unsent; the race's run is closed by
// the next one.
void WinLoseRushArenaPopupHandler::Finish() {
    _confirm = {};
    _viewItems = {};
    if (const std::function<void()> onFinish = std::exchange(_onFinish, {})) onFinish();
}

} // namespace vg
