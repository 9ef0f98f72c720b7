/*
 * Reads visibility, dot and caption from the arena and league services on each call, and lets a
 * tap through to the popup only when ArenaEntryRefusal finds nothing against it.
 */
#include "pvp/arena_ui/PvpArenaBadge.h"

#include "base/signals/Router.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena/PvpArenaAnalyticsService.h"
#include "pvp/arena/PvpArenaService.h"
#include "pvp/arena_ui/PvpArenaCardSource.h"
#include "pvp/arena_ui/PvpArenaPopupHandler.h"

namespace vg {

bool PvpArenaBadge::IsVisible() { return _deps.arena.IsFeatureActive(); }

bool PvpArenaBadge::HasNotification() const { return _deps.arena.HasNotification(); }

std::string_view PvpArenaBadge::Caption() const {
    if (!_deps.arena.IsUnlocked()) return Loc::View("PvpArena/Title");
    // The pause is asked about only once the league's state is ready; without it the week's time
    // is tried, and if no time comes back the title stands in.
    const auto left = _deps.league.IsStateReady() && _deps.league.IsPaused() ? _deps.league.TryGetPhaseTimeRemaining()
                                                                             : _deps.league.TryGetWeekTimeRemaining();
    return left ? _countdown.Show(*left) : Loc::View("PvpArena/Title");
}

Task<> PvpArenaBadge::Open() {
    // Logged ahead of the check, so refused taps count as attempts too.
    _deps.analytics.LogCardAttempt();
    if (auto refusal = ArenaEntryRefusal(_deps.arena, _deps.league)) {
        _deps.router.Publish(std::move(*refusal));
        co_return;
    }
    co_await _deps.popup.Execute();
}

} // namespace vg
