#include "pvp/arena_ui/PvpArenaPopupHandler.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "config/visuals/LeagueIconDatabaseSo.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/SceneMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/SceneTransitionController.h"
#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/screens/profile/IPlayerProfiles.h"
#include "meta/services/rewards/RewardFactory.h"
#include "platform/ads/IAdmonService.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena/PvpArenaAnalyticsService.h"
#include "pvp/arena/PvpArenaService.h"
#include "pvp/arena/PvpLineupService.h"
#include "pvp/arena_ui/PvpArenaInfoPopup.h"
#include "pvp/arena_ui/PvpArenaLeagueChangePopup.h"
#include "pvp/arena_ui/PvpArenaLineupPopupHandler.h"
#include "pvp/arena_ui/PvpArenaMatchHistoryPopup.h"
#include "pvp/arena_ui/PvpArenaShopPurchasePopup.h"
#include "ui/lobby/HeaderOverlay.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "PVP_ARENA";
/// A scene that doesn't start within this many frames never will.
constexpr int SceneStartFrames = 600;
/// How long the toasts of a week that ended, or of a pause, stay.
constexpr float WeekEndedToastSeconds = 4;
constexpr std::string_view ErrorToast = ArenaNotices::ErrorToast;
constexpr std::string_view WeekEndedToastKey = "PvpArena/ThisWeekArenaHasEnded";

std::string PowerText(std::int64_t power) { return NumberFormatter::ToCompact(power); }

} // namespace

Task<> PvpArenaPopupHandler::Execute() {
    _lobby = _deps.popups.GetOrLoad<PvpArenaPopup>(PopupKeys::PvpArenaPopup);
    if (!_lobby) co_return _notices.Toast(ErrorToast);
    if (!co_await _notices.Blocking(_deps.league.EnterArenaAsync(), std::string(ErrorToast))) co_return;
    _deps.analytics.LogEnter();
    if (_deps.league.GetStandings().empty()) co_return _notices.Toast(ErrorToast);
    Keep(_deps.league.StateRefreshed.Subscribe(Bind(this, &PvpArenaPopupHandler::Redraw)));
    Keep(_deps.arena.ResultSubmitted.Subscribe(Bind(this, &PvpArenaPopupHandler::Redraw)));
    Keep(_deps.league.WeekRolledOver.Subscribe(Bind([this] {
        _weekEnded = true;
        _notices.Toast(Loc::Get(WeekEndedToastKey), WeekEndedToastSeconds);
    })));
    Keep(_deps.league.ArenaPaused.Subscribe(
        Bind([this] { _notices.Toast(ArenaLeagueService::PausedMessage(), WeekEndedToastSeconds); })));
    Keep(_deps.router.Subscribe<ScrollToShopSectionCommand>(Bind(this, &PvpArenaPopupHandler::CloseForShopNavigation)));
    while (true) {
        if (!_lobby->Show(BuildLobbyData())) co_return;
        _deps.analytics.LogCardSuccess();
        if (_matchStarted) {
            _matchStarted = false;
            RevealRank();
        }
        co_await ShowLeagueChange();
        co_await _lobby->WhenHidden();
        // The lobby stands aside for a match, and comes back once its scene has gone.
        if (!_matchStarted) co_return;
        co_await PlayMatch();
    }
}

void PvpArenaPopupHandler::CloseForShopNavigation() {
    // The shop opens beneath the arena, so all of the arena that lies over it goes; a quantity being picked stays.
    if (_tickets) _tickets->Hide();
    if (_challenge) _challenge->Hide();
    if (_shop) _shop->Hide();
    if (_lobby && !_matchStarted) _lobby->Hide();
}

bool PvpArenaPopupHandler::RefuseWhenClosed() {
    if (_weekEnded) {
        _notices.Toast(Loc::Get(WeekEndedToastKey), WeekEndedToastSeconds);
        return true;
    }
    if (_deps.league.IsPaused()) {
        _notices.Toast(ArenaLeagueService::PausedMessage(), WeekEndedToastSeconds);
        return true;
    }
    return false;
}

void PvpArenaPopupHandler::RevealRank() {
    const PvpArenaPopupData now = BuildLobbyData();
    const auto own = std::ranges::find_if(now.rows, &PvpArenaStandingRowData::own);
    if (own == now.rows.end() || (own->rank == _ownBeforeMatch.rank && own->score == _ownBeforeMatch.score)) return;
    GameLogger::Log(Tag, "[PvpArenaPopupHandler] Rank reveal {0} -> {1}", _ownBeforeMatch.rank, own->rank);
    _lobby->RevealRank(_ownBeforeMatch);
}

PvpArenaPopupData PvpArenaPopupHandler::BuildLobbyData() {
    const ArenaLeagueService& league = _deps.league;
    const std::string own = league.GetOwnUserId();
    const auto standings = league.GetStandings();
    const int promote = league.GetPromoteCount();
    PvpArenaPopupData data{.leagueName = _deps.leagueIcons.GetDisplayName(league.GetLeague()),
                           .leagueIcon = std::string(_deps.leagueIcons.GetIcon(league.GetLeague())),
                           .rankText = league.GetOwnRank() > 0 ? Loc::Format("PvpArena/Rank", league.GetOwnRank())
                                                               : Loc::Format("PvpArena/Rank", "-"),
                           .score = league.GetOwnScore(),
                           .tickets = _deps.arena.GetTicketCount(),
                           .weekRemaining = league.TryGetWeekTimeRemaining(),
                           .promoteCount = league.GetLeague() == LeagueType::League_4 ? 0 : promote,
                           .showLineupBadge = _deps.lineup.CanAddHero(_deps.lineup.GetLineup()),
                           .showShopBadge = _deps.arena.HasAffordableShopItem(),
                           .onChallenge = Bind(this, &PvpArenaPopupHandler::OpenChallenge),
                           .onAddTickets = Bind(this, &PvpArenaPopupHandler::OpenTickets),
                           .onShop = Bind(this, &PvpArenaPopupHandler::OpenShop),
                           .onHistory = Bind(this, &PvpArenaPopupHandler::OpenHistory),
                           .onRewards = Bind(this, &PvpArenaPopupHandler::OpenRewards),
                           .onLineup = Bind(this, &PvpArenaPopupHandler::OpenLineup),
                           .onInfo = Bind(this, &PvpArenaPopupHandler::OpenInfo),
                           .onProfile = Bind(this, &PvpArenaPopupHandler::OpenStandingProfile)};
    if (data.leagueName.empty()) data.leagueName = league.GetLeagueName();
    // A line under the places that move up and one over those that move down, where both zones are short of the
    // whole table; the top league has no way up and the lowest no way down.
    const int count = static_cast<int>(standings.size());
    const int promotes = league.GetLeague() == LeagueType::League_4 ? 0 : promote;
    const int demotes = league.GetLeague() == LeagueType::League_0 ? 0 : league.GetDemoteCount();
    const int promoteAfter = promotes >= 1 && promotes < count ? promotes - 1 : -1;
    const int demoteAfter = demotes >= 1 ? count - demotes - 1 : -1;
    data.rows.reserve(standings.size() + 2);
    for (int index = 0; index < count; ++index) {
        const ArenaStandingRow& row = standings[static_cast<std::size_t>(index)];
        data.rows.push_back({.rank = row.rank,
                             .name = row.name,
                             .score = row.score,
                             .powerText = PowerText(row.power),
                             .avatarKey = row.avatar_key,
                             .own = !own.empty() && row.owner_id == own});
        if (data.rows.back().own) data.owner = data.rows.back();
        if (index == promoteAfter) data.rows.push_back({.kind = PvpArenaLeaderboardRowKind::PromoteSeparator});
        if (index == demoteAfter) data.rows.push_back({.kind = PvpArenaLeaderboardRowKind::DemoteSeparator});
    }
    return data;
}

void PvpArenaPopupHandler::Redraw() {
    if (_shop) _shop->Refresh(BuildShopData());
    // A week that ended while the lobby was open leaves it as it was, and so does a match until its climb is shown.
    if (_weekEnded || _matchStarted) return;
    if (_lobby) _lobby->Refresh(BuildLobbyData());
    if (_challenge) _challenge->Refresh(BuildChallengeData());
    if (_tickets) _tickets->Refresh(BuildTicketData());
}

Task<bool> ShowLeagueChangePopup(PopupLoader& popups, const LeagueIconDatabaseSo& icons, ArenaLeagueChange change) {
    // The name is ours, so it may sit in rich text.
    constexpr std::string_view LeagueNameColorHex = "8CE712";
    const std::string newName = icons.GetDisplayName(change.newLeague);
    return popups.ShowUntilClosed<PvpArenaLeagueChangePopup>(
        PopupKeys::PvpArenaLeagueChangePopup,
        {.oldIcon = std::string(icons.GetIcon(change.oldLeague)),
         .newIcon = std::string(icons.GetIcon(change.newLeague)),
         .oldName = icons.GetDisplayName(change.oldLeague),
         .newName = newName,
         .promotion = change.IsPromotion(),
         .message = Loc::Format("PvpArena/YouReNowOn", LeagueNameColorHex, newName)});
}

Task<> PvpArenaPopupHandler::ShowLeagueChange() {
    if (const auto change = _deps.league.TryConsumeLeagueChange())
        co_await ShowLeagueChangePopup(_deps.popups, _deps.leagueIcons, *change);
}

PvpChallengePopupData PvpArenaPopupHandler::BuildChallengeData() {
    PvpChallengePopupData data{.ownLineupPower = _deps.lineup.GetLineupPower(_deps.lineup.GetLineup()),
                               .refreshFree = _deps.arena.HasFreeRefresh(),
                               .refreshCost = _deps.arena.GetRefreshCost(),
                               .onChallenge = Bind(this, &PvpArenaPopupHandler::Challenge),
                               .onAvatar = Bind(this, &PvpArenaPopupHandler::OpenRivalProfile),
                               .onRefresh = Bind(this, &PvpArenaPopupHandler::RefreshCandidates)};
    for (const ArenaCandidateRow& row : _deps.league.GetCandidates())
        data.candidates.push_back(
            {row.name, row.avatar_key, row.score, PowerText(row.power), row.win_points, row.loss_points});
    return data;
}

Task<> PvpArenaPopupHandler::OpenChallenge() {
    if (_isBusy || RefuseWhenClosed()) co_return;
    if (!_deps.arena.HasTickets()) {
        if (_deps.arena.GetRemainingAdChancesToday() > 0 || _deps.arena.GetRemainingPurchasesToday() > 0)
            co_return co_await OpenTickets();
        co_return _notices.Toast("PvpArena/NoMoreTicketChancesToday");
    }
    bool refreshed = false;
    {
        const Guard busy = Guard::Raise(_isBusy);
        // A failed refresh has said so, and leaves the rivals held before.
        refreshed = co_await _notices.Blocking(_deps.league.RefreshStandingsAsync(true), "");
    }
    if (_deps.league.GetCandidates().empty()) {
        if (refreshed) _notices.Toast("PvpArena/NoOpponents");
        co_return;
    }
    _challenge = _deps.popups.GetOrLoad<PvpChallengePopup>(PopupKeys::PvpChallengePopup);
    if (!_challenge) co_return _notices.Toast(ErrorToast);
    // Rivals are drawn anew for gems: the gems stay in sight meanwhile. The lobby itself is too tall to sit below them.
    const Guard header = _deps.header.Open();
    co_await _challenge->ShowUntilClosed(BuildChallengeData());
    _challenge = nullptr;
}

Task<> PvpArenaPopupHandler::Challenge(int index) {
    const auto candidates = _deps.league.GetCandidates();
    if (RefuseWhenClosed() || _isBusy || index < 0 || index >= static_cast<int>(candidates.size())) co_return;
    // Without a ticket no run starts: a run that is started is a loss until it is completed.
    if (!_deps.arena.HasTickets()) co_return co_await OpenTickets();
    const ArenaCandidateRow rival = candidates[static_cast<std::size_t>(index)];
    const Guard busy = Guard::Raise(_isBusy);
    _deps.analytics.LogChallengeAttempt();
    if (!co_await _notices.Blocking(_deps.arena.TryStartMatchAsync(rival.owner_id, rival.avatar_key), "")) co_return;
    _deps.arena.TrySpendTicket("pvp_arena_challenge");
    _deps.analytics.LogChallengeSuccess();
    GameLogger::Log(Tag, "[PvpArenaPopup] Challenge vs {0} started. Tickets left: {1}", rival.name,
                    _deps.arena.GetTicketCount());
    const PvpArenaPopupData before = BuildLobbyData();
    const auto own = std::ranges::find_if(before.rows, &PvpArenaStandingRowData::own);
    if (own != before.rows.end()) _ownBeforeMatch = *own;
    _matchStarted = true;
    if (_challenge) _challenge->Hide();
    _lobby->Hide();
}

Task<> PvpArenaPopupHandler::PlayMatch() {
    Scheduler& frames = GetScheduler();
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
    co_await _notices.Blocking(_deps.league.RefreshStandingsAsync(false), "");
}

PvpArenaTicketPurchaseData PvpArenaPopupHandler::BuildTicketData() {
    return {.tickets = _deps.arena.GetTicketCount(),
            .price = _deps.arena.GetTicketPurchaseCost(),
            .gemChances = _deps.arena.GetRemainingPurchasesToday(),
            .adChances = _deps.arena.GetRemainingAdChancesToday(),
            .onBuy = Bind(this, &PvpArenaPopupHandler::BuyTicket),
            .onWatchAd = Bind(this, &PvpArenaPopupHandler::WatchAdForTicket)};
}

Task<> PvpArenaPopupHandler::OpenTickets() {
    _tickets = _deps.popups.GetOrLoad<PvpArenaTicketPurchasePopup>(PopupKeys::PvpArenaTicketPurchasePopup);
    if (!_tickets) co_return _notices.Toast(ErrorToast);
    const Guard header = _deps.header.Open();
    co_await _tickets->ShowUntilClosed(BuildTicketData());
    _tickets = nullptr;
}

Task<> PvpArenaPopupHandler::BuyTicket() {
    if (_deps.arena.GetRemainingPurchasesToday() <= 0) co_return _notices.Toast("PvpArena/NoMoreTicketChancesToday");
    if (_deps.arena.TryPurchaseTickets(1, "pvp_arena_buy")) TicketsTaken();
}

void PvpArenaPopupHandler::TicketsTaken() {
    // The ticket is there; the next challenge is the player's to start.
    if (_tickets) _tickets->Hide();
    Redraw();
}

Task<> PvpArenaPopupHandler::WatchAdForTicket() {
    if (_isBusy) co_return;
    if (_deps.arena.GetRemainingAdChancesToday() > 0 && !_deps.ads.IsRewardedReady())
        co_return _notices.Toast("LimitedTimeOffer/AdNotReady");
    const Guard busy = Guard::Raise(_isBusy);
    if (co_await _deps.arena.WatchAdForTicket()) TicketsTaken();
}

Task<> PvpArenaPopupHandler::RefreshCandidates() {
    if (_isBusy || _deps.arena.IsRefreshThrottled()) co_return _notices.Toast("PvpArena/TryAgainInAMoment");
    const Guard busy = Guard::Raise(_isBusy);
    if (co_await _notices.Blocking(_deps.arena.TryRefreshChallengeAsync("pvp_arena_refresh"), "")) Redraw();
}

PvpArenaShopData PvpArenaPopupHandler::BuildShopData() {
    PvpArenaShopData data{.coupons = _deps.arena.GetPvpArenaCurrency(),
                          .weekRemaining = _deps.league.TryGetWeekTimeRemaining(),
                          .onBuy = Bind(this, &PvpArenaPopupHandler::PickShopItem)};
    // What can be bought comes first; each keeps its place among its own.
    _shopOrder.clear();
    std::vector<std::string> unbuyable;
    for (const PvpArenaShopItemEntry& item : _deps.arena.GetShopItems()) {
        const bool buyable = _deps.arena.GetShopItemRemaining(item) > 0 && data.coupons >= item.price;
        (buyable ? _shopOrder : unbuyable).push_back(item.id);
    }
    _shopOrder.insert(_shopOrder.end(), unbuyable.begin(), unbuyable.end());
    for (const std::string& id : _shopOrder) {
        const PvpArenaShopItemEntry& item = *_deps.arena.FindShopItem(id);
        const Reward reward = _deps.rewardFactory.Create(item.reward);
        data.items.push_back({_deps.display.ToRewardItemData(reward), _deps.rewardFactory.GetDisplayName(reward),
                              item.price, _deps.arena.GetShopItemRemaining(item)});
    }
    return data;
}

Task<> PvpArenaPopupHandler::OpenShop() {
    _deps.analytics.LogShopTap();
    if (_deps.arena.GetShopItems().empty()) co_return _notices.Toast(ErrorToast);
    _shop = _deps.popups.GetOrLoad<PvpArenaShopPopup>(PopupKeys::PvpArenaShopPopup);
    if (!_shop) co_return _notices.Toast(ErrorToast);
    co_await _shop->ShowUntilClosed(BuildShopData());
    _shop = nullptr;
}

Task<> PvpArenaPopupHandler::PickShopItem(int index) {
    if (_isBusy || index < 0 || index >= std::ssize(_shopOrder)) co_return;
    const PvpArenaShopItemEntry* shown = _deps.arena.FindShopItem(_shopOrder[static_cast<std::size_t>(index)]);
    if (!shown) co_return;
    const PvpArenaShopItemEntry item = *shown;
    const int remaining = _deps.arena.GetShopItemRemaining(item);
    if (remaining <= 0) co_return;
    if (item.price < 1 || item.price > _deps.arena.GetPvpArenaCurrency())
        co_return _notices.Toast("PvpArena/NotEnoughTickets");
    const Guard busy = Guard::Raise(_isBusy);
    const int affordable =
        static_cast<int>(std::min<std::int64_t>(remaining, _deps.arena.GetPvpArenaCurrency() / item.price));
    int quantity = 0;
    co_await _deps.popups.ShowUntilClosed<PvpArenaShopPurchasePopup>(
        PopupKeys::PvpArenaShopPurchasePopup,
        {_deps.display.ToRewardItemData(_deps.rewardFactory.Create(item.reward)), item.price, affordable, remaining,
         _deps.arena.GetPvpArenaCurrency(), [&quantity](int chosen) { quantity = chosen; }});
    if (quantity < 1) co_return;
    auto granted = _deps.arena.TryPurchaseShopItem(item.id, quantity, "pvp_arena_shop");
    if (!granted) co_return;
    Redraw();
    co_await _deps.rewards.Execute(std::move(*granted));
}

Task<> PvpArenaPopupHandler::OpenHistory() {
    if (_isBusy) co_return;
    std::optional<std::vector<PvpMatchHistoryEntry>> entries;
    {
        const Guard busy = Guard::Raise(_isBusy);
        _deps.router.Publish(ShowBlockingLoadingCommand{});
        entries = co_await _deps.league.GetMatchHistoryAsync();
        _deps.router.Publish(HideBlockingLoadingCommand{});
    }
    if (!entries) co_return _notices.Toast(ErrorToast);
    _history = std::move(*entries);
    PvpArenaMatchHistoryData data{.onProfile = Bind(this, &PvpArenaPopupHandler::OpenProfile)};
    for (const PvpMatchHistoryEntry& entry : _history)
        data.rows.push_back({entry.attacker, entry.username, entry.avatarKey, entry.scoreDelta});
    co_await _deps.popups.ShowUntilClosed<PvpArenaMatchHistoryPopup>(PopupKeys::PvpArenaMatchHistoryPopup,
                                                                     std::move(data));
}

Task<> PvpArenaPopupHandler::OpenProfile(int index) {
    if (_isBusy || index < 0 || index >= static_cast<int>(_history.size())) co_return;
    const Guard busy = Guard::Raise(_isBusy);
    const PvpMatchHistoryEntry rival = _history[static_cast<std::size_t>(index)];
    _deps.analytics.LogProfileTap();
    co_await _deps.profiles.ShowPlayerAsync(rival.ownerId, rival.username, rival.avatarKey, true);
}

Task<> PvpArenaPopupHandler::OpenRivalProfile(int index) {
    const auto candidates = _deps.league.GetCandidates();
    if (_isBusy || index < 0 || index >= std::ssize(candidates)) co_return;
    const ArenaCandidateRow rival = candidates[static_cast<std::size_t>(index)];
    if (rival.owner_id.empty()) co_return;
    const Guard busy = Guard::Raise(_isBusy);
    _deps.analytics.LogProfileTap();
    co_await _deps.profiles.ShowPlayerAsync(rival.owner_id, rival.name, rival.avatar_key, true);
}

Task<> PvpArenaPopupHandler::OpenStandingProfile(int rank) {
    const auto standings = _deps.league.GetStandings();
    const auto found = std::ranges::find(standings, rank, &ArenaStandingRow::rank);
    if (_isBusy || found == standings.end()) co_return;
    const Guard busy = Guard::Raise(_isBusy);
    const ArenaStandingRow row = *found;
    _deps.analytics.LogProfileTap();
    if (row.owner_id == _deps.league.GetOwnUserId())
        co_await _deps.profiles.ShowLocalPlayerAsync(true);
    else
        co_await _deps.profiles.ShowPlayerAsync(row.owner_id, row.name, row.avatar_key, true);
}

PvpArenaRewardsData PvpArenaPopupHandler::BuildRewardsData() {
    const auto league = static_cast<LeagueType>(_rewardsLeague);
    std::optional<TimeSpan> remaining = _deps.league.TryGetWeekTimeRemaining();
    if (_rewardsBoard == 0) remaining = _deps.arena.TryGetTicketRefreshTimeRemaining();
    PvpArenaRewardsData data{.board = _rewardsBoard,
                             .leagueName = _deps.leagueIcons.GetDisplayName(league),
                             .leagueIcon = std::string(_deps.leagueIcons.GetIcon(league)),
                             .remaining = remaining,
                             .ownerRank = _deps.league.GetOwnRank(),
                             .onBoard = Bind([this](int board) { StepRewards(board, 0); }),
                             .onLeagueStep = Bind([this](int step) { StepRewards(_rewardsBoard, step); })};
    const int ownRank = league == _deps.league.GetLeague() ? _deps.league.GetOwnRank() : 0;
    for (const PvpArenaRewardEntry& tier : _deps.arena.GetRewardTiers(league, _rewardsBoard))
        data.tiers.push_back({tier.fromRank == tier.toRank
                                  ? NumberFormatter::ToOrdinal(tier.fromRank)
                                  : fmt::format("{} - {}", NumberFormatter::ToOrdinal(tier.fromRank),
                                                NumberFormatter::ToOrdinal(tier.toRank)),
                              _deps.display.ToRewardItemDataList(_deps.rewardFactory.Create(tier.rewards)),
                              ownRank >= 1 && tier.fromRank <= ownRank && ownRank <= tier.toRank});
    return data;
}

void PvpArenaPopupHandler::StepRewards(int board, int leagueStep) {
    _rewardsBoard = std::clamp(board, 0, 1);
    _rewardsLeague = std::clamp(_rewardsLeague + leagueStep, 0, LeagueCount - 1);
    if (_rewardsPopup) _rewardsPopup->Refresh(BuildRewardsData());
}

Task<> PvpArenaPopupHandler::OpenRewards() {
    _deps.analytics.LogRewardsTap();
    const LeagueType current = _deps.league.GetLeague();
    if (_deps.arena.GetRewardTiers(current, 0).empty() && _deps.arena.GetRewardTiers(current, 1).empty())
        co_return _notices.Toast(ErrorToast);
    _rewardsPopup = _deps.popups.GetOrLoad<PvpArenaRewardsPopup>(PopupKeys::PvpArenaRewardsPopup);
    if (!_rewardsPopup) co_return _notices.Toast(ErrorToast);
    _rewardsBoard = 0;
    _rewardsLeague = static_cast<int>(_deps.league.GetLeague());
    co_await _rewardsPopup->ShowUntilClosed(BuildRewardsData());
    _rewardsPopup = nullptr;
}

Task<> PvpArenaPopupHandler::OpenLineup() {
    _deps.analytics.LogLineupTap();
    co_await _deps.lineupEditor.Execute();
    Redraw();
}

Task<> PvpArenaPopupHandler::OpenInfo() {
    co_await _deps.popups.ShowUntilClosed<PvpArenaInfoPopup>(PopupKeys::PvpArenaInfoPopup,
                                                             {_deps.arena.GetInfoTitle(), _deps.arena.GetInfoText()});
}

} // namespace vg
