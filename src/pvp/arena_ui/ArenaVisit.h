#pragma once

#include "pvp/arena_ui/ArenaNotices.h"
#include "pvp/arena_ui/PvpArenaLeaderboardAdapter.h"

#include <functional>
#include <optional>

namespace vg {

class ArenaLeagueService;
class PvpArenaPopup;
class Router;
class TaskScope;
struct PvpArenaPopupData;

/// One opening of the arena, which the lobby and the flows that start there share: the lobby on show, whether a
/// call to the server is under way, whether the week has ended or a match waits for its climb, and the player's row
/// before it. It lends the opening's scope, which every callback of the flows lives no longer than.
class ArenaVisit final {
public:
    ArenaVisit(TaskScope& scope, Router& router, ArenaLeagueService& league)
        : scope(scope), notices({router}), _league(league) {}

    TaskScope& scope;
    ArenaNotices notices;
    PvpArenaPopup* lobby = nullptr;
    /// A call to the server, or a popup that one tap opened, is under way: other taps wait.
    bool busy = false;
    /// A match was started from a lobby that showed the player's row, and its climb has not been shown: the lobby
    /// keeps what it showed before the match until then.
    bool revealPending = false;
    /// Counts the matches started, so that a climb still waiting for an earlier one lets it go.
    int matchesStarted = 0;
    /// The week rolled over while the lobby was open: it stays as it was, and challenges are refused.
    bool weekEnded = false;
    /// The player's row when the last match was started; none where the lobby didn't show it.
    std::optional<PvpArenaLeaderboardViewItemData> ownBeforeMatch;
    /// Shows every open popup of the arena anew.
    std::function<void()> redraw = [] {};
    /// The lobby's record as it stands.
    std::function<PvpArenaPopupData()> lobbyData;

    /// Says why, while the week that the lobby shows has ended or the arena is paused.
    bool RefuseWhenClosed();
    /// The toast of a week that ended, or of a pause.
    static constexpr float WeekEndedToastSeconds = 4;

private:
    ArenaLeagueService& _league;
};

} // namespace vg
