#pragma once

#include "base/Subscription.h"
#include "base/container/Handler.h"
#include "liveops/ports/SideModePorts.h"

namespace vg {

class IRushArenaRunResultProvider;
class PopupLoader;
class Router;
class WinLoseRushArenaPopup;

/// Shows a race run's result and decides what its confirm does: it leaves at once when the score reached the server,
/// and otherwise sends it again first, asking to try again or give up for as long as it keeps failing.
class WinLoseRushArenaPopupHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        IRushArenaRunResultProvider& results;
        Router& router;
    };
    explicit WinLoseRushArenaPopupHandler(Deps deps) : _deps(deps) {}

    /// Completes when the popup has been taken down; leaving it calls the result's `onFinish`. False when it could not
    /// be shown.
    Task<bool> Execute(SideModeResult result);

private:
    void OnConfirm();
    Task<> SubmitAndExitAsync();
    Task<> ShowSubmitFailedPopupAsync();
    void Finish();

    Deps _deps;
    WinLoseRushArenaPopup* _popup = nullptr;
    std::function<void()> _onFinish;
    Subscription _confirm;
    Subscription _viewItems;
};

} // namespace vg
