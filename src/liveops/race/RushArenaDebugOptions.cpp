/*
 * Builds the developer menu's entries for the score race and runs the server calls behind its
 * buttons. The value options hold a score, a board id, a card state and a rival count, which the
 * actions read from the fields when they run. Submitting, listing and forcing a card go through
 * the race service, while the state query goes straight to the server. Results are written to the
 * log only.
 */
#include "liveops/race/RushArenaDebugOptions.h"

#include "base/log/GameLogger.h"
#include "base/text/StringUtils.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "RUSH_ARENA";
constexpr char Race[] = "Rush Arena";

} // namespace

std::vector<DebugOption> RushArenaDebugOptions::DebugOptions() {
    // Binds a member coroutine to this object as a callable without arguments, which is the form
    // the buttons take. It captures `this`, so the options must not be used after this object is
    // gone.
    const auto task = [this](Task<> (RushArenaDebugOptions::*step)()) {
        return [this, step] { return (this->*step)(); };
    };
    return {
        IntegerOption(Race, "RushArenaScoreToSubmit", _scoreToSubmit),
        TextOption(Race, "RushArenaBoardId", _boardId),
        ChoiceOption(Race, "RushArenaCardState", _cardState),
        IntegerOption(Race, "RushArenaFakeOpponentCount", _fakeOpponents),
        ButtonOption(Race, "GetRushArenaState", task(&RushArenaDebugOptions::LogState)),
        ButtonOption(Race, "SubmitRushArenaScore", task(&RushArenaDebugOptions::SubmitScore)),
        ButtonOption(Race, "ListRushArenaRecords", task(&RushArenaDebugOptions::ListRecords)),
        ActionOption(Race, "ForceRushArenaCardState", ([this] {
                         // Reads the chosen state when pressed, so one entry serves every card
                         // state. The override is lifted by the clear action below.
                         _deps.race.DebugApply(_cardState);
                         GameLogger::Log(Tag, "[RushArena Cheat] Forced card state: {0}", EnumName(_cardState));
                     })),
        ActionOption(Race, "ClearRushArenaCardStateOverride", ([this] {
                         _deps.race.DebugClear();
                         GameLogger::Log(Tag, "[RushArena Cheat] Cleared card state override (resumed live state)");
                     })),
        ActionOption(Race, "ApplyRushArenaFakeOpponents",
                     ([this] { _deps.race.DebugSetFakeOpponents(_fakeOpponents); })),
    };
}

Task<> RushArenaDebugOptions::LogState() {
    GameLogger::Log(Tag, "[RushArena Cheat] Requesting rush_arena_get_state...");
    // The answer is taken out into a local, since the response around it is gone after this
    // statement. An empty answer ends the task with a warning.
    const std::optional<RushArenaState> state = (co_await _deps.server.GetRushArenaStateAsync()).answer;
    if (!state) co_return GameLogger::LogWarning(Tag, "[RushArena Cheat] No state returned (offline or RPC failed)");
    GameLogger::Log(Tag,
                    "[RushArena Cheat] active: {0}, config: {1}, version: {2}, server_time_ms: {3}, daily_ids: [{4}]",
                    state->active, state->config_key, state->version, state->server_time_ms,
                    StringUtils::Join(state->daily_ids, ", "));
    // Either window can be absent from a valid state, so each is logged only when present. With
    // neither, the summary line above is the whole output.
    if (const auto& daily = state->daily_window)
        GameLogger::Log(Tag, "[RushArena Cheat] daily_window — id: {0}, slot: {1}, instance: {2}, {3} -> {4}",
                        daily->id, daily->slot, daily->instance_id, daily->start_at_ms, daily->end_at_ms);
    if (const auto& event = state->event_window)
        GameLogger::Log(Tag, "[RushArena Cheat] event_window — id: {0}, instance: {1}, {2} -> {3}", event->id,
                        event->instance_id, event->start_at_ms, event->end_at_ms);
}

Task<> RushArenaDebugOptions::SubmitScore() {
    GameLogger::Log(Tag, "[RushArena Cheat] Starting run before submit...");
    // The submit waits until the start call has finished, so the run is announced before its
    // score, in the order that real play follows. No ticket or gems are spent here, as that
    // happens in the popup's handler.
    co_await _deps.race.StartRunAsync();
    GameLogger::Log(Tag, "[RushArena Cheat] Submitting score {0}...", _scoreToSubmit);
    const std::optional<RushArenaSubmitResult> result = co_await _deps.race.SubmitScoreAsync(_scoreToSubmit, {});
    if (!result)
        co_return GameLogger::LogWarning(Tag, "[RushArena Cheat] Submit returned null (offline / inactive / failed)");
    // One submit reports on two boards, the total and the daily, each with its board id followed
    // by its instance id in brackets.
    GameLogger::Log(Tag, "[RushArena Cheat] submitted: {0}, score: {1} — total: {2} ({3}), daily: {4} ({5})",
                    result->submitted, result->score, result->total_id, result->total_instance_id, result->daily_id,
                    result->daily_instance_id);
}

Task<> RushArenaDebugOptions::ListRecords() {
    GameLogger::Log(Tag, "[RushArena Cheat] Listing records for {0}...", _boardId);
    const std::optional<RushArenaRecordList> board = co_await _deps.race.ListRecordsAsync(_boardId);
    // No list and an empty list differ: the first warns and stops, the second logs "0 records" and
    // prints no rows.
    if (!board) co_return GameLogger::LogWarning(Tag, "[RushArena Cheat] List returned null (offline / failed)");
    GameLogger::Log(Tag, "[RushArena Cheat] board {0}: {1} records", board->leaderboard_id, board->records.size());
    for (const RushArenaRecord& record : board->records)
        GameLogger::Log(Tag, "  #{0} {1} — {2} ({3})", record.rank, record.username, record.score, record.avatar_key);
}

} // namespace vg
