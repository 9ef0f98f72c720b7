#pragma once

#include "base/container/Handler.h"
#include "core/diagnostics/DebugOptions.h"
#include "core/enums/LeagueType.h"

namespace vg {

class ArenaLeagueService;
class CloudSyncService;
class CombatPowerService;
class IArenaBackend;
class PvpArenaDataRepo;
class PvpArenaLeagueChangePopupHandler;
class PvpArenaService;
class PvpCloudSaveSet;
class PvpLineupService;
class SceneLoader;

/// The developer's options of the arena: its services, its raw server calls past them, and the match that runs.
class ArenaDebugOptions final : public IDebugOptionSource {
public:
    struct Deps {
        PvpArenaService& arena;
        ArenaLeagueService& league;
        IArenaBackend& backend;
        PvpLineupService& lineup;
        CombatPowerService& combatPower;
        CloudSyncService& cloud;
        PvpCloudSaveSet& saveSet;
        PvpArenaDataRepo& data;
        SceneLoader& scenes;
        Factory<PvpArenaLeagueChangePopupHandler> leagueChange;
    };
    explicit ArenaDebugOptions(Deps deps) : _deps(deps) {}

    std::vector<DebugOption> DebugOptions() override;

    /// Adds tickets, or takes them for a negative count; never below none.
    void BuyTickets();
    Task<> AttackFirstCandidate(bool win);

private:
    Task<> LogState();
    Task<> Enter();
    Task<> SubmitWin();
    Task<> ShowLeagueChange();
    Task<> BackendState();
    Task<> BackendEnter();
    Task<> BackendStandings();
    Task<> BackendRefresh();
    void EndMatch(bool round, bool win);

    Deps _deps;
    int _ticketsToBuy = 1;
    LeagueType _previousLeague = LeagueType::League_1;
    LeagueType _nextLeague = LeagueType::League_2;
};

} // namespace vg
