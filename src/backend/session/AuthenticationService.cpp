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
        GameLogger::Log(Tag, "[AuthenticationService] Loaded cached user ID: {0}", _userId);
    } else {
        _userId = _deps.guids.NewGuid();
        _deps.settings.SetString(UserIdKey, _userId);
        GameLogger::Log(Tag, "[AuthenticationService] Generated new user ID: {0}", _userId);
    }
    co_return true;
}

} // namespace vg
