#include "liveops/trail/TreasureHuntIntroHandler.h"

#include "base/tasks/Scheduler.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "liveops/events/EventIntroPopup.h"
#include "liveops/trail/TreasureHuntBoardHandler.h"
#include "liveops/trail/TreasureHuntLiveopsService.h"
#include "liveops/trail/TreasureHuntThemes.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<> TreasureHuntIntroHandler::Execute() {
    const float until = GetScheduler().UnscaledTime() + MostSecondsToWait;
    co_await GetScheduler().WaitUntil(
        [this, until] { return _deps.feature.IsEvaluated() || GetScheduler().UnscaledTime() >= until; });
    const std::optional<std::string> prefsKey = _deps.feature.DueIntroKey();
    if (!prefsKey) co_return;
    // Offered once a season, also when the player never answers.
    _deps.feature.MarkIntroShown(*prefsKey);
    auto* popup = _deps.popups.GetOrLoad<EventIntroPopup>(PopupKeys::TreasureHuntIntroPopup);
    if (!popup) co_return;
    const TreasureHuntBoardTheme& theme = _deps.themes.Get(_deps.feature.ActiveThemeKey());
    co_await popup->ShowUntilClosed({
        .HeaderSprite = theme.introBackground,
        .EventName = theme.IntroEventName(),
        .Description = TreasureHuntThemedText(theme.themeKey, "IntroText"),
        .OnConfirm = Bind([this] { _confirmed = true; }),
        .GetTimeRemaining = [&feature = _deps.feature] { return feature.GetTimeStatus(); },
    });
    if (!_confirmed) co_return;
    co_await _deps.boardHandler.Execute();
}

} // namespace vg
