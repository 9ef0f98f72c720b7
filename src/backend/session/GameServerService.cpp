/*
 * Carries the game's calls to the server over one shared session, and turns time-outs, refusals
 * and network failures into results that the caller can act on. Calls go through
 * EnsureConnectedAsync, which logs in again once the session has expired; DeleteAsync only checks.
 * The race's procedures go through CallAsync, which bounds the wait and can hand over a late
 * answer. Starting a run and submitting a score wrap that in CallSealedAsync, which seals the
 * request and opens the answer. ReadRace then parses the reply's JSON, and IsOtherFailure sorts
 * out what is still to be logged.
 */
#include "backend/session/GameServerService.h"

#include "base/log/GameLogger.h"
#include "base/records/Records.h"
#include "base/tasks/When.h"
#include "core/device/UniqueIdentifierService.h"
#include "core/time/ITimestampProvider.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "CLOUD_SERVER";
// Kept in milliseconds for the log; LoginAsync divides it by 1000 and so waits 8 seconds at most.
constexpr int ServerAuthTimeoutMs = 8000;

// Reads a refused name change by its status code alone: InvalidArgument means that the name is
// taken, FailedPrecondition that the word filter turned it down, and any other code is a plain
// error. The server's message goes only to the log, so its wording can change without changing the
// result.
ChangeNameResult ExplainRefusal(const GameServerError& error, std::string_view name) {
    switch (error.code) {
    case GameServerError::InvalidArgument:
        GameLogger::LogWarning(
            Tag, "[GameServerService] UpdateAccount rejected — username '{0}' already taken (message: '{1}')", name,
            error.what());
        return ChangeNameResult::DuplicateName;
    case GameServerError::FailedPrecondition:
        GameLogger::LogWarning(
            Tag,
            "[GameServerService] UpdateAccount rejected by before-hook (profanity) — username: '{0}', message: '{1}'",
            name, error.what());
        return ChangeNameResult::ForbiddenWord;
    default:
        GameLogger::LogWarning(Tag, "[GameServerService] UpdateAccount failed (http: {0}, grpc: {1}): {2}",
                               error.httpStatus, static_cast<int>(error.code), error.what());
        return ChangeNameResult::Error;
    }
}

} // namespace

// Judged by the clock alone, in Unix seconds, without asking the server: with an expiresAt of 1000
// the session counts as good at 999 and as over at 1000. A true here is therefore no promise that
// the server can be reached.
bool GameServerService::IsConnected() const { return _deps.time.GetUtcNow().ToUnixSeconds() < _session.expiresAt; }

// Opens a session for this device's id. False means to go on offline; nothing is thrown for a
// failed or slow login, so callers need only test the result.
Task<bool> GameServerService::LoginAsync() {
    try {
        const auto session =
            co_await WithTimeout(_deps.tasks, _deps.server.AuthenticateDeviceAsync(_deps.identifiers.GetDeviceId()),
                                 ServerAuthTimeoutMs / 1000.f);
        // No value means that the time ran out. The old session is left as it was, because
        // _session is assigned only from a complete answer.
        if (!session) {
            GameLogger::LogWarning(Tag, "[GameServerService] Authentication timed out after {0}ms, proceeding offline.",
                                   ServerAuthTimeoutMs);
            co_return false;
        }
        _session = *session;
    } catch (const std::exception& error) {
        GameLogger::LogWarning(Tag, "[GameServerService] Connection failed: {0}", error.what());
        co_return false;
    }
    GameLogger::Log(Tag, "[GameServerService] Session established — UserId: {0}, Username: {1}, ExpiresAt: {2}",
                    _session.userId, _session.username, _session.expiresAt);
    _deps.analytics.SetCustomUserId("server_id", _session.userId);
    co_return true;
}

// Costs nothing while the session lasts, so methods can call it freely, even when one that has
// just called it goes on to another that does so again. After expiry it makes a single login
// attempt, which may hold the caller for the whole login time-out.
Task<bool> GameServerService::EnsureConnectedAsync() {
    if (IsConnected()) co_return true;
    GameLogger::LogWarning(Tag, "[GameServerService] Session invalid/expired, attempting reconnection...");
    const bool connected = co_await LoginAsync();
    if (connected)
        GameLogger::Log(Tag, "[GameServerService] Session reconnected successfully");
    else
        GameLogger::LogWarning(Tag, "[GameServerService] Session reconnection failed, proceeding offline");
    co_return connected;
}

Task<bool> GameServerService::SaveAsync(std::string collection, CloudObjects objects) {
    if (!co_await EnsureConnectedAsync()) {
        GameLogger::LogWarning(Tag, "[GameServerService] Cannot save — session unavailable");
        co_return false;
    }
    // Counted before the objects are moved into the call, since the log lines after it still need
    // the number.
    const std::size_t count = objects.size();
    GameLogger::Log(Tag, "[GameServerService] Saving {0} objects to {1}...", count, collection);
    try {
        co_await _deps.server.WriteObjectsAsync(_session, collection, std::move(objects));
        GameLogger::Log(Tag, "[GameServerService] Saved {0} objects to {1}", count, collection);
        co_return true;
    } catch (const std::exception& error) {
        // A 400 from the server is logged as a write that lost to newer progress in the cloud. The
        // cast gives null for an exception that is no GameServerError, such as a network failure,
        // and that takes the other branch. The caller gets false either way.
        if (const auto* refusal = dynamic_cast<const GameServerError*>(&error); refusal && refusal->httpStatus == 400)
            GameLogger::LogWarning(Tag, "[GameServerService] Write rejected - cloud has newer progress: error{0}",
                                   refusal->httpStatus);
        else
            GameLogger::LogWarning(Tag, "[GameServerService] Save failed: {0}", error.what());
        co_return false;
    }
}

// A failed read comes back as CloudRead::Failed with a reason, never as a plain empty result, so
// that a caller can tell a cloud that couldn't be read from one that holds nothing under the keys.
Task<CloudRead> GameServerService::LoadAsync(std::string collection, std::vector<std::string> keys) {
    if (!co_await EnsureConnectedAsync()) {
        GameLogger::LogWarning(Tag, "[GameServerService] Cannot load — not connected");
        co_return CloudRead::Failed("not connected");
    }
    GameLogger::Log(Tag, "[GameServerService] Loading {0} objects from {1}...", keys.size(), collection);
    try {
        CloudObjects found = co_await _deps.server.ReadObjectsAsync(_session, collection, keys);
        GameLogger::Log(Tag, "[GameServerService] Loaded {0}/{1} objects from {2}", found.size(), keys.size(),
                        collection);
        // Fewer objects than keys is still a successful read: the log shows it as, say, 3/5, and
        // the error stays empty.
        co_return CloudRead{std::move(found), {}};
    } catch (const std::exception& error) {
        GameLogger::LogWarning(Tag, "[GameServerService] Load failed: {0}", error.what());
        co_return CloudRead::Failed(error.what());
    }
}

// Unlike a save or a load, this doesn't log in again: with an expired session it returns false at
// once.
Task<bool> GameServerService::DeleteAsync(std::string collection, std::vector<std::string> keys) {
    if (!IsConnected()) {
        GameLogger::LogWarning(Tag, "[GameServerService] Cannot delete — not connected");
        co_return false;
    }
    try {
        co_await _deps.server.DeleteObjectsAsync(_session, collection, keys);
        GameLogger::Log(Tag, "[GameServerService] Deleted {0} objects from {1}", keys.size(), collection);
        co_return true;
    } catch (const std::exception& error) {
        GameLogger::LogWarning(Tag, "[GameServerService] Delete failed: {0}", error.what());
        co_return false;
    }
}

Task<ChangeNameResult> GameServerService::RequestChangeAsync(std::string newName) {
    if (!co_await EnsureConnectedAsync()) co_return ChangeNameResult::NoInternet;
    try {
        co_await _deps.server.UpdateUsernameAsync(_session, newName);
        // The session's copy of the name changes only after the server has accepted it, so a
        // refusal leaves the old name in place.
        _session.username = newName;
        co_return ChangeNameResult::Success;
    } catch (const GameServerError& error) {
        // This handler has to stand before the one for std::exception, which would otherwise take
        // the server's refusals too and report them as a missing connection.
        co_return ExplainRefusal(error, newName);
    } catch (const std::exception& error) {
        GameLogger::LogWarning(Tag, "[GameServerService] UpdateAccount network error: {0}", error.what());
        co_return ChangeNameResult::NoInternet;
    }
}

// An empty list stands for an empty inbox and for a failed fetch alike; only the log tells them
// apart. At most NotificationListLimit mails are asked for.
Task<std::vector<InboxNotification>> GameServerService::ListNotificationsAsync() {
    if (!co_await EnsureConnectedAsync()) {
        GameLogger::LogWarning(Tag, "[GameServerService] Cannot list notifications — session unavailable");
        co_return std::vector<InboxNotification>{};
    }
    try {
        auto listed = co_await WithTimeout(
            _deps.tasks, _deps.server.ListNotificationsAsync(_session, NotificationListLimit), CallSeconds);
        // Thrown to reach the handler below, so that a time-out is logged and answered like any
        // other failure.
        if (!listed) throw Error("timed out");
        GameLogger::Log(Tag, "[GameServerService] Notifications fetched — count: {0}", listed->size());
        co_return std::move(*listed);
    } catch (const std::exception& error) {
        GameLogger::LogWarning(Tag, "[GameServerService] Notification list failed: {0}", error.what());
        co_return std::vector<InboxNotification>{};
    }
}

Task<bool> GameServerService::DeleteNotificationsAsync(std::vector<std::string> ids) {
    // With nothing to delete there is no call and no login, and the answer is false, not true.
    if (ids.empty()) co_return false;
    if (!co_await EnsureConnectedAsync()) {
        GameLogger::LogWarning(Tag, "[GameServerService] Cannot delete notifications — session unavailable");
        co_return false;
    }
    const std::size_t count = ids.size();
    try {
        // The ids are moved away here, which is why their count was taken first. A false after a
        // time-out doesn't say whether the server removed the mail, only that no answer came in
        // time.
        if (!co_await WithTimeout(_deps.tasks, _deps.server.DeleteNotificationsAsync(_session, std::move(ids)),
                                  CallSeconds))
            throw Error("timed out");
        GameLogger::Log(Tag, "[GameServerService] Notifications deleted — count: {0}", count);
        co_return true;
    } catch (const std::exception& error) {
        GameLogger::LogWarning(Tag, "[GameServerService] Notification batch delete failed ({0} ids): {1}", count,
                               error.what());
        co_return false;
    }
}

namespace {

/// A call's answer as a reply: refusals and failures included. Each caller logs what went wrong in its own words.
Task<ServerReply> ReplyOf(Future<std::string> answer) {
    using enum ServerReply::Outcome;
    // The order of the handlers decides the outcome: a GameServerError is an answer from the
    // server and becomes Refused with its code and HTTP status, while anything else becomes Failed
    // without them. IsOtherFailure later relies on that status.
    try {
        co_return ServerReply{Answered, co_await answer};
    } catch (const GameServerError& refusal) {
        co_return ServerReply{Refused, refusal.what(), refusal.code, refusal.httpStatus};
    } catch (const std::exception& error) {
        co_return ServerReply{Failed, error.what()};
    }
}

/// Runs the call to its end. Its answer, or what went wrong, is read from its future, so that a call that fails after
/// it was given up on is no error of anyone's.
Task<> RunToEnd(Task<std::string> call) {
    // Swallowing the failure lets WithTimeout in CallAsync tell one thing only, whether the call
    // ended in time. How it ended is read from the future by ReplyOf.
    try {
        co_await std::move(call);
    } catch (const std::exception&) {
        // Its future holds the failure for whoever reads it.
    }
}

// Waits on for a call that CallAsync has given up, then passes its reply to the callback, be it an
// answer, a refusal or a failure. It takes its arguments by value because it runs on after
// CallAsync has returned.
Task<> HandLate(Future<std::string> answer, std::string procedure, GameServerService::LateReply late) {
    ServerReply reply = co_await ReplyOf(answer);
    GameLogger::LogWarning(Tag, "[GameServerService] {0} answered after its time-out", procedure);
    late(std::move(reply));
}

/// Opens a sealed call's answer. `callName` names the call when the server refused the envelope.
ServerReply OpenSealed(ServerReply reply, const RushArenaEnvConfig& cfg, std::string_view procedure,
                       std::string_view callName) {
    using enum ServerReply::Outcome;
    // Tested first, because a refusal of the envelope arrives as an ordinary Refused reply and
    // only its text sets it apart. It becomes BrokenEnvelope but keeps its code and HTTP status,
    // by which IsOtherFailure knows it from an envelope that broke on this side.
    if (reply.outcome == Refused && RushArenaEnvelope::IsRefusal(reply.text))
        return ServerReply{BrokenEnvelope, RushArenaEnvelope::Refused(std::string(callName), reply.text).what(),
                           reply.code, reply.httpStatus};
    // Refusals by the procedure itself and failed calls carry plain text, so there is nothing to
    // decrypt and they pass unchanged.
    if (!reply.Answered()) return reply;
    try {
        return ServerReply{Answered, RushArenaEnvelope::DecryptResponse(reply.text, cfg)};
    } catch (const RushArenaEnvelopeException& failure) {
        GameLogger::LogWarning(Tag, "[GameServerService] {0} answer refused: {1}", procedure, failure.what());
        // No HTTP status is set here: the server did answer, and it was the opening that failed.
        // IsOtherFailure takes this case as logged already.
        return ServerReply{BrokenEnvelope, failure.what()};
    } catch (const std::exception& error) {
        return ServerReply{Failed, error.what()};
    }
}

} // namespace

// Gives one reply within CallSeconds once connected. After a time-out that reply is Failed with
// the text TimedOut, and `late`, if set, gets the real one whenever it comes; an answer in time
// never reaches `late`. A caller that passes `late` must therefore be ready for a second reply to
// the same call.
Task<ServerReply> GameServerService::CallAsync(std::string procedure, std::string payload, LateReply late) {
    using enum ServerReply::Outcome;
    if (!co_await EnsureConnectedAsync()) co_return ServerReply{Failed, "not connected"};
    Task<std::string> call;
    try {
        // Making the call can throw before there is anything to wait for, so it has its own
        // handler apart from the wait.
        call = _deps.server.CallAsync(_session, procedure, std::move(payload));
    } catch (const std::exception& error) {
        co_return ServerReply{Failed, error.what()};
    }
    // The future must be taken before the call is moved into RunToEnd; afterwards it is the only
    // way left to the answer.
    const Future<std::string> answer = call.GetFuture();
    if (!co_await WithTimeout(_deps.tasks, RunToEnd(std::move(call)), CallSeconds)) {
        if (late) _deps.tasks.Spawn(HandLate(answer, procedure, std::move(late)));
        co_return ServerReply{Failed, std::string(TimedOut)};
    }
    // The call has ended by now, so this only reads its result and sorts it into an outcome.
    co_return co_await ReplyOf(answer);
}

// CallAsync with the request sealed and the reply opened, on the timely path and the late one
// alike. `procedure` is what the server is asked for, and `callName` is the name given when it
// refuses the envelope.
Task<ServerReply> GameServerService::CallSealedAsync(std::string procedure, std::string callName, std::string innerJson,
                                                     RushArenaEnvConfig cfg, LateReply late) {
    using enum ServerReply::Outcome;
    std::string sealed;
    try {
        // The envelope is built with the current time, so it is made anew for each call. A failure
        // here ends the call before anything is sent.
        sealed = RushArenaEnvelope::BuildRequest(innerJson, cfg, _deps.time.GetUtcNow());
    } catch (const std::exception& error) {
        GameLogger::LogWarning(Tag, "[GameServerService] {0} could not be sealed: {1}", procedure, error.what());
        co_return ServerReply{Failed, error.what()};
    }
    // An unset callback has to stay unset: wrapped, it would look set to CallAsync, which would
    // then wait for a late answer that nobody takes. The wrapper holds its own copies of the
    // settings and names, since it may run after this coroutine has ended.
    if (late)
        late = [late = std::move(late), cfg, procedure, callName](ServerReply reply) {
            late(OpenSealed(std::move(reply), cfg, procedure, callName));
        };
    co_return OpenSealed(co_await CallAsync(procedure, std::move(sealed), std::move(late)), cfg, procedure, callName);
}

namespace {

/// Reads an answered call's JSON. An answer that can't be read keeps its reply answered, with the reason as its text.
template <class T> RaceAnswer<T> ReadRace(ServerReply reply, std::string_view procedure) {
    // Starts without a value and keeps the reply beside it, so that a caller who finds no value
    // can still see the outcome, the code and the text.
    RaceAnswer<T> read{std::nullopt, std::move(reply)};
    if (!read.reply.Answered()) return read;
    try {
        read.answer = FromJsonText<T>(read.reply.text, procedure);
    } catch (const std::exception& error) {
        // The outcome stays Answered while the value is missing. IsOtherFailure returns true for
        // that pair, so the parse error in the text is logged by the caller.
        read.reply.text = error.what();
    }
    return read;
}

/// Logs a refusal of a sealed call of the race, the server's refusal of its envelope too, and says whether the call
/// failed in some other way, which the caller logs. An answer whose envelope broke here has been logged where it broke.
bool IsOtherFailure(const ServerReply& reply, std::string_view callName) {
    using enum ServerReply::Outcome;
    // A refused envelope keeps the refusal's statuses, and reads as its reason with the server's message after it.
    const bool envelopeRefused = reply.outcome == BrokenEnvelope && reply.httpStatus != 0;
    if (reply.outcome == Refused || envelopeRefused) {
        std::string_view message = reply.text;
        // Built with an empty message, this gives just the reason that OpenSealed put before the
        // server's words. Cutting it off leaves the server's own message for the log, as with an
        // ordinary refusal.
        const std::string reason = RushArenaEnvelope::Refused(callName, "").what();
        if (envelopeRefused && message.starts_with(reason)) message.remove_prefix(reason.size());
        GameLogger::LogWarning(Tag, "[GameServerService] Rush Arena {0} rejected (http: {1}, grpc: {2}): {3}", callName,
                               reply.httpStatus, reply.code, message);
    }
    // True for a call that failed or timed out and for an answer that couldn't be read. Refusals
    // were logged above and a locally broken envelope in OpenSealed, so a true for them would log
    // them twice.
    return reply.outcome != Refused && reply.outcome != BrokenEnvelope;
}

} // namespace

Task<RaceAnswer<RushArenaState>> GameServerService::GetRushArenaStateAsync() {
    // CallAsync checks the connection as well; checking here first gives the log a line that names
    // what couldn't be done. The race's other methods do the same.
    if (!co_await EnsureConnectedAsync()) {
        GameLogger::LogWarning(Tag, "[GameServerService] Cannot fetch Rush Arena state — session unavailable");
        co_return RaceAnswer<RushArenaState>{std::nullopt, {ServerReply::Outcome::Failed, "not connected"}};
    }
    // The state is asked for and answered in plain JSON, without an envelope, which is why no
    // settings are needed and a failure is logged here whatever its kind.
    auto read = ReadRace<RushArenaState>(co_await CallAsync(RpcRushArenaGetState, "{}"), RpcRushArenaGetState);
    if (read.answer)
        GameLogger::Log(Tag, "[GameServerService] Rush Arena state fetched — active: {0}, config: {1}",
                        read.answer->active, read.answer->config_key);
    else
        GameLogger::LogWarning(Tag, "[GameServerService] Rush Arena state fetch failed: {0}", read.reply.text);
    co_return read;
}

Task<RaceAnswer<RushArenaStartRunResult>> GameServerService::StartRunAsync(RushArenaEnvConfig cfg) {
    if (!co_await EnsureConnectedAsync()) {
        GameLogger::LogWarning(Tag, "[GameServerService] Cannot start Rush Arena run — session unavailable");
        co_return RaceAnswer<RushArenaStartRunResult>{std::nullopt, {ServerReply::Outcome::Failed, "not connected"}};
    }
    // The request is an empty JSON string.
    auto read = ReadRace<RushArenaStartRunResult>(
        co_await CallSealedAsync(RpcRushArenaStartRun, "start_run", "\"\"", std::move(cfg)), RpcRushArenaStartRun);
    if (read.answer)
        GameLogger::Log(Tag, "[GameServerService] Rush Arena run started — run_id: {0}, expires_at_ms: {1}",
                        read.answer->run_id, read.answer->expires_at_ms);
    else if (IsOtherFailure(read.reply, "start_run"))
        GameLogger::LogWarning(Tag, "[GameServerService] Rush Arena start_run failed: {0}", read.reply.text);
    co_return read;
}

Task<RaceAnswer<RushArenaSubmitResult>> GameServerService::SubmitRushArenaScoreAsync(int score, std::string runId,
                                                                                     RushArenaEnvConfig cfg) {
    if (!co_await EnsureConnectedAsync()) {
        GameLogger::LogWarning(Tag, "[GameServerService] Cannot submit Rush Arena score — session unavailable");
        co_return RaceAnswer<RushArenaSubmitResult>{
            std::nullopt, {ServerReply::Outcome::Failed, "Rush Arena submit: no server session"}};
    }
    // The score and the run's id travel together inside the envelope, so the server can match the
    // score to the run that StartRunAsync was given.
    auto read = ReadRace<RushArenaSubmitResult>(
        co_await CallSealedAsync(RpcRushArenaSubmitScore, "submit_score",
                                 ToJsonText(RushArenaSubmitRequestDto{score, std::move(runId)}), std::move(cfg)),
        RpcRushArenaSubmitScore);
    if (read.answer)
        GameLogger::Log(Tag, "[GameServerService] Rush Arena score submitted — score: {0}, total: {1}, daily: {2}",
                        read.answer->score, read.answer->total_id, read.answer->daily_id);
    else if (IsOtherFailure(read.reply, "submit_score"))
        GameLogger::LogWarning(Tag, "[GameServerService] Rush Arena score submit unreachable: {0}", read.reply.text);
    co_return read;
}

Task<RaceAnswer<RushArenaListRecordsResult>> GameServerService::ListRushArenaRecordsAsync(std::string leaderboardId) {
    if (!co_await EnsureConnectedAsync()) {
        GameLogger::LogWarning(Tag, "[GameServerService] Cannot list Rush Arena records — session unavailable");
        co_return RaceAnswer<RushArenaListRecordsResult>{std::nullopt, {ServerReply::Outcome::Failed, "not connected"}};
    }
    // Plain like the state call. The board's id is moved into the request, so the success line
    // takes the id from the answer.
    auto read = ReadRace<RushArenaListRecordsResult>(
        co_await CallAsync(RpcRushArenaListRecords, ToJsonText(RushArenaListRequestDto{std::move(leaderboardId)})),
        RpcRushArenaListRecords);
    if (read.answer)
        GameLogger::Log(Tag, "[GameServerService] Rush Arena records fetched — board: {0}, count: {1}",
                        read.answer->leaderboard_id, read.answer->records.size());
    else
        GameLogger::LogWarning(Tag, "[GameServerService] Rush Arena records fetch failed: {0}", read.reply.text);
    co_return read;
}

} // namespace vg
