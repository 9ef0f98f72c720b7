#include "pvp/arena_ui/PvpArenaChallengeFlow.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "core/messages/SceneMessages.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/SceneTransitionController.h"
#include "meta/screens/profile/IPlayerProfiles.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena/PvpArenaAnalyticsService.h"
#include "pvp/arena/PvpArenaService.h"
#include "pvp/arena/PvpLineupService.h"
#include "pvp/arena_ui/ArenaVisit.h"
#include "pvp/arena_ui/PvpArenaPopup.h"
#include "pvp/arena_ui/PvpArenaTicketFlow.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "PVP_ARENA";
/// A scene that doesn't start within this many frames never will.
constexpr int SceneStartFrames = 600;

} // namespace

PvpChallengePopupData PvpArenaChallengeFlow::BuildData() {
    TaskScope& scope = _visit.scope;
    PvpChallengePopupData data{.OwnLineupPower = _deps.lineup.GetLineupPower(_deps.lineup.GetLineup()),
                               .IsRefreshFree = _deps.arena.HasFreeRefresh(),
                               .RefreshCost = _deps.arena.GetRefreshCost(),
                               .OnChallengeOpponent = scope.Bind(this, &PvpArenaChallengeFlow::Challenge),
                               .OnAvatarClicked = scope.Bind(this, &PvpArenaChallengeFlow::OpenRivalProfile),
                               .OnRefresh = scope.Bind(this, &PvpArenaChallengeFlow::RefreshCandidates),
                               .OnClose = scope.Bind([this] { _popup = nullptr; })};
    for (const ArenaCandidateRow& row : _deps.league.GetCandidates())
        data.Opponents.push_back({.Username = row.name,
                                  .AvatarKey = row.avatar_key,
                                  .Score = row.score,
                                  .Medals = row.power,
                                  .WinDelta = row.win_points,
                                  .LoseDelta = row.loss_points});
    return data;
}

void PvpArenaChallengeFlow::Refresh() {
    if (_popup) _popup->Refresh(BuildData());
}

void PvpArenaChallengeFlow::Hide() {
    if (_popup) _popup->Hide();
}

Task<> PvpArenaChallengeFlow::Open() {
    if (_visit.busy || _visit.RefuseWhenClosed()) co_return;
    if (!_deps.arena.HasTickets()) {
        if (_deps.arena.GetRemainingAdChancesToday() > 0 || _deps.arena.GetRemainingPurchasesToday() > 0)
            co_return co_await _tickets.Open();
        co_return _visit.notices.Toast("PvpArena/NoMoreTicketChancesToday");
    }
    bool refreshed = false;
    {
        const Guard busy = Guard::Raise(_visit.busy);
        // A failed refresh has said so, and leaves the rivals held before.
        refreshed = co_await _visit.notices.Blocking(_deps.league.RefreshStandingsAsync(true), "");
    }
    if (_deps.league.GetCandidates().empty()) {
        if (refreshed) _visit.notices.Toast("PvpArena/NoOpponents");
        co_return;
    }
    _popup = _deps.popups.GetOrLoad<PvpChallengePopup>();
    if (!_popup) co_return _visit.notices.Toast(ArenaNotices::ErrorToast);
    co_await _popup->ShowUntilClosed(BuildData());
    _popup = nullptr;
}

Task<> PvpArenaChallengeFlow::Challenge(int index) {
    const auto candidates = _deps.league.GetCandidates();
    if (_visit.RefuseWhenClosed() || _visit.busy || index < 0 || index >= static_cast<int>(candidates.size()))
        co_return;
    // Without a ticket no run starts: a run that is started is a loss until it is completed.
    if (!_deps.arena.HasTickets()) co_return co_await _tickets.Open();
    const ArenaCandidateRow rival = candidates[static_cast<std::size_t>(index)];
    const Guard busy = Guard::Raise(_visit.busy);
    _deps.analytics.LogChallengeAttempt();
    if (!co_await _visit.notices.Blocking(_deps.arena.TryStartMatchAsync(rival.owner_id, rival.avatar_key), ""))
        co_return;
    // The ticket may have gone while the server answered: then the match is not reported started and the list stays.
    if (!_deps.arena.TrySpendTicket("pvp_arena_challenge")) co_return;
    _deps.analytics.LogChallengeSuccess();
    GameLogger::Log(Tag, "[PvpArenaPopup] Challenge vs {0} started. Tickets left: {1}", rival.name,
                    _deps.arena.GetTicketCount());
    // The player's row as the lobby shows it: once the match is over, the climb starts from there.
    _visit.ownBeforeMatch = _visit.lobbyData().owner;
    _visit.revealPending = _visit.ownBeforeMatch.has_value();
    ++_visit.matchesStarted;
    Hide();
    _visit.redraw();
    _visit.scope.Spawn(PlayMatch());
}

Task<> PvpArenaChallengeFlow::PlayMatch() {
    Scheduler& frames = _visit.scope.GetScheduler();
    // The lobby stays open under the match, out of sight while the menu is.
    const auto showLobby = [this](bool shown) {
        if (_visit.lobby && _visit.lobby->IsShowing()) _visit.lobby->GetNode().SetActive(shown);
    };
    const Subscription menu = _deps.transitions.OnMenuVisibleChanged.Subscribe(showLobby);
    const Guard back([showLobby] { showLobby(true); });
    while (_deps.transitions.IsTransitioning()) co_await frames.NextFrame();
    _deps.router.Publish(SceneTransitionCommand{SceneIndex::Pvp});
    for (int frame = 0; frame < SceneStartFrames && !_deps.scenes.Find(SceneIndex::Pvp); ++frame)
        co_await frames.NextFrame();
    while (_deps.scenes.Find(SceneIndex::Pvp) || _deps.transitions.IsTransitioning()) co_await frames.NextFrame();
    // A match whose scene never took its record leaves the run to expire as a loss.
    if (_deps.arena.HasPendingMatch()) {
        GameLogger::LogWarning(Tag, "[PvpArenaPopupHandler] The match never started");
        _deps.arena.TakePendingMatchJson();
        _deps.arena.AbandonResult();
    }
}

Task<> PvpArenaChallengeFlow::RefreshCandidates() {
    if (_visit.busy || _deps.arena.IsRefreshThrottled()) co_return _visit.notices.Toast("PvpArena/TryAgainInAMoment");
    const Guard busy = Guard::Raise(_visit.busy);
    if (co_await _visit.notices.Blocking(_deps.arena.TryRefreshChallengeAsync("pvp_arena_refresh"), ""))
        _visit.redraw();
}

Task<> PvpArenaChallengeFlow::OpenRivalProfile(int index) {
    if (_visit.busy) co_return;
    // The tap counts as such whoever it found.
    _deps.analytics.LogProfileTap();
    const auto candidates = _deps.league.GetCandidates();
    if (index < 0 || index >= std::ssize(candidates)) co_return;
    const ArenaCandidateRow rival = candidates[static_cast<std::size_t>(index)];
    if (rival.owner_id.empty()) co_return;
    const Guard busy = Guard::Raise(_visit.busy);
    co_await _deps.profiles.ShowPlayerAsync(rival.owner_id, rival.name, rival.avatar_key, true);
}

} // namespace vg
