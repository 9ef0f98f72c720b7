/*
 * Adapts the shared event intro to the dice board: the base gets the popup, feature and board
 * factory, and asks back here for the look and for leave to open.
 */
#include "liveops/diceboard/ZadireduIntroHandler.h"

#include "liveops/diceboard/ZadireduAssetProvider.h"
#include "liveops/diceboard/ZadireduBoardHandler.h"
#include "liveops/diceboard/ZadireduBoardService.h"
#include "liveops/diceboard/ZadireduLiveopsService.h"
#include "liveops/diceboard/ZadireduThemes.h"
#include "ui/popups/PopupKey.h"

namespace vg {
namespace {

constexpr PopupKey ZadireduIntroPopup = "Popup_ZadireduIntro";

} // namespace

// Matches the header's extern template, so the base is instantiated here, where the board handler
// and the service are complete types.
template class EventIntroHandler<ZadireduLiveopsService, ZadireduBoardHandler>;

ZadireduIntroHandler::ZadireduIntroHandler(Deps deps)
    : EventIntroHandler({deps.popups, deps.feature, deps.boardHandler, ZadireduIntroPopup}), _deps(deps) {}

std::optional<EventIntroLook> ZadireduIntroHandler::Look() {
    const ZadireduBoardThemeSo& theme = _deps.themes.Get(_deps.board.ActiveThemeKey());
    return EventIntroLook{.headerSprite = theme.introBackground, .eventName = theme.IntroEventName()};
}

bool ZadireduIntroHandler::ReadyToOpen() { return _deps.assets.IsReady(); }

} // namespace vg
