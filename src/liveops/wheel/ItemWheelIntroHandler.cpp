#include "liveops/wheel/ItemWheelIntroHandler.h"

#include "base/tasks/Scheduler.h"
#include "core/text/Loc.h"
#include "liveops/events/EventIntroPopup.h"
#include "liveops/wheel/ItemWheelHandler.h"
#include "liveops/wheel/ItemWheelLiveopsService.h"
#include "liveops/wheel/ItemWheelThemes.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<> ItemWheelIntroHandler::Execute() {
    const float until = GetScheduler().UnscaledTime() + MostSecondsToWait;
    co_await GetScheduler().WaitUntil(
        [this, until] { return _deps.feature.IsEvaluated() || GetScheduler().UnscaledTime() >= until; });
    const std::optional<std::string> prefsKey = _deps.feature.DueIntroKey();
    const ItemWheelFeatureConfig* config = _deps.feature.GetActiveFeatureConfig();
    if (!prefsKey || !config) co_return;
    _deps.feature.MarkIntroShown(*prefsKey);
    auto* popup = _deps.popups.GetOrLoad<EventIntroPopup>(PopupKeys::ItemWheelIntroPopup);
    if (!popup) co_return;
    std::string title = ItemWheelThemeText(config->themeKey, "IntroTitle", config->introTitle);
    if (title.empty()) title = Loc::Get("ItemWheel/DefaultTitle");
    co_await popup->ShowUntilClosed({
        .HeaderSprite = _deps.themes.Get(config->themeKey).introHeader,
        .EventName = std::move(title),
        .Description = ItemWheelThemeText(config->themeKey, "IntroDescription", config->introDescription),
        .OnConfirm = Bind([this] { _confirmed = true; }),
        .GetTimeRemaining = [&feature = _deps.feature] { return feature.GetTimeStatus(); },
    });
    if (_confirmed) co_await _deps.wheel.Execute();
}

} // namespace vg
