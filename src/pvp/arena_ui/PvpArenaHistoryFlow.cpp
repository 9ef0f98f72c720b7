/*
 * Fetches the match history, shows it as rows and opens a rival's profile from a tapped row. The
 * fetched entries stay in the flow while the popup is up, because a tap brings back only a row's
 * index. Both steps raise the visit's shared busy flag, so neither starts while other work holds
 * it.
 */
#include "pvp/arena_ui/PvpArenaHistoryFlow.h"

#include "base/Guard.h"
#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "core/messages/OverlayMessages.h"
#include "meta/screens/profile/IPlayerProfiles.h"
#include "pvp/arena/PvpArenaAnalyticsService.h"
#include "pvp/arena_ui/ArenaVisit.h"
#include "pvp/arena_ui/PvpArenaMatchHistoryPopup.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<> PvpArenaHistoryFlow::Open() {
    if (_visit.busy) co_return;
    std::optional<std::vector<PvpMatchHistoryEntry>> entries;
    {
        // The block ends before the popup is shown: a flag still raised then would make
        // OpenProfile turn away every tap.
        const Guard busy = Guard::Raise(_visit.busy);
        _deps.router.Publish(ShowBlockingLoadingCommand{});
        entries = co_await _deps.league.GetMatchHistoryAsync();
        _deps.router.Publish(HideBlockingLoadingCommand{});
    }
    // Only a missing result is an error; an empty list still opens the popup, without rows.
    if (!entries) co_return _visit.notices.Toast(ArenaNotices::ErrorToast);
    _history = std::move(*entries);
    PvpArenaMatchHistoryData data{.onProfile = _visit.scope.Bind(this, &PvpArenaHistoryFlow::OpenProfile)};
    for (const PvpMatchHistoryEntry& entry : _history)
        data.rows.push_back({entry.attacker, entry.username, entry.avatarKey, entry.scoreDelta});
    co_await _deps.popups.ShowUntilClosed<PvpArenaMatchHistoryPopup>(std::move(data));
}

Task<> PvpArenaHistoryFlow::OpenProfile(int index) {
    // Every tap on an avatar counts, also one that opens nothing.
    _deps.analytics.LogProfileTap();
    if (_visit.busy || index < 0 || index >= static_cast<int>(_history.size())) co_return;
    // A copy, so the rival's details outlast any change to the list while the profile is awaited.
    const PvpMatchHistoryEntry rival = _history[static_cast<std::size_t>(index)];
    if (rival.ownerId.empty()) co_return;
    const Guard busy = Guard::Raise(_visit.busy);
    co_await _deps.profiles.ShowPlayerAsync(rival.ownerId, rival.username, rival.avatarKey, true);
}

} // namespace vg
