#include "liveops/wheel/ItemWheelIntroHandler.h"

#include "core/text/Loc.h"
#include "liveops/wheel/ItemWheelHandler.h"
#include "liveops/wheel/ItemWheelLiveopsService.h"
#include "liveops/wheel/ItemWheelThemes.h"
#include "ui/popups/PopupKey.h"

namespace vg {
namespace {

constexpr PopupKey ItemWheelIntroPopup = "Popup_ItemWheelIntro";

} // namespace

template class EventIntroHandler<ItemWheelLiveopsService, ItemWheelHandler>;

ItemWheelIntroHandler::ItemWheelIntroHandler(Deps deps)
    : EventIntroHandler({deps.popups, deps.feature, deps.wheel, ItemWheelIntroPopup}), _deps(deps) {}

std::optional<EventIntroLook> ItemWheelIntroHandler::Look() {
    const ItemWheelFeatureConfig* config = _deps.feature.GetActiveFeatureConfig();
    if (!config) return std::nullopt;
    std::string title = ItemWheelThemeText(config->themeKey, "IntroTitle", config->introTitle);
    if (title.empty()) title = Loc::Get("ItemWheel/DefaultTitle");
    return EventIntroLook{
        .headerSprite = _deps.themes.Get(config->themeKey).introHeader,
        .eventName = std::move(title),
        .description = ItemWheelThemeText(config->themeKey, "IntroDescription", config->introDescription),
    };
}

} // namespace vg
