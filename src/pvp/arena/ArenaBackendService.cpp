/*
 * Turns the arena's questions into named procedures on the game server, and the replies into
 * records. Plain calls go through Call and the two attack calls through CallSealed; both wait for
 * a connection first, then time the call and leave the reading of the reply to ReadAnswer. A
 * failure on the way becomes a log line and an empty result. Completing an attack also uses the
 * server's reason code, to tell a spent run from one worth another try. The free functions at the
 * end turn a started run into a match record without calling the server.
 */
#include "pvp/arena/ArenaBackendService.h"

#include "backend/server/IGameServer.h"
#include "backend/server/RushArenaEnvelope.h"
#include "backend/session/GameServerService.h"
#include "base/log/GameLogger.h"
#include "base/records/Records.h"
#include "base/text/StringUtils.h"
#include "base/time/IDeviceClock.h"
#include "pvp/setup/Pvp_MatchLoader.h"

#include <algorithm>
#include <unordered_map>

namespace vg {
namespace {

constexpr std::string_view Tag = "PVP_ARENA";

/// A call's start on the real-time clock, which tells how long it took.
struct CallStart {
    // A late reply's callback keeps a copy of this struct, so the clock behind the reference must
    // live until that reply.
    const IDeviceClock& clock;
    // Read as the struct is made, through the member above, so `clock` has to stay declared first.
    double seconds = clock.MonotonicSeconds();
};

/// Milliseconds since `start`, whole.
long long MillisecondsSince(const CallStart& start) {
    // The fraction is cut off, not rounded: 1.2348 seconds give 1234.
    return static_cast<long long>((start.clock.MonotonicSeconds() - start.seconds) * 1000);
}

// Sorts a reply into refused, unanswered, unreadable or good. Each of the first three logs its own
// warning and gives none, so callers needn't log again.
template <class T>
std::optional<T> ReadAnswer(const std::string& procedure, const ServerReply& reply, const CallStart& start) {
    if (reply.outcome == ServerReply::Outcome::Refused) {
        GameLogger::LogWarning(Tag, "[ArenaBackend] ✗ {0} REJECTED after {1} ms (http {2}, grpc {3}): {4}", procedure,
                               MillisecondsSince(start), reply.httpStatus, reply.code, reply.text);
        return std::nullopt;
    }
    if (!reply.Answered()) {
        GameLogger::LogWarning(Tag, "[ArenaBackend] ✗ {0} FAILED after {1} ms ({2}): {3}", procedure,
                               MillisecondsSince(start), "no answer", reply.text);
        return std::nullopt;
    }
    // A malformed answer makes the parser throw. Caught here, it counts as one more failed call
    // and doesn't reach the coroutine that waits.
    try {
        return FromJsonText<T>(reply.text, procedure);
    } catch (const std::exception& error) {
        GameLogger::LogWarning(Tag, "[ArenaBackend] ✗ {0} FAILED after {1} ms ({2}): {3}", procedure,
                               MillisecondsSince(start), "unreadable answer", error.what());
        return std::nullopt;
    }
}

/// Whether the server's refusal says that the call's envelope was missing or didn't open, in whatever case.
bool RefusesTheEnvelope(std::string_view message) {
    const std::string lower = StringUtils::ToLower(message);
    return lower.find("invalid envelope") != std::string::npos || lower.find("envelope required") != std::string::npos;
}

} // namespace

const std::string& ArenaBackendService::UserId() const { return _deps.server.UserId(); }

template <class T> Task<std::optional<T>> ArenaBackendService::Call(std::string procedure, std::string payload) {
    if (!co_await _deps.server.EnsureConnectedAsync()) {
        GameLogger::LogWarning(Tag, "[ArenaBackend] ✗ {0} — no session (offline / not logged in)", procedure);
        co_return std::nullopt;
    }
    // Started after the connection is up, so the logged time covers the call alone.
    const CallStart start{_deps.clock};
    const ServerReply reply = co_await _deps.server.CallAsync(procedure, std::move(payload));
    co_return ReadAnswer<T>(procedure, reply, start);
}

// Gives the pair of answer and refusal code. The code is set only for a refusal that is about the
// request itself; trouble with the session, the envelope or the answer gives -1, so that a caller
// can't take it for a verdict.
template <class T>
Task<std::pair<std::optional<T>, int>> ArenaBackendService::CallSealed(std::string procedure, std::string innerJson,
                                                                       std::function<void(T)> late) {
    using enum ServerReply::Outcome;
    if (!co_await _deps.server.EnsureConnectedAsync()) {
        GameLogger::LogWarning(Tag, "[ArenaBackend] ✗ {0} — no session (offline / not logged in)", procedure);
        co_return std::pair{std::nullopt, -1};
    }
    const CallStart start{_deps.clock};
    GameServerService::LateReply lateReply;
    // A late reply is read as a timely one is, and only a readable answer reaches `late`. The
    // captured `start` is a copy, so the logged time still counts from the original call.
    if (late)
        lateReply = [procedure, start, late = std::move(late)](const ServerReply& reply) {
            if (auto answer = ReadAnswer<T>(procedure, reply, start)) late(std::move(*answer));
        };
    const ServerReply reply = co_await _deps.server.CallSealedAsync(procedure, procedure, std::move(innerJson),
                                                                    _deps.keys.ActivePvpArena(), std::move(lateReply));
    // A refusal of the envelope is no verdict on the run: its reason code says nothing of it.
    const bool envelopeRefused = reply.outcome == BrokenEnvelope && reply.code != 0;
    // A refused envelope can arrive under either outcome, so the text decides. This must come
    // before the plain refusal below, which hands out the server's code: with FailedPrecondition,
    // CompleteArenaAttackAsync would take a run for spent although the server never looked at it.
    if ((reply.outcome == Refused || envelopeRefused) && RefusesTheEnvelope(reply.text)) {
        // The line gives the server's own words, without the reason that the session put before them.
        std::string_view message = reply.text;
        const std::string reason = RushArenaEnvelope::Refused(procedure, "").what();
        // The prefix is built by the same function that words such errors, and is removed only if
        // the text really starts with it.
        if (envelopeRefused && message.starts_with(reason)) message.remove_prefix(reason.size());
        GameLogger::LogError(Tag, "[ArenaBackend] ✗ {0} ENVELOPE REJECTED after {1} ms (http {2}, grpc {3}): {4}",
                             procedure, MillisecondsSince(start), reply.httpStatus, reply.code, message);
        co_return std::pair{std::nullopt, -1};
    }
    // What is left of this outcome is an envelope that failed for another reason than the server's
    // refusal of it.
    if (reply.outcome == BrokenEnvelope) {
        GameLogger::LogError(Tag, "[ArenaBackend] ✗ {0} envelope version mismatch — update required: {1}", procedure,
                             reply.text);
        co_return std::pair{std::nullopt, -1};
    }
    if (reply.outcome == Refused) {
        GameLogger::LogWarning(Tag, "[ArenaBackend] ✗ {0} REJECTED after {1} ms (http {2}, grpc {3}): {4}", procedure,
                               MillisecondsSince(start), reply.httpStatus, reply.code, reply.text);
        co_return std::pair{std::nullopt, reply.code};
    }
    // Refusals are dealt with by now, so this reads a good answer, or logs a missing or unreadable
    // one.
    co_return std::pair{ReadAnswer<T>(procedure, reply, start), -1};
}

Task<std::optional<ArenaStateResponse>> ArenaBackendService::GetArenaStateAsync() {
    return Call<ArenaStateResponse>("arena_state", "{}");
}

Task<std::optional<ArenaEnterResponse>> ArenaBackendService::EnterArenaAsync() {
    return Call<ArenaEnterResponse>("arena_enter", "{}");
}

Task<std::optional<ArenaStandingsResponse>> ArenaBackendService::GetArenaStandingsAsync() {
    return Call<ArenaStandingsResponse>("arena_standings", "{}");
}

Task<std::optional<ArenaStandingsResponse>> ArenaBackendService::RefreshArenaChallengesAsync() {
    return Call<ArenaStandingsResponse>("arena_challenge_refresh", "{}");
}

Task<std::optional<ArenaAttackStartResponse>>
ArenaBackendService::StartArenaAttackAsync(std::string defenderOwnerId, std::string simVersion, LateRun late) {
    auto [answer, status] = co_await CallSealed<ArenaAttackStartResponse>(
        "arena_attack_start", ToJsonText(ArenaAttackStartRequestDto{std::move(defenderOwnerId), std::move(simVersion)}),
        std::move(late));
    co_return std::move(answer);
}

Task<ArenaAttackCompleteResult> ArenaBackendService::CompleteArenaAttackAsync(std::string runId, bool win) {
    auto [answer, status] = co_await CallSealed<ArenaAttackCompleteResponse>(
        "arena_attack_complete", ToJsonText(ArenaAttackCompleteRequestDto{std::move(runId), win ? "win" : "loss"}));
    // Only these two codes from the server end a run. A lost connection, a refused envelope or an
    // unreadable answer comes with -1 and leaves the run pending.
    const bool spent =
        !answer && (status == GameServerError::NotFound || status == GameServerError::FailedPrecondition);
    co_return ArenaAttackCompleteResult{std::move(answer), spent};
}

Task<std::optional<ArenaHistoryResponse>> ArenaBackendService::GetArenaHistoryAsync() {
    return Call<ArenaHistoryResponse>("arena_history", "{}");
}

Task<std::optional<ArenaProfileDetailResponse>> ArenaBackendService::GetArenaProfileDetailAsync(std::string userId) {
    return Call<ArenaProfileDetailResponse>("arena_profile_detail",
                                            ToJsonText(ArenaProfileDetailRequestDto{std::move(userId)}));
}

std::string ArenaBackendService::FightHistoryPayload(std::int64_t weekTs) {
    return weekTs == 0 ? "{}" : ToJsonText(ArenaFightHistoryRequestDto{weekTs});
}

Task<std::optional<ArenaFightHistoryResponse>> ArenaBackendService::GetArenaFightHistoryAsync(std::int64_t weekTs) {
    return Call<ArenaFightHistoryResponse>("arena_fight_history", FightHistoryPayload(weekTs));
}

PvpSideDto ToMatchSide(const PvpSnapshotSideDto& snapshot, std::span<const std::string> lineup) {
    PvpSideDto side;
    side.rosterHeroes.reserve(snapshot.heroes.size());
    // Each id stands for the first hero of the roster that has it, found in one pass however long the two lists are.
    std::unordered_map<std::string_view, std::size_t> places;
    for (const PvpSnapshotHeroDto& hero : snapshot.heroes) {
        // The place is noted before the hero is added, so it is the index the hero is about to
        // get. For an id that comes twice try_emplace keeps the first place. The keys point into
        // the snapshot, which outlives the map.
        places.try_emplace(hero.id, side.rosterHeroes.size());
        side.rosterHeroes.push_back({hero.id, hero.level, hero.star, {}});
    }
    for (const std::string& id : lineup) {
        // The limit counts heroes taken, not ids read: empty and unknown ids use up no place. With
        // a, b and c owned, the lineup "c", "", "x", "a" fields c and then a.
        if (std::ssize(side.heroes) == Pvp_MatchLoader::MaxHeroesPerSide) break;
        if (const auto place = places.find(id); !id.empty() && place != places.end())
            side.heroes.push_back(side.rosterHeroes[place->second]);
    }
    // Keeps a side from standing empty while its player owns any hero. With an empty roster it
    // does stay empty.
    if (side.heroes.empty() && !side.rosterHeroes.empty()) {
        const auto selected = std::ranges::find(side.rosterHeroes, snapshot.selectedHeroId, &PvpHeroDto::id);
        side.heroes.push_back(selected != side.rosterHeroes.end() ? *selected : side.rosterHeroes.front());
    }
    side.loadout = snapshot.loadout;
    return side;
}

PvpMatchDto ToMatch(const ArenaAttackStartResponse& run) {
    PvpMatchDto match;
    // Going through unsigned types keeps the low 32 bits whatever the seed's size or sign:
    // 4294967301, which is 2^32 + 5, gives 5, and 4294967295 gives -1.
    match.seed = static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(run.seed)));
    match.playerSide = ToMatchSide(run.attacker.side, run.attacker.lineup);
    match.opponentSide = ToMatchSide(run.defender.side, run.defender.lineup);
    return match;
}

} // namespace vg
