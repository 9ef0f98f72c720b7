/*
 * Runs one opening of the arena, from entering the week until the lobby is hidden. Execute does
 * the checks, subscribes to the services' signals, shows the lobby and waits, while taps start the
 * Open tasks and signals lead to Redraw. The handler and its flows share _visit: weekEnded and
 * revealPending there hold back the lobby's redraws, and busy holds back a second profile. After a
 * match, RevealRank refreshes the lobby itself and keeps Redraw off it until the climb is over.
 */
#include "pvp/arena_ui/PvpArenaPopupHandler.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "config/visuals/LeagueIconDatabaseSo.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/screens/profile/IPlayerProfiles.h"
#include "meta/services/profile/ProfileService.h"
#include "meta/services/rewards/RewardFactory.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena/PvpArenaAnalyticsService.h"
#include "pvp/arena/PvpArenaService.h"
#include "pvp/arena/PvpLineupService.h"
#include "pvp/arena_ui/PvpArenaChallengeFlow.h"
#include "pvp/arena_ui/PvpArenaHistoryFlow.h"
#include "pvp/arena_ui/PvpArenaInfoPopup.h"
#include "pvp/arena_ui/PvpArenaLeagueChangePopupHandler.h"
#include "pvp/arena_ui/PvpArenaLineupPopupHandler.h"
#include "pvp/arena_ui/PvpArenaShopFlow.h"
#include "pvp/arena_ui/PvpArenaTicketFlow.h"
#include "ui/lobby/HeaderOverlay.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "PVP_ARENA";
constexpr std::string_view ErrorToast = ArenaNotices::ErrorToast;
constexpr float WeekEndedToastSeconds = ArenaVisit::WeekEndedToastSeconds;
constexpr std::string_view WeekEndedToastKey = "PvpArena/ThisWeekArenaHasEnded";

} // namespace

// The visit is built from _deps, which is declared before it and so is ready, and not from the
// parameter that has been moved from. The ticket flow comes before the challenge flow, which is
// handed a reference to it.
PvpArenaPopupHandler::PvpArenaPopupHandler(Deps deps)
    : _deps(std::move(deps)), _visit(*this, _deps.router, _deps.league) {
    _visit.redraw = [this] { Redraw(); };
    _visit.lobbyData = [this] { return BuildLobbyData(); };
    _tickets = _deps.tickets.Create(_visit);
    _challenge = _deps.challenge.Create(_visit, *_tickets);
    _shop = _deps.shop.Create(_visit);
    _history = _deps.history.Create(_visit);
}

// Defined here, where the flows' headers are included: the unique_ptr members need the complete
// types to delete them.
PvpArenaPopupHandler::~PvpArenaPopupHandler() = default;

// Each step that can fail comes before the lobby is shown, and a failure returns from the
// coroutine, which ends the opening. The subscriptions wait until there are standings, so that no
// signal redraws a lobby that has nothing to show.
Task<> PvpArenaPopupHandler::Execute() {
    ArenaVisit& visit = _visit;
    visit.lobby = _deps.popups.GetOrLoad<PvpArenaPopup>();
    if (!visit.lobby) co_return visit.notices.Toast(ErrorToast);
    PvpArenaPopup& lobby = *visit.lobby;
    if (!co_await visit.notices.Blocking(_deps.league.EnterArenaAsync(), std::string(ErrorToast))) co_return;
    _deps.analytics.LogEnter();
    // Entering can succeed and still leave no standings, which counts as a failure too.
    if (_deps.league.GetStandings().empty()) co_return visit.notices.Toast(ErrorToast);
    Keep(_deps.league.StateRefreshed.Subscribe(Bind(this, &PvpArenaPopupHandler::Redraw)));
    Keep(_deps.arena.ResultSubmitted.Subscribe(Bind(this, &PvpArenaPopupHandler::OnResultSubmitted)));
    Keep(_deps.league.WeekRolledOver.Subscribe(Bind([this] {
        // This handler doesn't lower the flag again, so the lobby keeps its last table for the
        // rest of the opening.
        _visit.weekEnded = true;
        _visit.notices.Toast(Loc::Get(WeekEndedToastKey), WeekEndedToastSeconds);
    })));
    Keep(_deps.league.ArenaPaused.Subscribe(
        Bind([this] { _visit.notices.Toast(ArenaLeagueService::PausedMessage(), WeekEndedToastSeconds); })));
    Keep(_deps.router.Subscribe<ScrollToShopSectionCommand>(Bind(this, &PvpArenaPopupHandler::CloseForShopNavigation)));
    // The currencies stay in front of the arena and of all that it opens over itself, until it closes. Matches are
    // played with the lobby open underneath.
    const Guard header = _deps.header.Open(false);
    // When the lobby can't be shown the coroutine ends here, and the header guard is released with
    // it.
    if (!lobby.Show(BuildLobbyData())) co_return;
    // Spawned and not awaited, so that Execute goes on to wait for the lobby while the league
    // change is still on screen.
    Spawn(ShowLeagueChange());
    _deps.analytics.LogCardSuccess();
    // Holds the coroutine, and with it the header guard, until the lobby goes.
    co_await lobby.WhenHidden();
}

void PvpArenaPopupHandler::CloseForShopNavigation() {
    // The shop opens beneath the arena, so all of the arena that lies over it goes; a quantity being picked stays.
    _tickets->Hide();
    _challenge->Hide();
    _shop->Hide();
    // Hidden last, because this is what Execute waits for: once the lobby is gone the opening
    // comes to its end.
    if (_visit.lobby) _visit.lobby->Hide();
}

void PvpArenaPopupHandler::OnResultSubmitted() {
    if (!_visit.revealPending) return Redraw();
    // The match's number goes along, so that the task can tell when a later match has begun.
    Spawn(RevealRank(_visit.matchesStarted));
}

// Waits for the menu, refreshes the lobby and plays the climb for one match. For example, if match
// 4 starts while match 3 still waits, matchesStarted is 4, the task for 3 leaves, and its guard
// keeps revealPending and ownBeforeMatch for match 4.
Task<> PvpArenaPopupHandler::RevealRank(int match) {
    // However it ends, the lobby follows the arena again, unless a later match waits for a climb of its own.
    const Guard settled([this, match] {
        if (_visit.matchesStarted != match) return;
        _visit.revealPending = false;
        _visit.ownBeforeMatch.reset();
    });
    PvpArenaPopup* lobby = _visit.lobby;
    const auto waiting = [this, lobby, match] {
        // Showing but inactive is how the lobby stands under a match. A lobby closed meanwhile
        // ends the wait as well.
        return _visit.matchesStarted == match && lobby && lobby->IsShowing() && !lobby->GetNode().IsActiveInHierarchy();
    };
    // Until the menu is back.
    while (waiting()) co_await GetScheduler().NextFrame();
    // The wait ends for several reasons, so each is asked about again. A week that has ended drops
    // the climb, and the lobby keeps its old table.
    if (_visit.matchesStarted != match || !lobby || !lobby->IsShowing() || _visit.weekEnded) co_return;
    const PvpArenaPopupData now = BuildLobbyData();
    const std::optional<PvpArenaLeaderboardViewItemData> before = _visit.ownBeforeMatch;
    // Needs the own row from both before and after. A change of score alone counts as well: rank 5
    // with 100 points against rank 5 with 120 has moved.
    const bool moved = before && now.owner && (now.owner->Rank != before->Rank || now.owner->Score != before->Score);
    // Refreshed directly, since Redraw would return while revealPending is up, and before the
    // climb, which runs to the rows of the record last shown.
    lobby->Refresh(now);
    if (!moved) co_return;
    GameLogger::Log(Tag, "[PvpArenaPopupHandler] Rank reveal {0} -> {1}", before->Rank, now.owner->Rank);
    // Until the climb is over the arena's refreshes leave the lobby be, so that none ends it half way.
    co_await lobby->RevealRank(*before);
}

// Gathers the lobby's record afresh from the services. The table's rows are the standings in their
// order with up to two separators between them, so an index into the rows is not an index into the
// standings.
PvpArenaPopupData PvpArenaPopupHandler::BuildLobbyData() {
    const ArenaLeagueService& league = _deps.league;
    // An empty id matches no row, which leaves the record without an owner and the pinned row
    // hidden.
    const std::string own = league.GetOwnUserId();
    const auto standings = league.GetStandings();
    const int promote = _deps.arena.GetPlayersToPromoteCount();
    PvpArenaPopupData data{.leagueName = _deps.leagueIcons.GetDisplayName(league.GetLeague()),
                           .leagueIcon = std::string(_deps.leagueIcons.GetIcon(league.GetLeague())),
                           .tickets = _deps.arena.GetTicketCount(),
                           .weekRemaining = league.TryGetWeekTimeRemaining(),
                           .promoteCount = promote,
                           .showLineupBadge = _deps.lineup.CanAddHero(_deps.lineup.GetLineup()),
                           .showShopBadge = _deps.arena.HasAffordableShopItem(),
                           .onChallenge = Bind([this] { return _challenge->Open(); }),
                           .onShop = Bind([this] { return _shop->Open(); }),
                           .onHistory = Bind([this] { return _history->Open(); }),
                           .onRewards = Bind(this, &PvpArenaPopupHandler::OpenRewards),
                           .onLineup = Bind(this, &PvpArenaPopupHandler::OpenLineup),
                           .onInfo = Bind(this, &PvpArenaPopupHandler::OpenInfo),
                           .onProfile = Bind(this, &PvpArenaPopupHandler::OpenStandingProfile)};
    // The league service supplies the name where the icon database has none.
    if (data.leagueName.empty()) data.leagueName = league.GetLeagueName();
    // A line under the places that move up, where they are short of the whole table, and one over those that move
    // down; the server tells how many of each there are.
    const int count = static_cast<int>(standings.size());
    const int demote = _deps.arena.GetPlayersToDemoteCount();
    // With 10 rows, 3 promoted and 2 demoted, the lines follow index 2 and index 7: under the
    // third row and above the last two. -1 matches no index, so no line is drawn, and a demote
    // count of the whole table or more gives -1 or less as well.
    const int promoteAfter = promote >= 1 && promote < count ? promote - 1 : -1;
    const int demoteAfter = demote >= 1 ? count - demote - 1 : -1;
    // Room for the standings and both separators.
    data.rows.reserve(standings.size() + 2);
    for (int index = 0; index < count; ++index) {
        const ArenaStandingRow& row = standings[static_cast<std::size_t>(index)];
        // The player's own row reads as the header does, whatever name the server's table still holds.
        const bool isOwn = !own.empty() && row.owner_id == own;
        data.rows.push_back({.Rank = row.rank,
                             .IsLocal = isOwn,
                             .Username = isOwn ? _deps.profile.GetDisplayName() : row.name,
                             .Score = row.score,
                             .AvatarKey = row.avatar_key,
                             .OwnerId = row.owner_id,
                             .Power = row.power});
        // Has to come before the separators are added, after which back() is no longer the
        // player's row.
        if (data.rows.back().IsLocal) data.owner = data.rows.back();
        if (index == promoteAfter) data.rows.push_back({.Kind = PvpArenaLeaderboardRowKind::PromoteSeparator});
        if (index == demoteAfter) data.rows.push_back({.Kind = PvpArenaLeaderboardRowKind::DemoteSeparator});
    }
    return data;
}

// The shop is refreshed ahead of the check, so it follows the arena even while the lobby is held
// back.
void PvpArenaPopupHandler::Redraw() {
    _shop->Refresh();
    // A week that ended while the lobby was open leaves it as it was, and so does a match until its climb is shown.
    if (_visit.weekEnded || _visit.revealPending) return;
    if (_visit.lobby) _visit.lobby->Refresh(BuildLobbyData());
    _challenge->Refresh();
    _tickets->Refresh();
}

Task<> PvpArenaPopupHandler::ShowLeagueChange() {
    // The change lives in this coroutine's frame, so the reference made from it holds until the
    // awaited popup is done.
    if (const auto change = _deps.league.TryConsumeLeagueChange()) co_await _deps.leagueChange.Execute(*change);
}

// By the row itself: during a climb the table shows the others at the places they held, and the pinned row counts
// through ranks that other players hold.
Task<> PvpArenaPopupHandler::OpenStandingProfile(PvpArenaLeaderboardViewItemData row) {
    // The row is taken by value because the coroutine outlives the tap that started it. Separators
    // have no player to show, and busy drops taps that come while a profile is open.
    if (_visit.busy || row.Kind != PvpArenaLeaderboardRowKind::Player) co_return;
    const Guard busy = Guard::Raise(_visit.busy);
    _deps.analytics.LogProfileTap();
    // The tap is logged by now, even where a row without an owner id then opens nothing.
    if (row.IsLocal)
        co_await _deps.profiles.ShowLocalPlayerAsync(true);
    else if (!row.OwnerId.empty())
        co_await _deps.profiles.ShowPlayerAsync(row.OwnerId, row.Username, row.AvatarKey, true);
}

// Fills both boards for every league at once, so the record holds all the tables and not just
// those of the player's league.
PvpArenaRewardsPopupData PvpArenaPopupHandler::BuildRewardsData() const {
    const LeagueType current = _deps.league.GetLeague();
    const int ownRank = _deps.league.GetOwnRank();
    // An unknown time becomes zero.
    PvpArenaRewardsPopupData data{.CurrentLeague = current,
                                  .OwnerRank = ownRank,
                                  .DailyTimeRemaining =
                                      _deps.arena.TryGetTicketRefreshTimeRemaining().value_or(TimeSpan{}),
                                  .SeasonTimeRemaining = _deps.league.TryGetWeekTimeRemaining().value_or(TimeSpan{})};
    for (int index = 0; index < LeagueCount; ++index) {
        const auto league = static_cast<LeagueType>(index);
        // Only the player's own league knows where they stand.
        const int leagueRank = league == current ? ownRank : 0;
        PvpArenaLeagueRewardsViewData& tables = data.Leagues[league];
        tables.LeagueName = _deps.leagueIcons.GetDisplayName(league);
        for (const LeaderboardType board : {LeaderboardType::Daily, LeaderboardType::Event}) {
            PvpArenaRewardTabViewData& tab = tables.Boards[board];
            tab.OwnerRank = leagueRank;
            // Both ends of a tier count: rank 7 marks the tier from 4 to 10. In other leagues the
            // rank is 0, which marks none.
            for (const PvpArenaRewardEntry& tier : _deps.arena.GetRewardTiers(league, static_cast<int>(board)))
                tab.Tiers.push_back(
                    {.From = tier.fromRank,
                     .To = tier.toRank,
                     .Rewards = _deps.display.ToRewardItemDataList(_deps.rewardFactory.Create(tier.rewards)),
                     .IsOwnerTier = leagueRank >= 1 && tier.fromRank <= leagueRank && leagueRank <= tier.toRank});
        }
    }
    return data;
}

Task<> PvpArenaPopupHandler::OpenRewards() {
    _deps.analytics.LogRewardsTap();
    const LeagueType current = _deps.league.GetLeague();
    // Only a league with no tiers on either board is refused; one filled board is enough to open
    // the popup.
    if (_deps.arena.GetRewardTiers(current, 0).empty() && _deps.arena.GetRewardTiers(current, 1).empty())
        co_return _visit.notices.Toast(ErrorToast);
    PvpArenaRewardsPopup* popup = _deps.popups.GetOrLoad<PvpArenaRewardsPopup>();
    if (!popup) co_return _visit.notices.Toast(ErrorToast);
    co_await popup->ShowUntilClosed(BuildRewardsData());
}

Task<> PvpArenaPopupHandler::OpenLineup() {
    _deps.analytics.LogLineupTap();
    co_await _deps.lineupEditor.Execute();
    // The editor may have changed the lineup, on which the badge of the lineup button depends.
    Redraw();
}

Task<> PvpArenaPopupHandler::OpenInfo() {
    co_await _deps.popups.ShowUntilClosed<PvpArenaInfoPopup>({_deps.arena.GetInfoTitle(), _deps.arena.GetInfoText()});
}

} // namespace vg
