/*
 * Keeps the race in step with the server and manages the player's entries to it. RefreshState
 * fetches the windows, notes the local clock, grants the day's tickets, lists both boards and sets
 * the times at which Tick starts the next requests. Times left come from the server's time plus
 * the real time since that fetch. StartRun uploads the player's record and gets a run id, which a
 * submission uses up before the boards are listed again for the result. A debug scenario takes
 * over what is shown, while the live state stays beside it.
 */
#include "liveops/race/RushArenaService.h"

#include "backend/cloud/CloudSyncService.h"
#include "backend/server/RushArenaEnvelope.h"
#include "backend/session/GameServerService.h"
#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/records/Records.h"
#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "base/tasks/When.h"
#include "base/time/IDeviceClock.h"
#include "config/remote/RemoteConfig.h"
#include "core/messages/GameModeMessages.h"
#include "core/messages/TimeMessages.h"
#include "data/events/RushArenaDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "data/player/SyncMetadataRepo.h"
#include "liveops/race/RushArenaAnalytics.h"
#include "meta/services/profile/ProfileService.h"
#include "platform/ads/IAdmonService.h"
#include "platform/analytics/IAnalyticsService.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vg {
namespace {

constexpr std::string_view Tag = "RUSH_ARENA";

/// The answer of a call of the race; none when it got none or couldn't be read.
template <class T> std::optional<T> Taken(RaceAnswer<T> read) {
    // A timeout comes with the same outcome as other failed calls, so its text is what tells it
    // apart here.
    if (read.reply.outcome == ServerReply::Outcome::Failed && read.reply.text == GameServerService::TimedOut)
        GameLogger::LogWarning(Tag, "[RushArenaService] Backend read timed out after {0} ms",
                               static_cast<int>(GameServerService::CallSeconds * 1000));
    if (!read.answer && read.reply.Answered())
        GameLogger::LogWarning(Tag, "[RushArenaService] Backend read failed: {0}", read.reply.text);
    return std::move(read.answer);
}

// None both when the time isn't known and once the end is reached, so a value given is above zero.
// With now at 5000 and the end at 8000 it is 3 seconds; at 8000 there is none.
std::optional<TimeSpan> Until(std::optional<std::int64_t> now, std::int64_t endMs) {
    if (!now || endMs <= *now) return std::nullopt;
    return TimeSpan::FromMilliseconds(endMs - *now);
}

} // namespace

RushArenaService::RushArenaService(Deps deps) : _deps(deps) {
    // Handed over as functions, so that the ids can be read when they are asked for: at this point
    // no state has been fetched, and a later fetch may bring other instances. Both hold `this`, so
    // they must not be called after the service is gone.
    _deps.funnel.SetBoardInstanceIdProviders([this] { return EventInstanceId(); },
                                             [this] { return DailyInstanceId(); });
}

void RushArenaService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig& remote) {
    // A pointer into the config, not a copy: the config has to stay alive as long as the service
    // uses it. Until this has run the pointer is null, which BuildState, UnlockLevel and
    // GetEntryGemCost each check.
    _config = &remote.rushArenaConfig;
}

void RushArenaService::OnBootstrapLoginCompleted(const std::string& userId) {
    // Each player's delays are their own: a stream that every install began alike would send them all back at once.
    std::uint64_t seed = 0xcbf29ce484222325ULL;
    // The 64-bit FNV-1a hash of the id, so one player gets the same seed at each login. The cast
    // to unsigned matters for bytes above 127, which would otherwise be sign-extended and flip the
    // upper bits of the hash.
    for (const char c : userId) seed = (seed ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    _jitter = Random(seed, 7);
    _submits = _deps.router.Subscribe<SubmitRushArenaScoreCommand>(this, &RushArenaService::OnSubmitScore);
    // The server's day was read at the game's earlier time.
    _timeMoved = _deps.router.Subscribe<GameTimeMovedEvent>([this] { RefreshStateAsync(); });
    GameLogger::Log(Tag, "[RushArenaService] Subscribed to score submissions");
    // Opens the gate for Tick, which does nothing before a login. The first fetch has to be
    // started by hand, as Tick acts on a time that is set and none is set until a fetch has ended.
    _isReady = true;
    RefreshStateAsync();
}

double RushArenaService::RealSeconds() const { return _deps.clock.MonotonicSeconds(); }

// Rebuilds the shown state on each call, so that countdowns and the level lock keep up between
// fetches. Then it starts one request at most: a due state fetch goes before a due listing,
// because it lists the boards itself, and while a state fetch runs nothing is started.
void RushArenaService::Tick() {
    if (!_isReady) return;
    _state = &BuildState();
    if (_isFetching) return;
    const double now = RealSeconds();
    if (_nextFetchAt && now >= *_nextFetchAt) {
        // Cleared before the fetch starts, so that the same due time can't set off a second one;
        // RefreshState sets the next time when it ends.
        _nextFetchAt.reset();
        RefreshStateAsync();
    } else if (_nextBoardsAt && now >= *_nextBoardsAt) {
        // The loop waits its minute again while the race is not active, and counts the next from the end of a listing.
        if (!IsActive()) {
            _nextBoardsAt = now + LeaderboardRefreshIntervalSeconds;
            return;
        }
        _nextBoardsAt.reset();
        _deps.tasks.Spawn(RefreshBoardsInLoop(_boardLoop));
    }
}

// Without a config the level is the largest int, so the race reads as locked instead of open to
// everyone.
int RushArenaService::UnlockLevel() const { return _config ? _config->unlockLevel : std::numeric_limits<int>::max(); }

// A forced debug card comes before every real check. After it the order decides what the player is
// told: switched off, then locked by level, then not available, and last active or waiting. Each
// state is a member filled in place and returned by reference, so the address kept in _state stays
// good while its content changes with each build.
RushArenaStateBase& RushArenaService::BuildState() {
    if (_debugCard) {
        switch (*_debugCard) {
        case RushArenaCardDebugState::FeatureDisabled: return _featureDisabledState;
        case RushArenaCardDebugState::NotAvailable: return _notAvailableState;
        case RushArenaCardDebugState::Locked: return _lockedState.Set(UnlockLevel());
        case RushArenaCardDebugState::Inactive:
        case RushArenaCardDebugState::InactiveGrace: return BuildInactiveState();
        case RushArenaCardDebugState::Active:
        case RushArenaCardDebugState::ActiveGrace: return BuildActiveState();
        }
    }
    if (!_config || !_config->isFeatureActive) return _featureDisabledState;
    if (_deps.player.GetData().level < UnlockLevel()) return _lockedState.Set(UnlockLevel());
    // A board is missing where its window is: the race can't be shown, whether it runs now or waits for its start.
    if (!_currentState || !_dailyBoard || !_eventBoard) return _notAvailableState;
    return _currentState->active ? static_cast<RushArenaStateBase&>(BuildActiveState()) : BuildInactiveState();
}

// The state takes a flag and a length for each window in place of an optional: a window that has
// ended or isn't known gives false and a zero length.
RushArenaActiveState& RushArenaService::BuildActiveState() {
    const std::optional<TimeSpan> daily = TryGetRemainingDailyTime();
    const std::optional<TimeSpan> event = TryGetRemainingEventTime();
    return _activeState.Set(daily.has_value(), daily.value_or(TimeSpan{}), event.has_value(),
                            event.value_or(TimeSpan{}), SharedBoard(LeaderboardType::Daily),
                            SharedBoard(LeaderboardType::Event));
}

RushArenaInactiveState& RushArenaService::BuildInactiveState() {
    const std::optional<TimeSpan> start = TryGetTimeUntilEventStart();
    return _inactiveState.Set(start.has_value(), start.value_or(TimeSpan{}));
}

bool RushArenaService::HasNotification() const { return IsActive() && (HasTickets() || HasBuyNotification()); }

// The server's time at the last fetch plus the real time since then, so a change to the device's
// calendar clock doesn't move the race's windows. A fetch 2.5 seconds ago that said 100000 gives
// 102500 now. None until a first state has arrived.
std::optional<std::int64_t> RushArenaService::TryGetServerNowMs() const {
    if (!_currentState) return std::nullopt;
    // The elapsed real time in single precision, cut toward zero to whole milliseconds.
    return _currentState->server_time_ms +
           static_cast<std::int64_t>(static_cast<float>(RealSeconds() - _stateFetchedAt) * 1000.f);
}

std::optional<TimeSpan> RushArenaService::TryGetRemainingDailyTime() const {
    const RushArenaState* state = ShownState();
    if (!state || !state->daily_window) return std::nullopt;
    return Until(ShownNowMs(), state->daily_window->end_at_ms);
}

std::optional<TimeSpan> RushArenaService::TryGetRemainingEventTime() const {
    const RushArenaState* state = ShownState();
    if (!state || !state->event_window) return std::nullopt;
    return Until(ShownNowMs(), state->event_window->end_at_ms);
}

std::optional<TimeSpan> RushArenaService::TryGetTimeUntilEventStart() const {
    const RushArenaState* state = ShownState();
    if (!state || !state->event_window) return std::nullopt;
    return Until(ShownNowMs(), state->event_window->start_at_ms);
}

// While a debug card is forced only the debug state answers, even for a card that has none, such
// as the locked one. The times then read as unknown and don't fall back to the live state's.
const RushArenaState* RushArenaService::ShownState() const {
    const std::optional<RushArenaState>& state = _debugCard ? _debugState : _currentState;
    return state ? &*state : nullptr;
}

std::optional<std::int64_t> RushArenaService::ShownNowMs() const {
    if (!_debugCard) return TryGetServerNowMs();
    if (!_debugState) return std::nullopt;
    return _debugState->server_time_ms + static_cast<std::int64_t>((RealSeconds() - _debugStateAt) * 1000);
}

Future<std::optional<RushArenaState>> RushArenaService::RefreshStateAsync() {
    return _deps.tasks.Spawn(RefreshState());
}

Task<std::optional<RushArenaState>> RushArenaService::RefreshState() {
    // A caller that comes during a fetch gets the state as it stands, without waiting for the new
    // one. Two fetches side by side could end in either order, and the older answer might then
    // overwrite the newer.
    if (_isFetching) co_return _currentState;
    // Stays raised until the boards have been listed too, so that Tick starts no listing of its
    // own beside this one.
    _isFetching = true;
    std::optional<RushArenaState> fetched = Taken(co_await _deps.server.GetRushArenaStateAsync());
    if (!fetched) {
        _isFetching = false;
        // A failure keeps the last state, its clock and its boards, and only sets the time of the
        // next try; before a first success the state returned is empty.
        _nextFetchAt = RealSeconds() + FailedFetchRetryDelaySeconds;
        GameLogger::LogWarning(Tag, "[RushArenaService] State fetch failed — retrying in {0}s",
                               FailedFetchRetryDelaySeconds);
        co_return _currentState;
    }
    _currentState = std::move(fetched);
    // Noted as soon as the answer is in and before the boards are awaited. TryGetServerNowMs
    // counts from this moment, so the seconds spent on listing would be missing from its time if
    // this were set later.
    _stateFetchedAt = RealSeconds();
    // Done ahead of the listings, so that a slow board doesn't hold back the day's tickets.
    SyncTicketsToDailyInstance();
    co_await RefreshLeaderboards();
    _state = &BuildState();
    ScheduleNextFetch();
    // The boards' loop starts again, and only while the race is active.
    ++_boardLoop;
    _nextBoardsAt = IsActive() ? std::optional(RealSeconds() + LeaderboardRefreshIntervalSeconds) : std::nullopt;
    _isFetching = false;
    GameLogger::Log(Tag, "[RushArenaService] State received: {0}", ToJsonText(*_currentState));
    co_return _currentState;
}

void RushArenaService::ScheduleNextFetch() {
    _nextFetchAt.reset();
    const auto now = TryGetServerNowMs();
    // A known time implies a state, since TryGetServerNowMs gives none without one; that is why
    // _currentState can be read here without a check. A race without a daily window gets no timed
    // fetch.
    if (!now || !_currentState->daily_window) return;
    const RushArenaDailyWindow& day = *_currentState->daily_window;
    // The next edge of the day's window. With a window from 1000 to 5000, a time of 400 picks 1000
    // and 3000 picks 5000, while 5000 or later picks 0, which sets no fetch.
    const std::int64_t next = *now < day.start_at_ms ? day.start_at_ms : *now < day.end_at_ms ? day.end_at_ms : 0;
    if (next == 0) return;
    // Up to ten seconds more, in whole milliseconds, so that the players' refetches after a window spread out.
    const auto jitterMs = static_cast<std::int64_t>(_jitter.Range(0.f, MaxRefetchDelaySeconds) * 1000.f);
    // Converts from the server's clock to the local one: with 4000 ms to the edge and 2500 ms of
    // jitter the fetch is due in 6.5 seconds. The jitter is only added, never taken off, so that
    // the fetch doesn't fall before the edge, while the old window still holds.
    _nextFetchAt = RealSeconds() + static_cast<double>(next - *now + jitterMs) / 1000;
}

Future<> RushArenaService::RefreshLeaderboardsAsync() { return _deps.tasks.Spawn(RefreshLeaderboards()); }

Task<> RushArenaService::RefreshBoardsInLoop(int loop) {
    co_await RefreshLeaderboards();
    if (loop == _boardLoop) _nextBoardsAt = RealSeconds() + LeaderboardRefreshIntervalSeconds;
}

// Lists the boards of both windows and settles each by itself: without a window the board is
// cleared, and a failed listing leaves the board already held under the same id. The ids are
// copied at the start because a state fetch may replace _currentState while the listings are
// awaited.
Task<> RushArenaService::RefreshLeaderboards() {
    if (!_currentState) co_return;
    const std::optional<std::string> dailyId =
        _currentState->daily_window ? std::optional(_currentState->daily_window->id) : std::nullopt;
    const std::optional<std::string> eventId =
        _currentState->event_window ? std::optional(_currentState->event_window->id) : std::nullopt;
    // Both listings are spawned before either is awaited, so the wait is about that of the slower
    // one and not the sum of the two.
    Future<std::optional<RushArenaRecordList>> daily =
        dailyId ? _deps.tasks.Spawn(ListBoard(*dailyId)) : Future<std::optional<RushArenaRecordList>>();
    Future<std::optional<RushArenaRecordList>> event =
        eventId ? _deps.tasks.Spawn(ListBoard(*eventId)) : Future<std::optional<RushArenaRecordList>>();
    // A listing that fails keeps the board that was there: it doesn't become a board of the player alone.
    const auto settle = [this](std::shared_ptr<const RushArenaRecordList>& board,
                               std::optional<RushArenaRecordList> listed, const std::optional<std::string>& id) {
        if (!id) return board.reset();
        // The id is compared so that, when the window has moved on to another board, the rows of
        // the earlier one aren't shown as its standings.
        if (!listed && board && board->leaderboard_id == *id) return;
        // With nothing to keep, a failed listing becomes an empty board, on which the step below
        // places the player at rank 1 with a score of 0.
        RushArenaRecordList settled = listed ? std::move(*listed) : RushArenaRecordList{*id, {}, {}};
        if (settled.owner_record.owner_id.empty()) {
            // A board of no rows yet: the player stands below it, under the name that the header shows.
            RushArenaRecord own{static_cast<int>(settled.records.size()) + 1, _deps.server.UserId(),
                                _deps.profile.GetDisplayName(), 0, _deps.profile.GetAvatarKey()};
            settled.records.push_back(own);
            settled.owner_record = own;
        }
        // A new object for each refresh, not a change to the old one: whoever still shares the
        // earlier board goes on reading it unchanged.
        board = std::make_shared<const RushArenaRecordList>(std::move(settled));
    };
    std::optional<RushArenaRecordList> dailyListed = dailyId ? co_await daily : std::nullopt;
    // Set before the result is moved away, and for the daily board alone. CacheRunResult needs it
    // to tell a fresh listing from a board that was kept or made up after a failure.
    _isDailyListed = dailyListed.has_value();
    settle(_dailyBoard, std::move(dailyListed), dailyId);
    settle(_eventBoard, eventId ? co_await event : std::nullopt, eventId);
}

// Takes the id by value, as the coroutine runs on after its caller's argument may be gone. A board
// that comes back has the player on it: one who isn't among 50 listed rows is added as number 51
// with a score of 0.
Task<std::optional<RushArenaRecordList>> RushArenaService::ListBoard(std::string id) {
    std::optional<RushArenaListRecordsResult> listed = Taken(co_await _deps.server.ListRushArenaRecordsAsync(id));
    if (!listed) co_return std::nullopt;
    RushArenaRecordList board{
        listed->leaderboard_id.empty() ? id : listed->leaderboard_id, std::move(listed->records), {}};
    const std::string userId = _deps.server.UserId();
    auto own = std::ranges::find(board.records, userId, &RushArenaRecord::owner_id);
    // An empty user id could match a row that has no owner, so it counts as not found whatever the
    // search gave.
    if (userId.empty() || own == board.records.end()) {
        board.records.push_back(
            {static_cast<int>(board.records.size()) + 1, userId, _deps.profile.GetDisplayName(), 0, {}});
        // Adding a row may move the whole vector in memory, which makes the iterator found above
        // invalid, so it is taken again.
        own = board.records.end() - 1;
    }
    // The picture is the one chosen on this device, which the server may not have heard of yet; the name, the place
    // and the score are the server's.
    own->avatar_key = _deps.profile.GetAvatarKey();
    // Copied after the picture is set; the owner's record is a copy of its own and would otherwise
    // keep the server's picture.
    board.owner_record = *own;
    co_return board;
}

std::vector<RushArenaLeaderboardViewItemData> RushArenaService::BoardRows(const RushArenaRecordList* board) const {
    // The forced scenario's boards have their rivals already.
    if (!board) return {};
    std::vector<RushArenaLeaderboardViewItemData> rows = RowsOf(*board);
    if (!_debugCard) MergeFakeOpponents(rows);
    return rows;
}

std::vector<RushArenaLeaderboardViewItemData> RushArenaService::RowsOf(const RushArenaRecordList& board) const {
    std::vector<RushArenaLeaderboardViewItemData> rows;
    // The player's own row reads as the header does, in this language and with a new name at once, whatever name the
    // server's rows still hold.
    for (const RushArenaRecord& record : board.records) {
        // Compared with the board's own owner, not with the signed-in user, so that the player's
        // row is also found on the debug boards, where it goes by "debug_me".
        const bool own = record.owner_id == board.owner_record.owner_id;
        rows.push_back({record.rank, own, false, own ? _deps.profile.GetDisplayName() : record.username, record.score,
                        record.avatar_key, record.owner_id});
    }
    return rows;
}

void RushArenaService::MergeFakeOpponents(std::vector<RushArenaLeaderboardViewItemData>& rows) const {
    if (_fakeOpponents <= 0) return;
    for (int index = 0; index < _fakeOpponents; ++index) {
        RushArenaRecord fake = CreateFakeOpponent(index, _fakeOpponents);
        rows.push_back({0, false, false, std::move(fake.username), fake.score, {}, std::move(fake.owner_id)});
    }
    // Stable, so that rows of equal score keep their order: the real ones stay ahead of the
    // made-up ones, which were added behind them.
    std::ranges::stable_sort(rows, std::greater{}, &RushArenaLeaderboardViewItemData::score);
    // The server's ranks no longer fit once rivals are mixed in, so all are counted anew from 1.
    // With equal scores the ranks still differ, each row having its own.
    for (std::size_t index = 0; index < rows.size(); ++index) rows[index].rank = static_cast<int>(index) + 1;
}

// Scores fall in equal steps from 1070: of 20 rivals, index 0 gets 1070, index 10 gets 535 and
// index 19 gets 53.5, rounded to 54. With a great many rivals the last would round to 0 and are
// raised to 1. Once the names are used up they start over with a number behind them, the first
// repeat being 2.
RushArenaRecord RushArenaService::CreateFakeOpponent(int index, int count) {
    std::string name(DebugFakeOpponentNames[static_cast<std::size_t>(index) % DebugFakeOpponentNames.size()]);
    if (index >= static_cast<int>(DebugFakeOpponentNames.size()))
        name += fmt::format(" {}", index / static_cast<int>(DebugFakeOpponentNames.size()) + 1);
    // In single precision, rounded to the even one of two nearest.
    const float share = static_cast<float>(count - index) * 1070.f / static_cast<float>(count);
    const int score = std::max(1, static_cast<int>(std::nearbyint(share)));
    return {0, fmt::format("debug_fake_{}", index), std::move(name), score, {}};
}

RushArenaState RushArenaService::MockState(bool active, std::int64_t nowMs, std::int64_t dailyEndMs,
                                           std::int64_t eventStartMs, std::int64_t eventEndMs) {
    constexpr std::int64_t Hour = 3'600'000;
    RushArenaState state{.active = active, .config_key = "debug", .server_time_ms = nowMs, .version = "debug"};
    // The day began an hour ago in every scenario, so a caller chooses only where it ends.
    state.daily_window = RushArenaDailyWindow{.end_at_ms = dailyEndMs,
                                              .id = "debug_daily_v1",
                                              .instance_id = "debug_daily_inst",
                                              .slot = 0,
                                              .start_at_ms = nowMs - Hour};
    state.event_window = RushArenaEventWindow{.end_at_ms = eventEndMs,
                                              .id = "debug_event_v1",
                                              .instance_id = "debug_event_inst",
                                              .start_at_ms = eventStartMs};
    return state;
}

// The rivals come in order of falling score, so one pass is enough to slot the player in. Counting
// from 0, rivals 15 and 16 score 268 and 214, which puts the player's 250 at place 17 of 21.
RushArenaRecordList RushArenaService::MockBoard(std::string id) const {
    constexpr int OwnScore = 250;
    constexpr int Rivals = 20;
    const RushArenaRecord own{0, "debug_me", _deps.profile.GetDisplayName(), OwnScore, _deps.profile.GetAvatarKey()};
    RushArenaRecordList board{std::move(id), {}, {}};
    bool placed = false;
    for (int index = 0; index < Rivals; ++index) {
        RushArenaRecord rival = CreateFakeOpponent(index, Rivals);
        // Above the first rival who doesn't score more.
        if (!placed && rival.score <= OwnScore) {
            board.records.push_back(own);
            placed = true;
        }
        board.records.push_back(std::move(rival));
    }
    if (!placed) board.records.push_back(own);
    for (std::size_t index = 0; index < board.records.size(); ++index) {
        board.records[index].rank = static_cast<int>(index) + 1;
        // Copied only once the row has its rank, since it was made with rank 0.
        if (board.records[index].owner_id == own.owner_id) board.owner_record = board.records[index];
    }
    return board;
}

Future<std::optional<RushArenaRecordList>> RushArenaService::ListRecordsAsync(std::string leaderboardId) {
    return _deps.tasks.Spawn(ListBoard(std::move(leaderboardId)));
}

void RushArenaService::DebugApply(RushArenaCardDebugState state) {
    using enum RushArenaCardDebugState;
    // Lets Tick rebuild the forced card even before a login.
    _isReady = true;
    _debugCard = state;
    // What an earlier scenario left is cleared first, because the cards without a countdown set no
    // state or boards that would replace it.
    _debugState.reset();
    _debugDailyBoard.reset();
    _debugEventBoard.reset();
    const std::int64_t now = _deps.clock.UtcNow().ToUnixMilliseconds();
    // Read together with the calendar time above: the made-up state takes that as its server time,
    // and ShownNowMs adds the real seconds since this moment.
    _debugStateAt = RealSeconds();
    constexpr std::int64_t Hour = 3'600'000;
    constexpr std::int64_t Soon = 10'000;
    // The grace scenarios stand just past the edge that the others are about to reach.
    const std::int64_t edge = state == InactiveGrace || state == ActiveGrace ? now - Soon : now + Soon;
    if (state == Inactive || state == InactiveGrace) {
        // Here the edge is the event's start. Ten seconds ahead, the card counts down to it; ten
        // seconds past, Until gives nothing and the card has no time to show.
        _debugState = MockState(false, now, now + Hour, edge, now + Hour);
    } else if (state == Active || state == ActiveGrace) {
        // Here the edge ends both windows at once. The boards are made for the active cards alone,
        // as BuildInactiveState reads none.
        _debugState = MockState(true, now, edge, now - Hour, edge);
        _debugDailyBoard = std::make_shared<const RushArenaRecordList>(MockBoard("debug_daily_v1"));
        _debugEventBoard = std::make_shared<const RushArenaRecordList>(MockBoard("debug_event_v1"));
    }
    // Built at once and not left to the next Tick, so that whoever reads the state right after
    // this call already finds the forced one.
    _state = &BuildState();
    GameLogger::Log(Tag, "[RushArenaService] Debug scenario applied: {0}", EnumName(state));
}

// The live state was kept while the scenario was on, so it can be shown again at once; the fetch
// then brings it up to date.
void RushArenaService::DebugClear() {
    _debugCard.reset();
    _debugState.reset();
    _debugDailyBoard.reset();
    _debugEventBoard.reset();
    _state = &BuildState();
    RefreshStateAsync();
    GameLogger::Log(Tag, "[RushArenaService] Debug scenario cleared (resumed live state)");
}

void RushArenaService::DebugSetFakeOpponents(int count) {
    // A negative count reads as none. The rivals aren't stored on a live board: MergeFakeOpponents
    // adds them whenever its rows are built, so the new count holds from the next build on.
    _fakeOpponents = std::max(0, count);
    GameLogger::Log(Tag, "[RushArenaService] Fake opponents: {0}", _fakeOpponents);
    RefreshLeaderboardsAsync();
}

void RushArenaService::SyncTicketsToDailyInstance() {
    if (!_currentState || !_currentState->daily_window) return;
    const RushArenaDailyWindow& day = *_currentState->daily_window;
    const std::string& instance = day.instance_id;
    // Tickets are granted once for each daily instance. The state is fetched many times a day, and
    // without the stored id each fetch would give back the tickets already spent.
    if (instance.empty() || instance == _deps.data.GetLastDailyInstanceId()) return;
    // A race that began before the stored one comes only when the game's clock has let go of a time that it held: where
    // that race gave its tickets before, its counts stand as they are, and the next day brings new ones; else it gives
    // them now.
    if (day.start_at_ms < _deps.data.GetLastDailyStartMs() && _deps.data.HasPaid(day.start_at_ms)) {
        _deps.data.KeepCountsForDay(instance, day.start_at_ms);
        GameLogger::Log(Tag, "[RushArenaService] Daily instance '{0}' began before the last one: counts kept",
                        instance);
        return;
    }
    _deps.data.SetTickets(TicketsPerDay, instance, day.start_at_ms, day.end_at_ms);
    GameLogger::Log(Tag, "[RushArenaService] New daily instance '{0}', granted {1} ticket(s)", instance, TicketsPerDay);
}

int RushArenaService::GetTicketCount() const { return _deps.data.GetTickets(); }

bool RushArenaService::TrySpendTicket(std::string_view source) {
    if (!HasTickets()) return false;
    _deps.data.SpendTicket();
    _deps.analytics.LogSpendEvent("rush_arena_ticket", source, 1);
    GameLogger::Log(Tag, "[RushArenaService] Ticket spent. Remaining: {0}", GetTicketCount());
    return true;
}

bool RushArenaService::HasRewardedAd() const { return _deps.data.GetRewardedAdsWatched() < AdTicketsPerDay; }

void RushArenaService::GrantAdTicket() {
    _deps.data.IncrementRewardedAdsWatched();
    _deps.data.AddTicket();
    _deps.analytics.LogEarnEvent("rush_arena_ticket", "rewarded_ad", 1);
    GameLogger::Log(Tag, "[RushArenaService] Rewarded ad watched, granted 1 ticket ({0}/{1} today)",
                    _deps.data.GetRewardedAdsWatched(), AdTicketsPerDay);
}

Future<bool> RushArenaService::WatchAdForTicket() { return _deps.tasks.Spawn(WatchAd()); }

Task<bool> RushArenaService::WatchAd() {
    if (_isWatchingAd || !HasRewardedAd()) co_return false;
    // The flag is lowered again on every way out, also when the advert wasn't watched to its end;
    // until then a second tap gets false and no second advert starts.
    const Guard watching = Guard::Raise(_isWatchingAd);
    // Once the advert has been watched its ticket is the player's, whatever changed while it played.
    if (!co_await _deps.ads.ShowRewardedAsync("rush_arena")) co_return false;
    GrantAdTicket();
    co_return true;
}

// The list gives the price of the day's first bought entry, of the second and so on, and its last
// price holds from there on. With costs of 10, 20 and 50, the first entry costs 10 and the third
// and later ones 50. Without a config or prices it is 0.
int RushArenaService::GetEntryGemCost() const {
    if (!_config || _config->challengeGemCosts.empty()) return 0;
    const auto& costs = _config->challengeGemCosts;
    return costs[std::min<std::size_t>(static_cast<std::size_t>(_deps.data.GetPaidEntriesToday()), costs.size() - 1)];
}

bool RushArenaService::TryPurchaseEntry(std::string_view source) {
    const int price = GetEntryGemCost();
    // A price of 0 stands for no offer, not for a free entry.
    if (price <= 0) return false;
    // The gems go first, and the entry is counted only if they could be taken. The raised count is
    // what moves GetEntryGemCost on to the next price.
    if (!_deps.inventory.RemoveGems(price)) {
        GameLogger::Log(Tag, "[RushArenaService] Insufficient gems for entry. Required: {0}", price);
        return false;
    }
    _deps.data.IncrementPaidEntries();
    _deps.analytics.LogSpendEvent("gem", source, price);
    GameLogger::Log(Tag, "[RushArenaService] Bought entry for {0} gems. Paid today: {1}", price,
                    _deps.data.GetPaidEntriesToday());
    return true;
}

bool RushArenaService::HasBuyNotification() const { return !_deps.data.GetNotificationSeen(); }

void RushArenaService::OnNotificationSeen() {
    // While a ticket is left the notice is about the ticket, so looking at it doesn't use up the
    // one about buying, which is still to come when the tickets are gone.
    if (!HasTickets()) _deps.data.MarkNotificationSeen();
}

Future<bool> RushArenaService::StartRunAsync() { return _deps.tasks.Spawn(StartRun()); }

Task<bool> RushArenaService::StartRun() {
    // What the last run left is dropped before anything here can fail, so that a start that comes
    // to nothing shows no older result and RetrySubmitScoreAsync finds nothing waiting.
    _rankResultReady = _submitFailed = false;
    _lastRunBoardRows.clear();
    _preRunOwnerRow.reset();
    // As the board after the run will show it, with any made-up rivals among its rows.
    if (_dailyBoard) {
        auto rows = RowsOf(*_dailyBoard);
        MergeFakeOpponents(rows);
        const auto own = std::ranges::find_if(rows, &RushArenaLeaderboardViewItemData::isLocal);
        if (own != rows.end()) _preRunOwnerRow = *own;
    }
    GameLogger::Log(Tag, "[RushArenaService] Pre-match daily row: #{0} / {1} pts",
                    _preRunOwnerRow ? _preRunOwnerRow->rank : -1, _preRunOwnerRow ? _preRunOwnerRow->score : -1);
    // The server opens a run only where the cloud save shows an entry for it: the day's tickets, the advert's, the
    // paid entries and the gems that pay for the next go up first.
    const std::optional<bool> uploaded = co_await WithTimeout(
        _deps.tasks, _deps.cloud.SyncToCloudAsync({&_deps.data, &_deps.inventory, &_deps.metadata}),
        UploadTimeoutSeconds);
    // A timeout gives no value and a failed upload gives false; both end here, before the server
    // is asked for a run.
    if (!uploaded.value_or(false)) {
        GameLogger::LogWarning(Tag, "[RushArenaService] The race's record didn't reach the cloud: no run started");
        co_return false;
    }
    RaceAnswer<RushArenaStartRunResult> started = co_await _deps.server.StartRunAsync(_deps.keys.Active());
    // An envelope that broke has been told of where it broke; the server was neither away nor idle.
    if (started.reply.outcome == ServerReply::Outcome::BrokenEnvelope) {
        _activeRunId.clear();
        co_return false;
    }
    const std::optional<RushArenaStartRunResult> run = Taken(std::move(started));
    // A call that gave no answer leaves the id empty as well, in place of any from an earlier run,
    // so that a score can't be sent under that one.
    _activeRunId = run ? run->run_id : std::string();
    if (_activeRunId.empty()) {
        GameLogger::LogWarning(Tag, "[RushArenaService] start_run returned no run_id (offline / inactive)");
        co_return false;
    }
    GameLogger::Log(Tag, "[RushArenaService] Run started — run_id cached");
    co_return true;
}

void RushArenaService::OnSubmitScore(const SubmitRushArenaScoreCommand& command) {
    // Nobody waits for the result of a command: a score that was taken is told by ScoreSubmitted,
    // and one without a verdict stays stored for a retry.
    SubmitScoreAsync(command.score, command.gameId);
}

Future<std::optional<RushArenaSubmitResult>> RushArenaService::SubmitScoreAsync(int score, std::string gameId) {
    return _deps.tasks.Spawn(SubmitScore(score, std::move(gameId)));
}

// A run id is good for one verdict. When the call fails without one, the id goes back and the
// score and game id are stored for RetrySubmitScoreAsync. An acceptance, a refusal or a broken
// envelope uses the id up for good.
Task<std::optional<RushArenaSubmitResult>> RushArenaService::SubmitScore(int score, std::string gameId) {
    using enum ServerReply::Outcome;
    if (_activeRunId.empty()) {
        GameLogger::LogWarning(
            Tag, "[RushArenaService] Submit skipped — no active run (start_run not called or already consumed)");
        co_return std::nullopt;
    }
    // Taken out before the call is awaited, so that a second submission in the meantime finds no
    // run and is skipped.
    const std::string runId = std::exchange(_activeRunId, {});
    _deps.funnel.LogSubmitScore(gameId, score);
    RaceAnswer<RushArenaSubmitResult> submitted =
        co_await _deps.server.SubmitRushArenaScoreAsync(score, runId, _deps.keys.Active());
    const ServerReply& reply = submitted.reply;
    if (reply.outcome == Failed) {
        _activeRunId = runId;
        _failedSubmitScore = score;
        _failedSubmitGameId = gameId;
        _submitFailed = true;
        GameLogger::Log(Tag, "[RushArenaService] Score submit got no server verdict ({0}) — retry available",
                        reply.text);
        co_return std::nullopt;
    }
    // Final, as a refusal is, but the server refused nothing: the envelope's failure has been told of already.
    if (reply.outcome == BrokenEnvelope) co_return std::nullopt;
    const std::optional<RushArenaSubmitResult> result = Taken(std::move(submitted));
    // An answer that says it didn't take the score is a refusal like any other.
    if (!result || !result->submitted) {
        GameLogger::LogWarning(Tag, "[RushArenaService] Score submit rejected by server — not retryable");
        co_return std::nullopt;
    }
    // Awaited before the result is returned, so that a caller who has it finds the run's rows and
    // the ready flag already settled.
    co_await CacheRunResult();
    co_return result;
}

Task<> RushArenaService::CacheRunResult() {
    co_await RefreshLeaderboards();
    // Only a board that was listed anew shows the run's place.
    if (_isDailyListed && _dailyBoard) {
        _lastRunBoardRows = RowsOf(*_dailyBoard);
        MergeFakeOpponents(_lastRunBoardRows);
        _rankResultReady = true;
    }
    // Sent whether or not the board could be listed, since the score was taken either way;
    // _rankResultReady tells whether there are rows to show.
    ScoreSubmitted.Emit();
}

// True means that nothing is left to send again, not that the score was taken: a refusal ends the
// retries too. The flag is lowered first, and SubmitScore raises it again if there is still no
// verdict, so its value afterwards is the answer.
Task<bool> RushArenaService::RetrySubmitScoreAsync() {
    if (!_submitFailed) co_return true;
    _submitFailed = false;
    co_await SubmitScore(_failedSubmitScore, _failedSubmitGameId);
    co_return !_submitFailed;
}

} // namespace vg
