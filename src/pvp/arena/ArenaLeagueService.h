#pragma once

#include "backend/server/ArenaRecords.h"
#include "base/Subscription.h"
#include "base/signals/Signal.h"
#include "base/tasks/Task.h"
#include "base/tasks/TaskScope.h"
#include "base/time/TimeSpan.h"
#include "core/boot/BootListeners.h"
#include "core/enums/LeagueType.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vg {

class CombatPowerService;
class IArenaBackend;
class IDeviceClock;
class PvpLineupService;
class Router;
class Scheduler;

/// The server counts leagues from 1.
inline constexpr int LeagueCount = 5;

/// A seating that moved the player, or kept them where they were.
struct ArenaLeagueChange {
    LeagueType oldLeague = LeagueType::League_0;
    LeagueType newLeague = LeagueType::League_0;
    bool IsPromotion() const { return oldLeague < newLeague; }
};

/// One fight of the week, as the player saw it.
struct PvpMatchHistoryEntry {
    bool attacker = false;
    int scoreDelta = 0;
    std::string username;
    std::string avatarKey;
    std::string ownerId;
};

/// The day of the arena's week that runs on the server's clock.
struct ArenaDayWindow {
    std::int64_t weekTs = 0;
    int dayIndex = 0;
    std::int64_t dayEndsTs = 0;
};

/// The client's picture of the weekly arena: the lobby's state, polled; the seat, the standings and the rivals once
/// entered; the server's clock, phase, week and day; the one attack run in flight; and the league change that a
/// seating brought. Every time of the arena is read on its server clock.
class ArenaLeagueService final : public IBootstrapLoginListener {
public:
    static constexpr float StateRefreshIntervalSeconds = 60;
    static constexpr float FailedFetchRetryDelaySeconds = 15;
    static constexpr float PausedMessageDuration = 4;
    /// How long the league waits for any answer of the server.
    static constexpr int RequestTimeoutMs = 10000;

    struct Deps {
        IArenaBackend& backend;
        PvpLineupService& lineup;
        CombatPowerService& combatPower;
        IDeviceClock& clock;
        Scheduler& scheduler;
        TaskScope& tasks;
        Router& router;
    };
    explicit ArenaLeagueService(Deps deps) : _deps(deps) {}

    void OnBootstrapLoginCompleted(const std::string& userId) override;

    bool IsStateReady() const { return _lobbyState || _enterState; }
    bool IsPaused() const;
    static std::string PausedMessage();
    std::int64_t WeekTs() const { return _weekTs; }
    /// Unix seconds; 0 before the first answer.
    std::int64_t ServerNowUnix() const;
    int GetDayIndex() const { return _dayIndex; }
    LeagueType GetLeague() const;
    static LeagueType ToClientLeague(int serverLeague);
    std::string GetLeagueName() const;
    std::string GetBracketId() const;
    std::span<const ArenaStandingRow> GetStandings() const;
    std::span<const ArenaCandidateRow> GetCandidates() const;
    int GetPromoteCount() const;
    int GetDemoteCount() const;
    const std::string& GetOwnUserId() const;
    int GetOwnRank() const;
    int GetOwnScore() const;
    std::optional<TimeSpan> TryGetWeekTimeRemaining() const;
    std::optional<TimeSpan> TryGetPhaseTimeRemaining() const;
    std::optional<ArenaDayWindow> TryGetArenaDayWindow() const;
    /// Once for each change that a seating brought.
    std::optional<ArenaLeagueChange> TryConsumeLeagueChange();
    const std::optional<ArenaAttackStartResponse>& PendingRun() const { return _pendingRun; }

    /// Each of the three refuses at once while another of its kind runs.
    Task<bool> RefreshLobbyStateAsync();
    /// Repairs the lineup, uploads the defence, and enters this week's bracket.
    Task<bool> EnterArenaAsync();
    Task<bool> RefreshStandingsAsync(bool toastOnFailure);
    Task<bool> RefreshCandidatesAsync();
    /// Toasts when it fails.
    Task<std::optional<ArenaAttackStartResponse>> StartAttackAsync(std::string defenderOwnerId);
    /// Success with no answer when no run was pending or the server had spent it; failure keeps the run to try again.
    Task<std::pair<bool, std::optional<ArenaAttackCompleteResponse>>> CompleteAttackAsync(bool win);
    /// The run expires on the server as a loss.
    void AbandonAttack();
    /// Newest first; none when the call failed.
    Task<std::optional<std::vector<PvpMatchHistoryEntry>>> GetMatchHistoryAsync();

    Signal<> StateRefreshed;
    Signal<> WeekRolledOver;
    Signal<> ArenaPaused;

private:
    /// The server's answer within `RequestTimeoutMs` of real time; else, or when the call fails, the empty answer and
    /// a warning. The call itself runs on: an answer that comes after the bound goes to `late`, if given.
    template <class R> Task<R> Bounded(Task<R> call, std::function<void(R)> late = {});
    Task<> StateLoop();
    /// True when the week changed.
    bool UpdateWeekWindow(std::int64_t weekTs, std::int64_t weekEndsTs, bool notifyRollover);
    void UpdatePhase(const ArenaPhasedResponse& response);
    /// Wakes at the end of the phase held, so that a pause shows when it starts rather than at the next poll.
    void ArmPhaseTimer();
    Task<> AwaitPhaseEnd(float seconds);
    void NotifyPaused();
    void CaptureLeagueChange(const ArenaEnterResponse& entered);
    /// A run whose start answered too late to be played.
    Task<> SettleLateRun(ArenaAttackStartResponse run);
    const ArenaStandingRow* OwnRow() const;
    void Toast();

    Deps _deps;
    std::optional<ArenaStateResponse> _lobbyState;
    std::optional<ArenaEnterResponse> _enterState;
    std::optional<ArenaStandingsResponse> _standings;
    std::int64_t _weekTs = 0;
    std::int64_t _weekEndsTs = 0;
    bool _isFetchingLobby = false;
    bool _isEntering = false;
    bool _isFetchingStandings = false;
    bool _isLoopRunning = false;
    Subscription _timeMoved;
    std::optional<ArenaLeagueChange> _pendingLeagueChange;
    std::string _phase;
    std::int64_t _phaseEndsTs = 0;
    int _dayIndex = 0;
    std::int64_t _anchorServerTs = 0;
    double _anchorRealtime = 0;
    bool _pausedNotified = false;
    std::optional<ArenaAttackStartResponse> _pendingRun;
    TaskScope _phaseTimer{_deps.scheduler, _deps.tasks.GetLifetime()};
};

} // namespace vg
