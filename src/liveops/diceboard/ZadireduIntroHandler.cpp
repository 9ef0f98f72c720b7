#include "liveops/diceboard/ZadireduIntroHandler.h"

#include "base/tasks/Scheduler.h"
#include "liveops/diceboard/ZadireduAssetProvider.h"
#include "liveops/diceboard/ZadireduBoardHandler.h"
#include "liveops/diceboard/ZadireduBoardService.h"
#include "liveops/diceboard/ZadireduIntroPopup.h"
#include "liveops/diceboard/ZadireduLiveopsService.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<> ZadireduIntroHandler::Execute() {
    const float until = GetScheduler().UnscaledTime() + MostSecondsToWait;
    co_await GetScheduler().WaitUntil(
        [this, until] { return _deps.feature.IsEvaluated() || GetScheduler().UnscaledTime() >= until; });
    const std::optional<std::string> prefsKey = _deps.feature.DueIntroKey();
    if (!prefsKey) co_return;
    _deps.feature.MarkIntroShown(*prefsKey);
    auto* popup = _deps.popups.GetOrLoad<ZadireduIntroPopup>(PopupKeys::ZadireduIntroPopup);
    if (!popup) co_return;
    co_await popup->ShowUntilClosed({
        .ThemeKey = _deps.board.ActiveThemeKey(),
        .OnConfirm = Bind([this] { _confirmed = true; }),
        .GetTimeRemaining = [&feature = _deps.feature] { return feature.GetTimeStatus(); },
    });
    if (!_confirmed || !_deps.assets.IsReady()) co_return;
    co_await _deps.boardHandler.Execute();
}

} // namespace vg
