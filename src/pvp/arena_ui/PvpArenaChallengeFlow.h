#pragma once

#include "base/tasks/Task.h"
#include "pvp/arena_ui/PvpChallengePopup.h"

namespace vg {

class ArenaLeagueService;
class ArenaVisit;
class IPlayerProfiles;
class PopupLoader;
class PvpArenaAnalyticsService;
class PvpArenaService;
class PvpArenaTicketFlow;
class PvpLineupService;
class Router;
class SceneLoader;
class SceneTransitionController;

/// A challenge from the lobby: the rivals with what each fight puts at stake, others drawn for gems, a rival's
/// profile, and the match against the one chosen, under which the lobby stays open. Without a ticket the player is
/// offered one first.
class PvpArenaChallengeFlow final {
public:
    struct Deps {
        PopupLoader& popups;
        PvpArenaService& arena;
        ArenaLeagueService& league;
        PvpArenaAnalyticsService& analytics;
        PvpLineupService& lineup;
        IPlayerProfiles& profiles;
        SceneLoader& scenes;
        SceneTransitionController& transitions;
        Router& router;
    };
    PvpArenaChallengeFlow(Deps deps, ArenaVisit& visit, PvpArenaTicketFlow& tickets)
        : _deps(deps), _visit(visit), _tickets(tickets) {}

    Task<> Open();
    /// Shows the popup anew, while it is open.
    void Refresh();
    void Hide();

private:
    PvpChallengePopupData BuildData();
    Task<> Challenge(int index);
    Task<> RefreshCandidates();
    Task<> OpenRivalProfile(int index);
    /// Plays the prepared match, and ends when its scene has gone.
    Task<> PlayMatch();

    Deps _deps;
    ArenaVisit& _visit;
    PvpArenaTicketFlow& _tickets;
    PvpChallengePopup* _popup = nullptr;
};

} // namespace vg
