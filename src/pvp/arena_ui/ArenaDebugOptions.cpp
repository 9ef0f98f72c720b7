/*
 * Builds the developer's list of arena options and runs what they trigger, writing the results of
 * service and server calls to the log. The arena group goes through the league and arena services
 * or the ticket data, the match group reaches into the running PvP scene, and the backend group
 * calls the server directly and only logs its answers. The ticket count and the two leagues are
 * fields handed to input options and read when a button runs. A missing server answer is logged as
 * zeros or empty values, except in the first two steps of an attack, which stop with a warning.
 */
#include "pvp/arena_ui/ArenaDebugOptions.h"

#include "backend/cloud/CloudSyncService.h"
#include "base/container/Scope.h"
#include "base/log/GameLogger.h"
#include "core/boot/AppVersion.h"
#include "core/scenes/SceneLoader.h"
#include "data/pvp/PvpArenaDataRepo.h"
#include "engine/scene/Scene.h"
#include "meta/services/stats/CombatPowerService.h"
#include "pvp/arena/ArenaBackendService.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena/PvpArenaService.h"
#include "pvp/arena/PvpLineupService.h"
#include "pvp/arena_ui/PvpArenaLeagueChangePopupHandler.h"
#include "pvp/arena_ui/PvpArenaPopupHandler.h"
#include "pvp/scene/PvpSceneStarter.h"
#include "pvp/sim/PvpMatch.h"

#include <fmt/format.h>

namespace vg {
namespace {

constexpr std::string_view Tag = "PVP_ARENA";
constexpr char Arena[] = "PvP Arena";
constexpr char Match[] = "PvP Match";
constexpr char Backend[] = "PvP Arena Backend";

/// A length of time as "[d.]hh:mm:ss", a leading "-" when it is past.
std::string SpanText(TimeSpan span) {
    // The sign is taken off first, so that the divisions work on a positive count, and put back at
    // the end: 90 seconds past gives "-00:01:30".
    const bool past = span < TimeSpan{};
    const std::int64_t seconds = past ? -span.WholeSeconds() : span.WholeSeconds();
    // 93784 seconds are 1 day and 7384 seconds, shown as "1.02:03:04"; under a day the day part is
    // left out.
    const std::int64_t days = seconds / 86400;
    std::string clock = fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    if (days > 0) clock = fmt::format("{}.{}", days, clock);
    return past ? "-" + clock : clock;
}

} // namespace

std::vector<DebugOption> ArenaDebugOptions::DebugOptions() {
    // Binds a member function to this object as a button's callback. The closures hold `this`, so
    // the options must not be used once this object is gone.
    const auto task = [this](Task<> (ArenaDebugOptions::*step)()) { return [this, step] { return (this->*step)(); }; };
    return {
        IntegerOption(Arena, "PvpArenaTicketsToBuy", _ticketsToBuy),
        ButtonOption(Arena, "GetPvpArenaState", task(&ArenaDebugOptions::LogState)),
        ButtonOption(Arena, "EnterPvpArena", task(&ArenaDebugOptions::Enter)),
        ActionOption(Arena, "BuyPvpArenaTickets", ([this] { BuyTickets(); })),
        ActionOption(Arena, "SpendPvpArenaTicket", ([this] {
                         // Spent in a statement of its own, so that the count in the log is read
                         // afterwards; the order in which a call's arguments are evaluated isn't
                         // fixed.
                         const bool spent = _deps.arena.TrySpendTicket("cheat");
                         GameLogger::Log(Tag, "[PvpArena Cheat] Spend ticket -> {0}; tickets now {1}", spent,
                                         _deps.arena.GetTicketCount());
                     })),
        ButtonOption(Arena, "SubmitPvpArenaResult", task(&ArenaDebugOptions::SubmitWin)),
        ChoiceOption(Arena, "League Change: Previous League", _previousLeague, 10),
        ChoiceOption(Arena, "League Change: Next League", _nextLeague, 11),
        ButtonOption(Arena, "Show League Change Popup", task(&ArenaDebugOptions::ShowLeagueChange), 12),
        ActionOption(Match, "WinPvpRound", ([this] { EndMatch(true, true); })),
        ActionOption(Match, "LosePvpRound", ([this] { EndMatch(true, false); })),
        ActionOption(Match, "WinPvpMatch", ([this] { EndMatch(false, true); })),
        ActionOption(Match, "LosePvpMatch", ([this] { EndMatch(false, false); })),
        ButtonOption(Backend, "ArenaGetState", task(&ArenaDebugOptions::BackendState)),
        ButtonOption(Backend, "ArenaEnter", task(&ArenaDebugOptions::BackendEnter)),
        ButtonOption(Backend, "ArenaStandings", task(&ArenaDebugOptions::BackendStandings)),
        ButtonOption(Backend, "ArenaRefreshChallenges", task(&ArenaDebugOptions::BackendRefresh)),
        ButtonOption(Backend, "ArenaAttackFirstCandidateWin", [this] { return AttackFirstCandidate(true); }),
        ButtonOption(Backend, "ArenaAttackFirstCandidateLoss", [this] { return AttackFirstCandidate(false); }),
    };
}

Task<> ArenaDebugOptions::ShowLeagueChange() {
    // The popup belongs to the menu.
    if (!_deps.scenes.Find(SceneIndex::MainMenu)) co_return;
    // The leagues come from the two choice options, so the popup can be shown without the player's
    // league having changed.
    co_await _deps.leagueChange.Execute(ArenaLeagueChange{_previousLeague, _nextLeague});
}

void ArenaDebugOptions::BuyTickets() {
    if (_ticketsToBuy > 0) _deps.data.AddTickets(_ticketsToBuy);
    // For -3 with 2 tickets held, takes two and stops at none. The log line still names the count
    // asked for, -3, beside the tickets left.
    for (int taken = 0; taken < -_ticketsToBuy && _deps.data.GetTickets() > 0; ++taken) _deps.data.SpendTicket();
    GameLogger::Log(Tag, "[PvpArena Cheat] Added {0} ticket(s); tickets now {1}", _ticketsToBuy,
                    _deps.data.GetTickets());
}

Task<> ArenaDebugOptions::LogState() {
    // Refreshed first, so that the log tells what the league service holds after the call; whether
    // the refresh succeeded isn't logged.
    co_await _deps.league.RefreshLobbyStateAsync();
    // An unknown end of the week is logged as "00:00:00", the same as a week that ends now.
    const auto left = _deps.league.TryGetWeekTimeRemaining();
    GameLogger::Log(Tag, "[PvpArena Cheat] league={0}, rank={1}, score={2}, standings={3}, tickets={4}, weekEndsIn={5}",
                    EnumName(_deps.league.GetLeague()), _deps.league.GetOwnRank(), _deps.league.GetOwnScore(),
                    _deps.league.GetStandings().size(), _deps.arena.GetTicketCount(),
                    SpanText(left.value_or(TimeSpan{})));
}

// Goes through the league service, unlike BackendEnter, so the league, rank and counts logged are
// those the service holds afterwards.
Task<> ArenaDebugOptions::Enter() {
    const bool entered = co_await _deps.league.EnterArenaAsync();
    GameLogger::Log(Tag, "[PvpArena Cheat] Enter -> {0}; league={1}, rank={2}, standings={3}, candidates={4}", entered,
                    EnumName(_deps.league.GetLeague()), _deps.league.GetOwnRank(), _deps.league.GetStandings().size(),
                    _deps.league.GetCandidates().size());
}

// Reports a win without a match being played here; rank and score are read from the league service
// after the call.
Task<> ArenaDebugOptions::SubmitWin() {
    const bool submitted = co_await _deps.arena.SubmitResultAsync(true);
    GameLogger::Log(Tag, "[PvpArena Cheat] Submit -> {0}; rank={1}, score={2}", submitted, _deps.league.GetOwnRank(),
                    _deps.league.GetOwnScore());
}

// `round` chooses between ending the round and ending the whole match, `win` how it ends. Does
// nothing outside the PvP scene or while that scene has no match.
void ArenaDebugOptions::EndMatch(bool round, bool win) {
    const Scene* scene = _deps.scenes.Find(SceneIndex::Pvp);
    PvpMatch* match = scene ? scene->GetScope().Get<PvpSceneStarter>().Match() : nullptr;
    if (!match) return;
    if (round)
        match->DebugEndRound(win);
    else
        match->DebugEndMatch(win);
}

Task<> ArenaDebugOptions::BackendState() {
    const auto state = co_await _deps.backend.GetArenaStateAsync();
    // A week_ts of 0 counts as no last week, and its outcome is then logged as "none".
    const bool lastWeek = state && state->last_week.week_ts != 0;
    GameLogger::Log(Tag, "[Arena Cheat] State -> seated={0}, league={1}, rank={2}, score={3}, lastWeek={4}",
                    state && state->seated, state ? state->league_name : "", state ? state->my_rank : 0,
                    state ? state->my_score : 0, lastWeek ? state->last_week.outcome : "none");
}

Task<> ArenaDebugOptions::BackendEnter() {
    // The order matters: the leader is mended and the reduction flushed before the upload, so that
    // the upload carries the mended lineup, and the upload ends before the arena is entered.
    // Unlike the lineup service's uploads, this one has no time limit set here, and entering goes
    // on whatever it answers.
    _deps.lineup.EnsureLeader();
    _deps.combatPower.FlushPvpReduction();
    co_await _deps.cloud.SyncToCloudAsync(_deps.saveSet.Repos());
    // With no answer the line still shows, its values empty or 0.
    const std::optional<ArenaEnterResponse> answer = co_await _deps.backend.EnterArenaAsync();
    const ArenaEnterResponse entered = answer.value_or(ArenaEnterResponse{});
    GameLogger::Log(Tag,
                    "[Arena Cheat] Enter -> bracket={0}, newlySeated={1}, decayedBy={2}, standings={3}, "
                    "candidates={4}, promote/demote {5}/{6}, scoreStart={7}",
                    entered.bracket, entered.newly_seated, entered.decayed_by, entered.standings.size(),
                    entered.candidates.size(), entered.promote_count, entered.demote_count, entered.scoring.start);
}

Task<> ArenaDebugOptions::BackendStandings() {
    // A logged 0 can mean an empty list or no answer; the line doesn't tell them apart.
    const auto standings = co_await _deps.backend.GetArenaStandingsAsync();
    GameLogger::Log(Tag, "[Arena Cheat] Standings -> rows={0}, candidates={1}, refreshes={2}",
                    standings ? standings->standings.size() : 0, standings ? standings->candidates.size() : 0,
                    standings ? standings->refreshes : 0);
}

Task<> ArenaDebugOptions::BackendRefresh() {
    // Asks the server straight away, with no check of the cost or of the refreshes used before the
    // call.
    const auto standings = co_await _deps.backend.RefreshArenaChallengesAsync();
    GameLogger::Log(Tag, "[Arena Cheat] Refresh -> candidates={0}, refreshes={1}",
                    standings ? standings->candidates.size() : 0, standings ? standings->refreshes : 0);
}

// Takes a whole attack to the server without playing a match: the standings give a rival, the
// start gives a run id, and the completion reports the wanted outcome under that id.
Task<> ArenaDebugOptions::AttackFirstCandidate(bool win) {
    const auto standings = co_await _deps.backend.GetArenaStandingsAsync();
    if (!standings || standings->candidates.empty())
        co_return GameLogger::LogWarning(
            Tag, "[Arena Cheat] No candidates — enter first / wait for bot fill (~3 min on dev)");
    const ArenaCandidateRow rival = standings->candidates.front();
    const auto run = co_await _deps.backend.StartArenaAttackAsync(rival.owner_id, std::string(AppVersion()));
    // Without a run there is no id to complete, so the attack ends here.
    if (!run) co_return GameLogger::LogWarning(Tag, "[Arena Cheat] attack_start failed (see rejection log above)");
    const ArenaAttackCompleteResult result = co_await _deps.backend.CompleteArenaAttackAsync(run->run_id, win);
    // The response can be absent; the log line then shows an empty outcome and zeros.
    const auto& answer = result.response;
    GameLogger::Log(Tag, "[Arena Cheat] Attack {0} vs {1} -> outcome={2}, delta={3}, score={4}, rank={5}",
                    win ? "WIN" : "LOSS", rival.name, answer ? answer->outcome : "", answer ? answer->score_delta : 0,
                    answer ? answer->my_score : 0, answer ? answer->my_rank : 0);
}

} // namespace vg
