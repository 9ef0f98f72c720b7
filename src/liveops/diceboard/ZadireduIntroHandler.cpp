#include "liveops/diceboard/ZadireduIntroHandler.h"

#include "base/tasks/Scheduler.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "liveops/diceboard/ZadireduAssetProvider.h"
#include "liveops/diceboard/ZadireduBoardHandler.h"
#include "liveops/diceboard/ZadireduBoardService.h"
#include "liveops/diceboard/ZadireduLiveopsService.h"
#include "liveops/diceboard/ZadireduThemes.h"
#include "liveops/events/EventIntroPopup.h"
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
    auto* popup = _deps.popups.GetOrLoad<EventIntroPopup>(PopupKeys::ZadireduIntroPopup);
    if (!popup) co_return;
    const ZadireduBoardTheme& theme = _deps.themes.Get(_deps.board.ActiveThemeKey());
    co_await popup->ShowUntilClosed({
        .HeaderSprite = theme.introBackground,
        .EventName = theme.IntroEventName(),
        .OnConfirm = Bind([this] { _confirmed = true; }),
        .GetTimeRemaining = [&feature = _deps.feature] { return feature.GetTimeStatus(); },
    });
    if (!_confirmed || !_deps.assets.IsReady()) co_return;
    co_await _deps.boardHandler.Execute();
}

} // namespace vg
