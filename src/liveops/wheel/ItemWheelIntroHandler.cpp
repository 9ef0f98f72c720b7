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
    // Without a record in force the intro still greets the season, in the words of the wheel's first theme and under
    // the registry's own header.
    const ItemWheelFeatureConfig* config = _deps.feature.GetActiveFeatureConfig();
    const std::string_view theme = config ? std::string_view(config->themeKey) : ItemWheelThemeKeys::Default;
    std::string title = ItemWheelThemeText(theme, "IntroTitle", config ? config->introTitle : std::string());
    if (title.empty()) title = Loc::Get("ItemWheel/DefaultTitle");
    return EventIntroLook{
        .headerSprite = _deps.themes.Get(config ? std::string_view(config->themeKey) : std::string_view()).introHeader,
        .eventName = std::move(title),
        .description = ItemWheelThemeText(theme, "IntroDescription", config ? config->introDescription : std::string()),
    };
}

} // namespace vg
