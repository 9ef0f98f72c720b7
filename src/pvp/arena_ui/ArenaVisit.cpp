/*
 * Tells callers whether the arena refuses new actions and toasts why; when the week has ended
 * during a pause, only the week's end is told.
 */
#include "pvp/arena_ui/ArenaVisit.h"

#include "core/text/Loc.h"
#include "pvp/arena/ArenaLeagueService.h"

namespace vg {

bool ArenaVisit::RefuseWhenClosed() {
    if (weekEnded) {
        notices.Toast(Loc::Get("PvpArena/ThisWeekArenaHasEnded"), WeekEndedToastSeconds);
        return true;
    }
    if (_league.IsPaused()) {
        notices.Toast(ArenaLeagueService::PausedMessage(), WeekEndedToastSeconds);
        return true;
    }
    return false;
}

} // namespace vg
