/*
 * Gives the player an id that outlasts a restart: a login reads it from the settings, or makes and
 * stores one when none is there. MigrateToAccountId later replaces it in memory and in the
 * settings alike, so that the next login finds the account's id.
 */
#include "backend/session/AuthenticationService.h"

#include "base/files/KeyValueSettings.h"
#include "base/log/GameLogger.h"
#include "base/text/GuidSource.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "AUTH";
constexpr std::string_view UserIdKey = "server_cached_user_id";

} // namespace

Task<bool> AuthenticationService::LoginAsync() {
    _userId = _deps.settings.GetString(UserIdKey);
    if (IsAuthenticated()) {
        GameLogger::Log(Tag, "Using cached user ID");
    } else {
        _userId = _deps.guids.NewGuid();
        _deps.settings.SetString(UserIdKey, _userId);
        GameLogger::Log(Tag, "Generated new user ID: {0} (cached for future sessions)", _userId);
    }
    co_return true;
}

void AuthenticationService::MigrateToAccountId(const std::string& accountUserId) {
    if (accountUserId.empty()) return;
    // An id that is already in use ends here, before the settings are written again.
    if (accountUserId == _userId) return GameLogger::Log(Tag, "[Auth] Already using accountUserId: {0}", _userId);
    GameLogger::Log(Tag, "[Auth] Migrating userId: {0} → {1}", _userId, accountUserId);
    _userId = accountUserId;
    _deps.settings.SetString(UserIdKey, _userId);
    GameLogger::Log(Tag, "[Auth] Migration complete, now using: {0}", _userId);
}

} // namespace vg
