/*
 * Plays the game's server on the device itself, with accounts, saved objects, mail and keys kept
 * in JSON files under the data folder's "server" directory. Each public call first awaits Travel,
 * which stands in for the network and may fail the call; except at login, AccountOf then turns the
 * session into its account, so a login has to come first. Calls that change accounts alter the
 * list in memory and then write it whole through Store. The two arena servers register their
 * procedures here at construction, CallAsync runs them by name, and they reach accounts, saves and
 * mail through callbacks into this class.
 */
#include "backend/server/LocalGameServer.h"

#include "backend/server/PvpArenaServer.h"
#include "backend/server/RushArenaServer.h"
#include "backend/server/ServerFile.h"
#include "base/files/DataFolder.h"
#include "base/files/KeyValueSettings.h"
#include "base/log/GameLogger.h"
#include "base/records/Records.h"
#include "base/tasks/Scheduler.h"
#include "base/text/Cipher.h"
#include "base/text/GuidSource.h"
#include "config/remote/RemoteConfig.h"
#include "core/time/GameTimeClock.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace vg {

// One player as written to accounts.json. Login finds it by deviceHash, every later lookup by
// userId.
struct ServerAccount {
    /// The device id is the whole login, so only its hash is kept.
    std::string deviceHash;
    std::string userId;
    std::string username;
    // Collection name to key to JSON text. The arenas' lookups read the "saves" collection.
    std::map<std::string, CloudObjects> collections;
};
BOOST_DESCRIBE_STRUCT(ServerAccount, (), (deviceHash, userId, username, collections))

struct StoredKeys {
    // Each key is hex text. An empty or malformed one fails IsKey and is replaced at the next
    // start.
    std::string rushArenaEnc;
    std::string rushArenaSig;
    std::string pvpArenaEnc;
    std::string pvpArenaSig;
};
BOOST_DESCRIBE_STRUCT(StoredKeys, (), (rushArenaEnc, rushArenaSig, pvpArenaEnc, pvpArenaSig))

namespace {

// Counted from the login; calls made later don't extend it.
constexpr std::int64_t SessionSeconds = 3600;
constexpr float SlowSeconds = 20;
// Written in lower case, since they are searched for in a lowered name.
constexpr std::string_view ForbiddenWords[] = {"admin", "moderator", "fuck", "shit", "bitch", "nazi"};

std::string Lowered(std::string text) {
    // Taken as unsigned char because tolower is undefined for negative values, which a plain char
    // may give for letters outside ASCII.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

std::string NewKey() { return Cipher::HexEncode(Cipher::SecureRandom(32)); }

// 32 random bytes make 64 hex digits, so any other length can't have come from NewKey.
bool IsKey(std::string_view hex) {
    return hex.size() == 64 && std::ranges::all_of(hex, [](char digit) { return std::isxdigit(digit) != 0; });
}

// The session count that a save carries, or none when the objects hold no "sync_metadata", as on a
// first save or a write of other keys.
std::optional<int> SessionCountIn(const CloudObjects& objects) {
    const auto metadata = objects.find("sync_metadata");
    if (metadata == objects.end()) return std::nullopt;
    return Json::Parse(metadata->second, "sync_metadata").At("sessionCount").AsInt();
}

} // namespace

// The rush arena is built before the accounts are read, which works because its callbacks look
// them up only when called. The other arena waits until the keys are prepared, and procedures are
// registered last, once both exist.
LocalGameServer::LocalGameServer(Deps deps)
    : _deps(deps),
      _file(deps.folder.PathOf("server/accounts.json")),
      _mailbox(deps.folder.PathOf("server/mail.json"), deps.clock, _ids),
      _rushArena(std::make_unique<RushArenaServer>(
          RushArenaServer::Deps{
              deps.clock, _ids, _mailbox, [this](const std::string& userId) { return UsernameOf(userId); },
              deps.remote.rushArenaConfig,
              [this](const std::string& userId) {
                  const auto powers = PowersOf(userId);
                  // A save that gives no powers counts as 0.
                  return powers ? powers->combat : 0;
              },
              [this](std::string_view userId, std::string_view key) { return SavedObject(userId, key); }},
          deps.folder.PathOf("server/rush_arena.json"))) {
    if (ReadServerList(_file, _accounts)) Store();
    PrepareKeys();
    _arena = std::make_unique<PvpArenaServer>(
        PvpArenaServer::Deps{deps.folder, deps.clock, deps.guids, deps.referee, deps.remote.pvpArenaConfig},
        PvpArenaServer::Accounts{
            .savedObject = [this](std::string_view userId, std::string_view key) { return SavedObject(userId, key); },
            .username = [this](std::string_view userId) { return UsernameOf(std::string(userId)); },
            .lineupPower =
                [this](std::string_view userId) {
                    const auto powers = PowersOf(userId);
                    return powers ? powers->lineup : 0;
                },
            .sendMail =
                [this](std::string_view userId, int code, std::string content) {
                    _mailbox.Send(std::string(userId), "arena_ranking", std::move(content), code);
                }});
    _arena->AddProceduresTo(*this);
    _rushArena->Serve(*this);
}

std::string LocalGameServer::UsernameOf(const std::string& userId) const {
    const auto account = std::ranges::find(_accounts, userId, &ServerAccount::userId);
    return account == _accounts.end() ? std::string() : account->username;
}

// Empty when the account, its "saves" collection or the key is missing, so callers needn't tell
// the three apart.
std::string LocalGameServer::SavedObject(std::string_view userId, std::string_view key) const {
    const auto account = std::ranges::find(_accounts, userId, &ServerAccount::userId);
    if (account == _accounts.end()) return {};
    const auto saves = account->collections.find("saves");
    if (saves == account->collections.end()) return {};
    const auto object = saves->second.find(std::string(key));
    return object == saves->second.end() ? std::string() : object->second;
}

// Without a referee there are no powers, which the arenas' callbacks turn into 0. The first
// referee is the one asked.
std::optional<IArenaReferee::Powers> LocalGameServer::PowersOf(std::string_view userId) {
    // Made of the save's records, never taken from what was uploaded beside them.
    if (_deps.referees.empty()) return std::nullopt;
    return (*_deps.referees.begin())->PowersOf([&](std::string_view key) { return SavedObject(userId, key); });
}

// Keeps every stored key that is still well formed and makes only the others anew: with three good
// keys and one of 63 digits, that one is replaced and all four are written back. A first start
// finds none and makes four.
void LocalGameServer::PrepareKeys() {
    SafeFile file(_deps.folder.PathOf("server/keys.json"));
    StoredKeys keys;
    RunLogged("CLOUD_SERVER",
              [&] { file.Read([&](std::string_view text) { keys = FromJsonText<StoredKeys>(text, file.Path()); }); });
    bool made = false;
    for (std::string* key : {&keys.rushArenaEnc, &keys.rushArenaSig, &keys.pvpArenaEnc, &keys.pvpArenaSig})
        if (!IsKey(*key)) {
            *key = NewKey();
            made = true;
        }
    if (made) {
        // Held as text until a write succeeds, so that WriteNewKeys can try again on later calls.
        _unwrittenKeys = ToJsonText(keys);
        WriteNewKeys();
    }
    _keys = {{1, keys.rushArenaEnc, keys.rushArenaSig}, {1, keys.pvpArenaEnc, keys.pvpArenaSig}};
    // The game's side seals and opens with the keys found in the settings, so they must match the
    // server's. Values that already agree aren't set again.
    const std::pair<std::string_view, const std::string&> handed[] = {
        {RushArenaInjectedKeys::EncKeyHex, keys.rushArenaEnc},
        {RushArenaInjectedKeys::SigKeyHex, keys.rushArenaSig},
        {RushArenaInjectedKeys::PvpArenaEncKeyHex, keys.pvpArenaEnc},
        {RushArenaInjectedKeys::PvpArenaSigKeyHex, keys.pvpArenaSig}};
    for (const auto& [name, value] : handed)
        if (_deps.settings.GetString(name) != value) _deps.settings.SetString(name, value);
}

// A start on a full disk plays on with the keys that it made, as the game does with every save that can't be written.
void LocalGameServer::WriteNewKeys() {
    if (_unwrittenKeys.empty()) return;
    try {
        std::filesystem::create_directory(_deps.folder.PathOf("server"));
        SafeFile(_deps.folder.PathOf("server/keys.json")).Write(_unwrittenKeys);
        // Reached only when the write didn't throw; a failure leaves the text in place for the
        // next try.
        _unwrittenKeys.clear();
        if (std::exchange(_keysUnsaved, false))
            GameLogger::Log("CLOUD_SERVER", "[LocalGameServer] The server's keys are saved now");
    } catch (const std::exception& error) {
        // Told once; every call tries again.
        if (!std::exchange(_keysUnsaved, true))
            GameLogger::LogError("CLOUD_SERVER",
                                 "[LocalGameServer] Failed to save data of the server's keys, which every call tries "
                                 "again: {0}",
                                 error.what());
    }
}

// Defaulted here, where the included headers define both arena servers, since a unique_ptr needs
// the complete type to delete it.
LocalGameServer::~LocalGameServer() = default;

// The way to the server, awaited by every call before it touches an account. Offline throws a
// plain Error, meaning no answer, while Failing throws a GameServerError, meaning a refusal. Slow
// only delays the call, which then goes on as usual.
Task<> LocalGameServer::Travel() {
    using enum Trouble::Kind;
    // Trouble begins once afterCalls has run down: with 2, two calls pass untroubled and the third
    // meets it. It is read before the wait, so a change made meanwhile affects later calls only.
    const Trouble::Kind weather = _trouble.afterCalls > 0 ? None : _trouble.kind;
    _trouble.afterCalls = std::max(_trouble.afterCalls - 1, 0);
    WriteNewKeys();
    co_await (weather == Slow ? _deps.scheduler.DelayUnscaled(SlowSeconds) : _deps.scheduler.NextFrame());
    if (weather == Offline) throw Error("The server can't be reached");
    if (weather == Failing) throw GameServerError(500, GameServerError::Internal, "Internal error");
    // Ended rush arenas are settled before the call proper, so its answer already shows the
    // outcome. Without a trusted time it can't be known what has ended.
    if (_deps.clock.IsTrusted()) _rushArena->SettleEnded();
}

// Throws 401 for an unknown or lapsed token. Callers ask after Travel, so the session is judged at
// arrival and no reference into the accounts is held across the wait.
ServerAccount& LocalGameServer::AccountOf(const ServerSession& session) {
    const auto issued = std::ranges::find(_sessions, session.token, &ServerSession::token);
    // A session issued at 1000 expires at 4600: it holds at 4599 and is refused at 4600.
    if (issued == _sessions.end() || issued->expiresAt <= _deps.clock.UtcNow().ToUnixSeconds()) {
        if (issued != _sessions.end()) _takenEnvelopes.erase(issued->token);
        throw GameServerError(401, GameServerError::Unauthenticated, "The session is not valid");
    }
    return *std::ranges::find(_accounts, issued->userId, &ServerAccount::userId);
}

void LocalGameServer::Store() {
    std::filesystem::create_directory(_deps.folder.PathOf("server"));
    _file.Write(ToJsonText(_accounts));
}

Task<ServerSession> LocalGameServer::AuthenticateDeviceAsync(std::string deviceId) {
    co_await Travel();
    const std::string deviceHash = ShortHash(deviceId);
    // The same device gets its account back; an unknown one is given a new account, stored before
    // the session is handed out.
    if (std::ranges::find(_accounts, deviceHash, &ServerAccount::deviceHash) == _accounts.end()) {
        const std::string userId = _deps.guids.NewGuid();
        // The id's first four hex digits give at most 65535, which fits the five places: "00ff"
        // becomes Hero00255.
        _accounts.push_back(
            {deviceHash, userId, fmt::format("Hero{:05}", std::stoi(userId.substr(0, 4), nullptr, 16))});
        Store();
    }
    const ServerAccount& account = *std::ranges::find(_accounts, deviceHash, &ServerAccount::deviceHash);
    // Sessions aren't part of what Store writes, so a restart asks for a new login. The username
    // is the one at login; a later rename doesn't reach sessions already issued.
    co_return _sessions.emplace_back(ServerSession{_ids.NewGuid(), account.userId, account.username,
                                                   _deps.clock.UtcNow().ToUnixSeconds() + SessionSeconds});
}

Task<> LocalGameServer::UpdateUsernameAsync(ServerSession session, std::string username) {
    co_await Travel();
    ServerAccount& account = AccountOf(session);
    const std::string lowered = Lowered(username);
    // Matches anywhere in the name, so "Badminton" is refused for its "admin".
    for (const std::string_view word : ForbiddenWords)
        if (lowered.find(word) != lowered.npos)
            throw GameServerError(400, GameServerError::FailedPrecondition, "The name contains a forbidden word");
    // The player's own account is passed over, so that changing only the case of a name, "Hero" to
    // "HERO", is allowed.
    for (const ServerAccount& other : _accounts)
        if (&other != &account && Lowered(other.username) == lowered)
            throw GameServerError(400, GameServerError::InvalidArgument, "The name is taken");
    account.username = std::move(username);
    Store();
}

Task<> LocalGameServer::WriteObjectsAsync(ServerSession session, std::string collection, CloudObjects objects) {
    co_await Travel();
    CloudObjects& stored = AccountOf(session).collections[collection];
    // An absent count compares lower than any number, so a first save passes. With 12 stored, 11
    // is refused while 12 and 13 are taken; a write without metadata skips the check. It comes
    // before any change, which keeps a refused write from leaving half its objects.
    if (const auto incoming = SessionCountIn(objects); incoming && SessionCountIn(stored) > incoming)
        throw GameServerError(400, GameServerError::InvalidArgument, "The stored save has more sessions");
    // Merged key by key: stored objects that the write doesn't name stay.
    for (auto& [key, value] : objects) stored[key] = std::move(value);
    Store();
}

Task<CloudObjects> LocalGameServer::ReadObjectsAsync(ServerSession session, std::string collection,
                                                     std::vector<std::string> keys) {
    co_await Travel();
    const CloudObjects& stored = AccountOf(session).collections[collection];
    CloudObjects found;
    for (const std::string& key : keys)
        if (const auto object = stored.find(key); object != stored.end()) found.insert(*object);
    co_return found;
}

Task<> LocalGameServer::DeleteObjectsAsync(ServerSession session, std::string collection,
                                           std::vector<std::string> keys) {
    co_await Travel();
    CloudObjects& stored = AccountOf(session).collections[collection];
    // Absent keys are passed over. Once "sync_metadata" is deleted, a write with any session count
    // is accepted.
    for (const std::string& key : keys) stored.erase(key);
    Store();
}

void LocalGameServer::AddProcedure(std::string name, Sealing sealing, Procedure procedure) {
    _procedures[std::move(name)] = {sealing, std::move(procedure)};
}

// Puts a handler before a registered procedure: its answer is returned if it gives one, otherwise
// the earlier handler runs. The procedure must have been added already, or at() throws. Of
// several, the one put in last is asked first, and the sealing stays as it was.
void LocalGameServer::AnswerFirst(const std::string& name, FirstAnswer first) {
    auto& [sealing, rest] = _procedures.at(name);
    rest = [first = std::move(first), rest = std::move(rest)](const std::string& userId, std::string_view request) {
        std::optional<std::string> answer = first(userId, request);
        return answer ? std::move(*answer) : rest(userId, request);
    };
}

Task<std::string> LocalGameServer::CallAsync(ServerSession session, std::string procedure, std::string payload) {
    co_await Travel();
    const std::string userId = AccountOf(session).userId;
    const auto found = _procedures.find(procedure);
    if (found == _procedures.end())
        throw GameServerError(404, GameServerError::NotFound, fmt::format("No procedure '{}'", procedure));
    // The procedures run on the server's days: without a time that it can trust, it can't say which day it is, as a
    // server that the device can't reach.
    if (!_deps.clock.IsTrusted()) throw Error("The server can't tell the time yet");
    // Nothing is awaited from here on, so the procedure runs to its end without other calls coming
    // between.
    const auto& [sealing, run] = found->second;
    if (sealing == Sealing::Plain) co_return run(userId, payload);
    const RushArenaEnvConfig& pair = sealing == Sealing::RushArena ? _keys.rushArena : _keys.pvpArena;
    // Opened before its signature is noted, and noted before the procedure runs: sending the same
    // envelope again is refused even if the procedure threw, so a retry needs a newly sealed one.
    const std::string opened = RushArenaEnvelope::OpenRequest(payload, pair);
    // Every envelope draws a vector of its own, so two that a game sealed never share a signature.
    if (!_takenEnvelopes[session.token].insert(RushArenaEnvelope::SignatureOf(payload)).second)
        throw GameServerError(400, GameServerError::InvalidArgument,
                              fmt::format("{}: it was taken already", RushArenaEnvelope::InvalidEnvelope));
    const std::string answer = run(userId, opened);
    co_return RushArenaEnvelope::SealReply(answer, pair, _deps.clock.UtcNow());
}

Task<std::vector<ServerNotification>> LocalGameServer::ListNotificationsAsync(ServerSession session, int limit) {
    co_await Travel();
    // A negative limit becomes 0; cast as it is, it would turn into a huge count.
    co_return _mailbox.List(AccountOf(session).userId, static_cast<std::size_t>(std::max(limit, 0)));
}

Task<> LocalGameServer::DeleteNotificationsAsync(ServerSession session, std::vector<std::string> ids) {
    co_await Travel();
    // The user id comes from the session, as in CallAsync, and never from the caller's arguments.
    _mailbox.Delete(AccountOf(session).userId, ids);
}

} // namespace vg
