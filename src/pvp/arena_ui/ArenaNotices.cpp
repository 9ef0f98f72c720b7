/*
 * Publishes the arena's loading cover and its toasts as messages on the router, so no popup is
 * touched here.
 */
#include "pvp/arena_ui/ArenaNotices.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"

#include <exception>

namespace vg {

Task<bool> ArenaNotices::Blocking(Task<bool> call, std::string failureKey) {
    _deps.router.Publish(ShowBlockingLoadingCommand{});
    // Stays false when the call throws, so an exception and a plain failure end alike.
    bool succeeded = false;
    try {
        succeeded = co_await std::move(call);
    } catch (const std::exception& error) {
        GameLogger::LogWarning("PVP_ARENA", "[ArenaNotices] A call failed: {0}", error.what());
    }
    _deps.router.Publish(HideBlockingLoadingCommand{});
    // Comes after the cover is lifted, so the toast isn't published while the screen is still
    // blocked.
    if (!succeeded && !failureKey.empty()) Toast(failureKey);
    co_return succeeded;
}

void ArenaNotices::Toast(std::string_view key) { _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get(key)}); }

void ArenaNotices::Toast(std::string text, float seconds) {
    _deps.router.Publish(ShowGlobalInfoCommand{std::move(text), seconds});
}

} // namespace vg
