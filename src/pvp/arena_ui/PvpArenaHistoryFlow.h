#pragma once

#include "base/tasks/Task.h"
#include "pvp/arena/ArenaLeagueService.h"

#include <vector>

namespace vg {

class ArenaVisit;
class IPlayerProfiles;
class PopupLoader;
class PvpArenaAnalyticsService;
class Router;

/// The week's fights, asked of the server while the screen is covered: the player's attacks and the defences against
/// them, each rival's profile a tap away.
class PvpArenaHistoryFlow final {
public:
    struct Deps {
        PopupLoader& popups;
        ArenaLeagueService& league;
        PvpArenaAnalyticsService& analytics;
        IPlayerProfiles& profiles;
        Router& router;
    };
    PvpArenaHistoryFlow(Deps deps, ArenaVisit& visit) : _deps(deps), _visit(visit) {}

    Task<> Open();

private:
    Task<> OpenProfile(int index);

    Deps _deps;
    ArenaVisit& _visit;
    std::vector<PvpMatchHistoryEntry> _history;
};

} // namespace vg
