/*
 * Fits the shared intro handler to the trail: the constructor passes it the popup key, the feature
 * and the board handler, and Look supplies the header, name and text of the theme then active.
 */
#include "liveops/trail/TreasureHuntIntroHandler.h"

#include "liveops/trail/TreasureHuntBoardHandler.h"
#include "liveops/trail/TreasureHuntLiveopsService.h"
#include "liveops/trail/TreasureHuntThemes.h"
#include "ui/popups/PopupKey.h"

namespace vg {
namespace {

constexpr PopupKey TreasureHuntIntroPopup = "Popup_TreasureHuntIntro";

} // namespace

// The one instantiation that the header's extern template refers to; without it the linker may not
// find the base's members.
template class EventIntroHandler<TreasureHuntLiveopsService, TreasureHuntBoardHandler>;

TreasureHuntIntroHandler::TreasureHuntIntroHandler(Deps deps)
    : EventIntroHandler({deps.popups, deps.feature, deps.boardHandler, TreasureHuntIntroPopup}), _deps(deps) {}

std::optional<EventIntroLook> TreasureHuntIntroHandler::Look() {
    // The text goes by the key of the theme found, not the key asked for, so that art and words
    // come from the same theme.
    const TreasureHuntBoardTheme& theme = _deps.themes.Get(_deps.feature.ActiveThemeKey());
    return EventIntroLook{
        .headerSprite = theme.introBackground,
        .eventName = theme.IntroEventName(),
        .description = TreasureHuntThemedText(theme.themeKey, "IntroText"),
    };
}

} // namespace vg
