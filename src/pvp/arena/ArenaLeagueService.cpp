/*
 * Keeps a local copy of the arena's server state and answers the game's questions from it. Server
 * answers are first checked for a new week, then set the clock and phase, and are then stored, so
 * the getters read one consistent picture. Getters take the newest detailed source first:
 * standings, then the entry answer, then, for some values, the lobby state. A login starts a
 * polling loop, and a timer wakes at the end of the phase. An attack goes from start, which stores
 * the pending run, to completion or abandonment, which clears it.
 */
#include "pvp/arena/ArenaLeagueService.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "base/tasks/When.h"
#include "base/time/IDeviceClock.h"
#include "core/boot/AppVersion.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/TimeMessages.h"
#include "core/text/Loc.h"
#include "meta/services/stats/CombatPowerService.h"
#include "pvp/arena/ArenaBackendService.h"
#include "pvp/arena/PvpLineupService.h"

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

constexpr std::string_view Tag = "PVP_ARENA";
constexpr std::string_view OutcomePromoted = "promoted";
constexpr std::string_view OutcomeDemoted = "demoted";
constexpr std::string_view PhaseOpen = "open";
constexpr std::string_view PhasePaused = "paused";
constexpr std::string_view AttackStatusConsumed = "consumed";

/// Runs `call` to its end and, once the caller has stopped waiting for it, hands its answer to `late`.
template <class R> Task<R> Watched(Task<R> call, std::shared_ptr<const bool> givenUp, std::function<void(R)> late) {
    R answer = co_await std::move(call);
    if (*givenUp && late) late(answer);
    co_return answer;
}

// Two overloads, because an attack's completion is not an optional: a spent run with no response
// is still a real answer and must not count as a time-out. They stand above the template below,
// which picks between them by the type of answer.
template <class T> bool IsEmpty(const std::optional<T>& answer) { return !answer; }
bool IsEmpty(const ArenaAttackCompleteResult& answer) { return !answer.response && !answer.runSpent; }

} // namespace

// Turns a thrown error and a time-out alike into an empty answer, so callers need only one check
// for failure. The wrapped call outlives this wait and reports through the flag that both share.
template <class R> Task<R> ArenaLeagueService::Bounded(Task<R> call, std::function<void(R)> late) {
    constexpr double Bound = RequestTimeoutMs / 1000.0;
    const double start = _deps.clock.MonotonicSeconds();
    // Shared ownership, since the wrapped call may still read the flag after this coroutine has
    // returned.
    const auto givenUp = std::make_shared<bool>(false);
    // An outer optional around an answer that may itself be optional: empty outside means that the
    // wait ran out, empty inside means that the call ended with nothing.
    std::optional<R> answer;
    std::string failure;
    bool failed = false;
    try {
        answer = co_await WithTimeout(_deps.tasks, Watched(std::move(call), givenUp, std::move(late)),
                                      static_cast<float>(Bound));
    } catch (const std::exception& error) {
        failed = true;
        failure = error.what();
    }
    if (failed) {
        GameLogger::LogWarning(Tag, "[ArenaLeague] Backend read failed: {0}", failure);
        co_return R{};
    }
    // The game server holds its calls to the same bound: a call that it gave up on as this one ran out is this
    // bound's time-out too.
    const bool outOfTime = _deps.clock.MonotonicSeconds() - start + 1e-3 >= Bound;
    // With the bound at 10 s, an empty answer after 9.9995 s counts as timed out, as the added
    // millisecond carries it past the bound; an empty one after 3 s is passed on as it is. The
    // flag is raised just when the wait itself ran out: in the other case the call has already
    // ended, and nothing can come late.
    if (!answer || (IsEmpty(*answer) && outOfTime)) {
        *givenUp = !answer;
        GameLogger::LogWarning(Tag, "[ArenaLeague] Backend read timed out after {0} ms", RequestTimeoutMs);
        co_return R{};
    }
    co_return std::move(*answer);
}

// A second login must not start a second loop, so the flag stays up once set. A move of the game's
// time asks for a refresh at once instead of waiting for the next poll.
void ArenaLeagueService::OnBootstrapLoginCompleted(const std::string&) {
    if (_isLoopRunning) return;
    _isLoopRunning = true;
    _timeMoved = _deps.router.Subscribe<GameTimeMovedEvent>([this] { _deps.tasks.Spawn(RefreshLobbyStateAsync()); });
    _deps.tasks.Spawn(StateLoop());
}

// Waits 60 s after a success and 15 s after a failure. A refresh that was refused because another
// was under way returns false too, so it also leads to the short wait.
Task<> ArenaLeagueService::StateLoop() {
    while (true) {
        const bool refreshed = co_await RefreshLobbyStateAsync();
        co_await _deps.scheduler.DelayUnscaled(refreshed ? StateRefreshIntervalSeconds : FailedFetchRetryDelaySeconds);
    }
}

// An open phase whose end has passed counts as paused before the server says so. With an open
// phase that ends at 1000, this is false at 999 and true at 1000.
bool ArenaLeagueService::IsPaused() const {
    if (_phase == PhasePaused) return true;
    return _phase == PhaseOpen && _phaseEndsTs > 0 && ServerNowUnix() >= _phaseEndsTs;
}

std::string ArenaLeagueService::PausedMessage() { return Loc::Get("ArenaLeague/ArenaIsTemporarilyClosedWhile"); }

// Adds the monotonic time since the last answer to the server time it carried, so changes of the
// device's wall clock have no effect. Whole seconds only: an anchor of 1000 and 12.9 s elapsed
// give 1012. Callers must treat 0 as "not known yet".
std::int64_t ArenaLeagueService::ServerNowUnix() const {
    if (_anchorServerTs < 1) return 0;
    const double elapsed = _deps.clock.MonotonicSeconds() - _anchorRealtime;
    return _anchorServerTs + static_cast<std::int64_t>(std::trunc(std::max(elapsed, 0.0)));
}

// Server leagues 1 to 5 become client values 0 to 4. Numbers outside that range are clamped first,
// so 0 gives 0 and 9 gives 4, and the cast can't leave the known leagues.
LeagueType ArenaLeagueService::ToClientLeague(int serverLeague) {
    return static_cast<LeagueType>(std::clamp(serverLeague, 1, LeagueCount) - 1);
}

LeagueType ArenaLeagueService::GetLeague() const {
    if (_enterState) return ToClientLeague(_enterState->league);
    if (_lobbyState) return ToClientLeague(_lobbyState->league);
    return LeagueType::League_0;
}

std::string ArenaLeagueService::GetLeagueName() const {
    if (_enterState) return _enterState->league_name;
    return _lobbyState ? _lobbyState->league_name : std::string();
}

std::string ArenaLeagueService::GetBracketId() const {
    if (_standings) return _standings->bracket;
    if (_enterState) return _enterState->bracket;
    return _lobbyState ? _lobbyState->bracket : std::string();
}

// The span points into the stored answer, so it must not be kept across a refresh, an entry or a
// change of week, each of which can replace or drop that answer.
std::span<const ArenaStandingRow> ArenaLeagueService::GetStandings() const {
    if (_standings) return _standings->standings;
    if (_enterState) return _enterState->standings;
    return {};
}

std::span<const ArenaCandidateRow> ArenaLeagueService::GetCandidates() const {
    if (_standings) return _standings->candidates;
    if (_enterState) return _enterState->candidates;
    return {};
}

int ArenaLeagueService::GetPromoteCount() const {
    return _standings ? _standings->promote_count : _enterState ? _enterState->promote_count : 0;
}

int ArenaLeagueService::GetDemoteCount() const {
    return _standings ? _standings->demote_count : _enterState ? _enterState->demote_count : 0;
}

const std::string& ArenaLeagueService::GetOwnUserId() const { return _deps.backend.UserId(); }

// Asked every frame by the lobby's arena card.
const ArenaStandingRow* ArenaLeagueService::OwnRow() const {
    const std::string& own = GetOwnUserId();
    if (own.empty()) return nullptr;
    const auto rows = GetStandings();
    const auto found = std::ranges::find(rows, own, &ArenaStandingRow::owner_id);
    return found == rows.end() ? nullptr : &*found;
}

// The lobby's rank stands in when the player's row isn't in the rows held, but only if the lobby
// state says they are seated; otherwise the rank is 0.
int ArenaLeagueService::GetOwnRank() const {
    if (const ArenaStandingRow* own = OwnRow()) return own->rank;
    return _lobbyState && _lobbyState->seated ? _lobbyState->my_rank : 0;
}

int ArenaLeagueService::GetOwnScore() const {
    if (const ArenaStandingRow* own = OwnRow()) return own->score;
    return _lobbyState && _lobbyState->seated ? _lobbyState->my_score : 0;
}

// None before the first answer, when the server's time is 0, and none once the week has ended, so
// a caller never gets zero or negative time.
std::optional<TimeSpan> ArenaLeagueService::TryGetWeekTimeRemaining() const {
    const std::int64_t now = ServerNowUnix();
    if (_weekEndsTs <= 0 || now <= 0 || now >= _weekEndsTs) return std::nullopt;
    return TimeSpan::FromSeconds(static_cast<double>(_weekEndsTs - now));
}

std::optional<TimeSpan> ArenaLeagueService::TryGetPhaseTimeRemaining() const {
    const std::int64_t now = ServerNowUnix();
    if (_phaseEndsTs <= 0 || now <= 0 || now >= _phaseEndsTs) return std::nullopt;
    return TimeSpan::FromSeconds(static_cast<double>(_phaseEndsTs - now));
}

// Splits the week into seven equal days on the server's clock. For a week of 604800 s a day is
// 86400 s; 200000 s in, the index is 2 and the day ends at 259200 s from the start. A window under
// 7 s is refused, as the day length would be 0 and the division below would fail.
std::optional<ArenaDayWindow> ArenaLeagueService::TryGetArenaDayWindow() const {
    const std::int64_t now = ServerNowUnix();
    if (_weekTs <= 0 || now <= 0 || now >= _weekEndsTs || _weekEndsTs - _weekTs < 7) return std::nullopt;
    const std::int64_t dayLength = (_weekEndsTs - _weekTs) / 7;
    const int index =
        static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>((now - _weekTs) / dayLength, 0), 6));
    // The last day ends with the week, so it takes the seconds that the division drops: a 100 s
    // window has days of 14 s, and the seventh ends at 100, not 98.
    const std::int64_t ends = index == 6 ? _weekEndsTs : _weekTs + dayLength * (index + 1);
    return ArenaDayWindow{_weekTs, index, ends};
}

// Hands the change out and clears it in one step, so a second call gets none until another seating
// brings one.
std::optional<ArenaLeagueChange> ArenaLeagueService::TryConsumeLeagueChange() {
    return std::exchange(_pendingLeagueChange, std::nullopt);
}

// The end is stored even when the week is the same, so the server can move it. The first week ever
// seen returns false: there is no older state to drop and no rollover to announce. Callers that
// get true must treat what they knew of the old week as gone.
bool ArenaLeagueService::UpdateWeekWindow(std::int64_t weekTs, std::int64_t weekEndsTs, bool notifyRollover) {
    if (weekTs <= 0) return false;
    _weekEndsTs = weekEndsTs;
    if (weekTs == _weekTs) return false;
    const bool held = _weekTs != 0;
    _weekTs = weekTs;
    if (!held) return false;
    // The seat and the standings belong to the old week. They go before the signal is raised, so
    // that its listeners can't read them as the new week's.
    _enterState.reset();
    _standings.reset();
    GameLogger::Log(Tag, "[ArenaLeague] Week changed to {0} — stale seated state dropped", weekTs);
    if (notifyRollover) WeekRolledOver.Emit();
    return true;
}

// The clock's anchor and the phase's end must be set before the timer is armed below, as the
// timer's length comes from both.
void ArenaLeagueService::UpdatePhase(const ArenaPhasedResponse& response) {
    _anchorServerTs = response.server_ts;
    _anchorRealtime = _deps.clock.MonotonicSeconds();
    _phase = response.phase;
    _phaseEndsTs = response.phase_ends_ts;
    _dayIndex = response.day_index;
    // Any phase other than paused clears the mark, so the next pause is announced again. Repeated
    // answers within one pause stay silent.
    if (_phase != PhasePaused) {
        _pausedNotified = false;
    } else {
        NotifyPaused();
    }
    ArmPhaseTimer();
}

void ArenaLeagueService::NotifyPaused() {
    if (_pausedNotified) return;
    _pausedNotified = true;
    GameLogger::Log(Tag, "[ArenaLeague] Arena paused — reopens at {0}", _phaseEndsTs);
    ArenaPaused.Emit();
}

// Cancels the earlier wait first, so at most one is armed. With less than a second left, or no end
// given, nothing is armed and the regular poll brings the next phase; this also keeps an expired
// phase from waking the service over and over.
void ArenaLeagueService::ArmPhaseTimer() {
    _phaseTimer.CancelTasks();
    const std::int64_t left = _phaseEndsTs - ServerNowUnix();
    if (_phaseEndsTs > 0 && left >= 1) _phaseTimer.Spawn(AwaitPhaseEnd(static_cast<float>(left)));
}

Task<> ArenaLeagueService::AwaitPhaseEnd(float seconds) {
    co_await _deps.scheduler.DelayUnscaled(seconds);
    // An open phase that has run out is the pause, whatever the server is yet to say.
    if (_phase == PhaseOpen) NotifyPaused();
    // The refresh belongs to the service, not to this timer, which the refresh itself arms anew.
    _deps.tasks.Spawn(RefreshLobbyStateAsync());
}

void ArenaLeagueService::Toast() { _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("Common/SomethingWentWrong")}); }

// The guard holds the flag for as long as this coroutine runs, so the loop, the phase timer and a
// time move can all ask without overlapping calls. A failure leaves the last lobby state in place.
Task<bool> ArenaLeagueService::RefreshLobbyStateAsync() {
    if (_isFetchingLobby) co_return false;
    const Guard fetching = Guard::Raise(_isFetchingLobby);
    auto state = co_await Bounded(_deps.backend.GetArenaStateAsync());
    if (!state) {
        GameLogger::LogWarning(Tag, "[ArenaLeague] arena_state failed — next loop tick in {0}s",
                               FailedFetchRetryDelaySeconds);
        co_return false;
    }
    // The week goes first, so that seated state of an old week is gone before the new lobby state
    // is stored and announced. From the move on, only the stored copy may be read, as the log
    // does.
    UpdateWeekWindow(state->week_ts, state->week_ends_ts, true);
    UpdatePhase(*state);
    _lobbyState = std::move(state);
    StateRefreshed.Emit();
    GameLogger::Log(Tag, "[ArenaLeague] arena_state: seated={0}, league={1}, rank={2}, score={3}", _lobbyState->seated,
                    _lobbyState->league, _lobbyState->my_rank, _lobbyState->my_score);
    co_return true;
}

// The order matters: the lineup is repaired and the pending power reduction flushed before the
// snapshot is saved, and the server is asked for a seat only after that save has succeeded.
Task<bool> ArenaLeagueService::EnterArenaAsync() {
    if (_isEntering) co_return false;
    const Guard entering = Guard::Raise(_isEntering);
    _deps.lineup.EnsureLeader();
    _deps.combatPower.FlushPvpReduction();
    if (!co_await _deps.lineup.SyncToCloudBoundedAsync("[ArenaLeague] Snapshot save")) {
        GameLogger::LogWarning(Tag, "[ArenaLeague] Snapshot save failed — arena_enter skipped");
        co_return false;
    }
    auto entered = co_await Bounded(_deps.backend.EnterArenaAsync());
    if (!entered) {
        GameLogger::LogWarning(Tag, "[ArenaLeague] arena_enter failed");
        co_return false;
    }
    // No rollover signal here: this very answer brings the new week's seat, so nobody needs
    // telling to enter again.
    UpdateWeekWindow(entered->week_ts, entered->week_ends_ts, false);
    UpdatePhase(*entered);
    // Standings held from before this entry are older than it.
    _standings.reset();
    _enterState = std::move(entered);
    StateRefreshed.Emit();
    const ArenaEnterResponse& state = *_enterState;
    if (state.newly_seated)
        GameLogger::Log(Tag, "[ArenaLeague] Newly seated in bracket {0} (league {1})", state.bracket, state.league);
    if (state.decayed_by > 0) GameLogger::Log(Tag, "[ArenaLeague] Idle decay: lost {0} league(s)", state.decayed_by);
    if (state.last_week.week_ts != 0)
        GameLogger::Log(Tag, "[ArenaLeague] Last week: league={0}, rank={1}, score={2}, outcome={3}",
                        state.last_week.league, state.last_week.rank, state.last_week.score, state.last_week.outcome);
    CaptureLeagueChange(state);
    co_return true;
}

// Works out which league the player came from, on a new seating only. A settled last week names it
// directly; failing that, idle decay is added back: league 2 after a decay of 1 means league 3
// before. With neither there is nothing to compare, and no change is recorded.
void ArenaLeagueService::CaptureLeagueChange(const ArenaEnterResponse& entered) {
    if (!entered.newly_seated || entered.league < 1) return;
    int previous = 0;
    const bool settled = entered.last_week.week_ts != 0 && entered.last_week.league >= 1;
    if (settled)
        previous = entered.last_week.league;
    else if (entered.decayed_by >= 1)
        previous = entered.league + entered.decayed_by;
    else
        return;
    const std::string& outcome = entered.last_week.outcome;
    const ArenaLeagueChange change{ToClientLeague(previous), ToClientLeague(entered.league)};
    if (change.oldLeague == change.newLeague &&
        (outcome == OutcomePromoted || outcome == OutcomeDemoted || entered.decayed_by > 0))
        GameLogger::LogWarning(Tag,
                               "[ArenaLeague] Server reports outcome={0}, decayed_by={1} but the league we came from "
                               "matches this week's ({2}) — presenting it as unchanged",
                               outcome, entered.decayed_by, entered.league);
    // Recorded even when both leagues are equal, so staying put can be shown too. A change not yet
    // consumed is overwritten.
    _pendingLeagueChange = change;
    GameLogger::Log(Tag,
                    "[ArenaLeague] League {0} -> {1} on seating (server {2} -> {3}, settled={4}, outcome={5}, "
                    "decayed_by={6})",
                    EnumName(change.oldLeague), EnumName(change.newLeague), previous, entered.league, settled, outcome,
                    entered.decayed_by);
}

Task<bool> ArenaLeagueService::RefreshStandingsAsync(bool toastOnFailure) {
    if (_isFetchingStandings) co_return false;
    const Guard fetching = Guard::Raise(_isFetchingStandings);
    std::optional<ArenaStandingsResponse> standings;
    // Before an entry no call is made: the answer stays empty and takes the failure path below.
    if (_enterState) standings = co_await Bounded(_deps.backend.GetArenaStandingsAsync());
    if (!standings) {
        if (toastOnFailure) Toast();
        GameLogger::LogWarning(Tag, "[ArenaLeague] arena_standings failed");
        co_return false;
    }
    // When the answer belongs to a new week, the old seat has just been dropped, and this answer
    // is dropped with it. The caller gets false with no toast, since the rollover signal tells the
    // story.
    if (UpdateWeekWindow(standings->week_ts, standings->week_ends_ts, true)) co_return false;
    UpdatePhase(*standings);
    _standings = std::move(standings);
    StateRefreshed.Emit();
    co_return true;
}

Task<bool> ArenaLeagueService::RefreshCandidatesAsync() {
    auto standings = co_await Bounded(_deps.backend.RefreshArenaChallengesAsync());
    if (!standings) {
        Toast();
        GameLogger::LogWarning(Tag, "[ArenaLeague] Challenge refresh failed — keeping current candidates");
        co_return false;
    }
    // The answer holds the standings as well as the new rivals, so it replaces the whole stored
    // table, under the same rule for a new week as the standings' refresh.
    if (UpdateWeekWindow(standings->week_ts, standings->week_ends_ts, true)) co_return false;
    UpdatePhase(*standings);
    _standings = std::move(standings);
    StateRefreshed.Emit();
    GameLogger::Log(Tag, "[ArenaLeague] Candidates refreshed ({0} total this week)", _standings->refreshes);
    co_return true;
}

// The late handler goes to two places: the backend, for a run that its own bound gave up on, and
// the wait here, for one that comes after this bound. The run is kept as pending before it is
// returned, as completion reads it from there.
Task<std::optional<ArenaAttackStartResponse>> ArenaLeagueService::StartAttackAsync(std::string defenderOwnerId) {
    const auto settleLate = [this](ArenaAttackStartResponse late) {
        _deps.tasks.Spawn(SettleLateRun(std::move(late)));
    };
    // A run that the server booked after either bound gave up on it is settled all the same.
    auto run = co_await Bounded<std::optional<ArenaAttackStartResponse>>(
        _deps.backend.StartArenaAttackAsync(std::move(defenderOwnerId), std::string(AppVersion()), settleLate),
        [settleLate](std::optional<ArenaAttackStartResponse> late) {
            if (late) settleLate(std::move(*late));
        });
    if (!run) {
        Toast();
        GameLogger::LogWarning(Tag, "[ArenaLeague] arena_attack_start failed");
        co_return std::nullopt;
    }
    GameLogger::Log(Tag, "[ArenaLeague] Attack run {0} vs {1}: stakes +{2}/{3}", run->run_id, run->defender.name,
                    run->win_points, run->loss_points);
    _pendingRun = run;
    co_return run;
}

// The flag of the pair means "nothing left to retry", not "the fight was won". It is false only
// when neither a response nor a spent run came back, and then the run stays pending for another
// try.
Task<std::pair<bool, std::optional<ArenaAttackCompleteResponse>>> ArenaLeagueService::CompleteAttackAsync(bool win) {
    using Result = std::pair<bool, std::optional<ArenaAttackCompleteResponse>>;
    if (!_pendingRun) {
        GameLogger::LogWarning(Tag, "[ArenaLeague] Complete with no pending run — nothing to submit");
        co_return Result{true, std::nullopt};
    }
    // Copied, because the pending run may be cleared or replaced while the call below is awaited.
    const std::string runId = _pendingRun->run_id;
    ArenaAttackCompleteResult result = co_await Bounded(_deps.backend.CompleteArenaAttackAsync(runId, win));
    // Another run may have started meanwhile; only this one is settled here.
    const bool stillThisRun = _pendingRun && _pendingRun->run_id == runId;
    if (result.response) {
        GameLogger::Log(Tag, "[ArenaLeague] Attack complete: outcome={0}, delta={1}, score={2}, rank={3}",
                        result.response->outcome, result.response->score_delta, result.response->my_score,
                        result.response->my_rank);
        if (stillThisRun) _pendingRun.reset();
        co_return Result{true, std::move(result.response)};
    }
    if (result.runSpent) {
        GameLogger::LogWarning(Tag, "[ArenaLeague] Run {0} already spent server-side — dropped, not retryable", runId);
        if (stillThisRun) _pendingRun.reset();
        co_return Result{true, std::nullopt};
    }
    GameLogger::LogWarning(Tag, "[ArenaLeague] arena_attack_complete failed — run {0} still pending", runId);
    co_return Result{false, std::nullopt};
}

Task<> ArenaLeagueService::SettleLateRun(ArenaAttackStartResponse run) {
    // The server booked the run, but the player was told that it failed and never saw the match: it is a loss, as
    // for any run that is never played, and is settled now so that the table says so at once. No ticket was spent.
    GameLogger::LogWarning(Tag, "[ArenaLeague] Run {0} vs {1} started after its time-out — settled as a loss",
                           run.run_id, run.defender.name);
    // Not held to this service's wait, as no caller is waiting for it. The pending run is left
    // alone, since this run was never stored there.
    const ArenaAttackCompleteResult result = co_await _deps.backend.CompleteArenaAttackAsync(run.run_id, false);
    if (!result.response && !result.runSpent)
        GameLogger::LogWarning(Tag, "[ArenaLeague] Run {0} could not be settled — expires server-side as a loss",
                               run.run_id);
    co_await RefreshStandingsAsync(false);
}

// Only forgets the run locally; no call is sent.
void ArenaLeagueService::AbandonAttack() {
    if (!_pendingRun) return;
    GameLogger::LogWarning(Tag, "[ArenaLeague] Run {0} abandoned — expires server-side as a loss", _pendingRun->run_id);
    _pendingRun.reset();
}

Task<std::optional<std::vector<PvpMatchHistoryEntry>>> ArenaLeagueService::GetMatchHistoryAsync() {
    const auto history = co_await Bounded(_deps.backend.GetArenaFightHistoryAsync(0));
    if (!history) {
        GameLogger::LogWarning(Tag, "[ArenaLeague] arena_fight_history failed");
        co_return std::nullopt;
    }
    // The entries carry no time, so each is paired with its own for the sort. Attacks that were
    // not consumed are left out, as they have no finished fight to show.
    std::vector<std::pair<std::int64_t, PvpMatchHistoryEntry>> keyed;
    for (const ArenaFightAttackRow& row : history->attacks)
        if (row.status == AttackStatusConsumed)
            keyed.push_back({row.consumed_at_ms,
                             {true, row.score_delta, row.defender_name, row.defender_avatar_key, row.defender_id}});
    for (const ArenaFightDefenseRow& row : history->defenses)
        keyed.push_back(
            {row.ts_ms, {false, row.score_delta, row.attacker_name, row.attacker_avatar_key, row.attacker_id}});
    // Latest first. The sort is stable, so at equal times an attack stays ahead of a defence, in
    // the order they were added.
    std::ranges::stable_sort(keyed, std::greater<>{}, [](const auto& entry) { return entry.first; });
    std::vector<PvpMatchHistoryEntry> entries;
    for (auto& [key, entry] : keyed) entries.push_back(std::move(entry));
    co_return entries;
}

} // namespace vg
