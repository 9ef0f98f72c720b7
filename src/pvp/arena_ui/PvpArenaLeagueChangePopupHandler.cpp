/*
 * Waits out one league change popup. Execute fills the popup's data from the icon database and
 * shows it, then sleeps until HandleClose completes the shared source from the popup's callback or
 * the popup is hidden.
 */
#include "pvp/arena_ui/PvpArenaLeagueChangePopupHandler.h"

#include "base/Error.h"
#include "base/tasks/When.h"
#include "config/visuals/LeagueIconDatabaseSo.h"
#include "core/text/Loc.h"
#include "pvp/arena_ui/PvpArenaLeagueChangePopup.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<> PvpArenaLeagueChangePopupHandler::Execute(ArenaLeagueChange change) {
    auto* popup = _deps.popups.GetOrLoad<PvpArenaLeagueChangePopup>();
    if (!popup) throw Error("the league change popup {} could not be loaded", PvpArenaLeagueChangePopup::Key);
    const LeagueIconDatabaseSo& icons = _deps.leagueIcons;
    // Each run makes a new source, and its future is taken before Show hands out the callback that
    // completes it.
    _closed.emplace();
    const Future<> closed = _closed->GetFuture();
    popup->Show(
        {.isPromotion = change.IsPromotion(),
         .oldIcon = std::string(icons.GetIcon(change.oldLeague)),
         .oldNameImage = std::string(icons.GetNameImage(change.oldLeague)),
         .newIcon = std::string(icons.GetIcon(change.newLeague)),
         .newNameImage = std::string(icons.GetNameImage(change.newLeague)),
         .message = Loc::Format("PvpArena/YouReNowOn", LeagueNameColorHex, icons.GetDisplayName(change.newLeague)),
         .onClose = Bind(this, &PvpArenaLeagueChangePopupHandler::HandleClose)});
    // Also over when something else hides it, so that the arena never waits for ever.
    co_await WhenAny(*this, closed, popup->WhenHidden());
    _closed.reset();
}

void PvpArenaLeagueChangePopupHandler::HandleClose() {
    // Before the first run and after a finished one there is no source, so a close then does
    // nothing.
    if (_closed) _closed->Complete();
}

} // namespace vg
