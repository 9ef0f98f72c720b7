#include "pvp/arena_ui/PvpArenaBadge.h"

#include "base/signals/Router.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/text/TimeSpanExtensions.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena/PvpArenaAnalyticsService.h"
#include "pvp/arena/PvpArenaService.h"
#include "pvp/arena_ui/PvpArenaCardSource.h"
#include "pvp/arena_ui/PvpArenaPopupHandler.h"

namespace vg {

bool PvpArenaBadge::IsVisible() { return _deps.arena.IsFeatureActive(); }

bool PvpArenaBadge::HasNotification() const { return _deps.arena.HasNotification(); }

std::string PvpArenaBadge::Caption() const {
    if (!_deps.arena.IsUnlocked()) return Loc::Get("PvpArena/Title");
    if (_deps.league.IsStateReady() && _deps.league.IsPaused()) {
        const auto reopens = _deps.league.TryGetPhaseTimeRemaining();
        return reopens ? FormatCooldown(*reopens) : Loc::Get("PvpArena/Title");
    }
    const auto ends = _deps.league.TryGetWeekTimeRemaining();
    return ends ? FormatCooldown(*ends) : Loc::Get("PvpArena/Title");
}

Task<> PvpArenaBadge::Open() {
    _deps.analytics.LogCardAttempt();
    if (auto refusal = ArenaEntryRefusal(_deps.arena, _deps.league)) {
        _deps.router.Publish(std::move(*refusal));
        co_return;
    }
    co_await _deps.popup.Execute();
}

} // namespace vg
