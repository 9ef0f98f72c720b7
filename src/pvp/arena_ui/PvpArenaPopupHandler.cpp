#include "pvp/arena_ui/PvpArenaPopupHandler.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "config/visuals/LeagueIconDatabaseSo.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/SceneMessages.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/SceneTransitionController.h"
#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "data/loadout/HeroDataRepo.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/screens/profile/IPlayerProfiles.h"
#include "meta/services/heroes/HeroService.h"
#include "meta/services/rewards/RewardFactory.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena/PvpArenaAnalyticsService.h"
#include "pvp/arena/PvpArenaService.h"
#include "pvp/arena/PvpLineupService.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "PVP_ARENA";
constexpr std::string_view Source = "pvp_arena";
/// A scene that doesn't start within this many frames never will.
constexpr int SceneStartFrames = 600;

std::string PowerText(std::int64_t power) { return NumberFormatter::ToCompact(power); }

} // namespace

Task<> PvpArenaPopupHandler::Execute() {
    _lobby = _deps.popups.GetOrLoad<PvpArenaPopup>(PopupKeys::PvpArenaPopup);
    if (!_lobby) co_return Toast("Common/SomethingWentWrong");
    if (!co_await Blocking(_deps.league.EnterArenaAsync(), "Common/SomethingWentWrong")) co_return;
    Keep(_deps.league.StateRefreshed.Subscribe(Bind(this, &PvpArenaPopupHandler::Redraw)));
    Keep(_deps.arena.ResultSubmitted.Subscribe(Bind(this, &PvpArenaPopupHandler::Redraw)));
    _deps.analytics.LogEnter();
    while (true) {
        if (!_lobby->Show(BuildLobbyData())) co_return;
        _deps.analytics.LogInteraction("card_success");
        if (_matchStarted) {
            _matchStarted = false;
            _lobby->RevealRank(_ownBeforeMatch);
        }
        co_await ShowLeagueChange();
        co_await _lobby->WhenHidden();
        // The lobby stands aside for a match, and comes back once its scene has gone.
        if (!_matchStarted) co_return;
        co_await PlayMatch();
    }
}

Task<bool> PvpArenaPopupHandler::Blocking(Task<bool> call, std::string failureKey) {
    _deps.router.Publish(ShowBlockingLoadingCommand{});
    bool succeeded = false;
    try {
        succeeded = co_await std::move(call);
    } catch (const std::exception& error) {
        GameLogger::LogWarning(Tag, "[PvpArenaPopupHandler] A call failed: {0}", error.what());
    }
    _deps.router.Publish(HideBlockingLoadingCommand{});
    if (!succeeded && !failureKey.empty()) Toast(failureKey);
    co_return succeeded;
}

void PvpArenaPopupHandler::Toast(std::string_view key) { _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get(key)}); }

PvpArenaPopupData PvpArenaPopupHandler::BuildLobbyData() {
    const ArenaLeagueService& league = _deps.league;
    const std::string own = league.GetOwnUserId();
    const auto standings = league.GetStandings();
    const int promote = league.GetPromoteCount();
    const int demoteFrom = static_cast<int>(standings.size()) - league.GetDemoteCount();
    PvpArenaPopupData data{.leagueName = _deps.leagueIcons.GetDisplayName(league.GetLeague()),
                           .leagueIcon = std::string(_deps.leagueIcons.GetIcon(league.GetLeague())),
                           .rankText = league.GetOwnRank() > 0 ? NumberFormatter::ToOrdinal(league.GetOwnRank()) : "-",
                           .score = league.GetOwnScore(),
                           .tickets = _deps.arena.GetTicketCount(),
                           .weekRemaining = league.TryGetWeekTimeRemaining(),
                           .onChallenge = Bind(this, &PvpArenaPopupHandler::OpenChallenge),
                           .onAddTickets = Bind(this, &PvpArenaPopupHandler::OpenTickets),
                           .onShop = Bind(this, &PvpArenaPopupHandler::OpenShop),
                           .onHistory = Bind(this, &PvpArenaPopupHandler::OpenHistory),
                           .onRewards = Bind(this, &PvpArenaPopupHandler::OpenRewards),
                           .onLineup = Bind(this, &PvpArenaPopupHandler::OpenLineup),
                           .onInfo = Bind(this, &PvpArenaPopupHandler::OpenInfo),
                           .onProfile = Bind(this, &PvpArenaPopupHandler::OpenStandingProfile)};
    if (data.leagueName.empty()) data.leagueName = league.GetLeagueName();
    for (const ArenaStandingRow& row : standings) {
        const StandingZone zone =
            row.rank <= promote && league.GetLeague() != LeagueType::League_4     ? StandingZone::Promote
            : row.rank > demoteFrom && league.GetLeague() != LeagueType::League_0 ? StandingZone::Demote
                                                                                  : StandingZone::Stay;
        data.rows.push_back(
            {row.rank, row.name, row.score, PowerText(row.power), row.avatar_key, row.owner_id == own, zone});
    }
    return data;
}

void PvpArenaPopupHandler::Redraw() {
    if (_lobby) _lobby->Refresh(BuildLobbyData());
    if (_challenge) _challenge->Refresh(BuildChallengeData());
    if (_tickets) _tickets->Refresh(BuildTicketData());
}

Task<bool> ShowLeagueChangePopup(PopupLoader& popups, const LeagueIconDatabaseSo& icons, ArenaLeagueChange change) {
    return popups.ShowUntilClosed<PvpArenaLeagueChangePopup>(
        PopupKeys::PvpArenaLeagueChangePopup,
        {std::string(icons.GetIcon(change.oldLeague)), std::string(icons.GetIcon(change.newLeague)),
         icons.GetDisplayName(change.oldLeague), icons.GetDisplayName(change.newLeague),
         change.oldLeague != change.newLeague, change.IsPromotion()});
}

Task<> PvpArenaPopupHandler::ShowLeagueChange() {
    if (const auto change = _deps.league.TryConsumeLeagueChange())
        co_await ShowLeagueChangePopup(_deps.popups, _deps.leagueIcons, *change);
}

PvpChallengePopupData PvpArenaPopupHandler::BuildChallengeData() {
    PvpChallengePopupData data{.tickets = _deps.arena.GetTicketCount(),
                               .refreshCost = _deps.arena.GetRefreshCost(),
                               .onChallenge = Bind(this, &PvpArenaPopupHandler::Challenge),
                               .onRefresh = Bind(this, &PvpArenaPopupHandler::RefreshCandidates)};
    for (const ArenaCandidateRow& row : _deps.league.GetCandidates())
        data.candidates.push_back(
            {row.name, row.avatar_key, row.score, PowerText(row.power), row.win_points, row.loss_points});
    return data;
}

Task<> PvpArenaPopupHandler::OpenChallenge() {
    if (_isBusy) co_return;
    if (_deps.league.IsPaused()) {
        _deps.router.Publish(
            ShowGlobalInfoCommand{ArenaLeagueService::PausedMessage(), ArenaLeagueService::PausedMessageDuration});
        co_return;
    }
    {
        const Guard busy = Guard::Raise(_isBusy);
        if (!co_await Blocking(_deps.league.RefreshStandingsAsync(false), "Common/SomethingWentWrong")) co_return;
    }
    _challenge = _deps.popups.GetOrLoad<PvpChallengePopup>(PopupKeys::PvpChallengePopup);
    if (!_challenge) co_return Toast("Common/SomethingWentWrong");
    co_await _challenge->ShowUntilClosed(BuildChallengeData());
    _challenge = nullptr;
}

Task<> PvpArenaPopupHandler::Challenge(int index) {
    const auto candidates = _deps.league.GetCandidates();
    if (_isBusy || index < 0 || index >= static_cast<int>(candidates.size())) co_return;
    // Without a ticket no run starts: a run that is started is a loss until it is completed.
    if (!_deps.arena.HasTickets()) {
        Toast("PvpArena/NotEnoughTickets");
        co_return co_await OpenTickets();
    }
    const ArenaCandidateRow rival = candidates[static_cast<std::size_t>(index)];
    const Guard busy = Guard::Raise(_isBusy);
    _deps.analytics.LogInteraction("challenge_attempt");
    if (!co_await Blocking(_deps.arena.TryStartMatchAsync(rival.owner_id, rival.avatar_key), "")) co_return;
    _deps.arena.TrySpendTicket(Source);
    _deps.analytics.LogInteraction("challenge_success");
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
    co_await Blocking(_deps.league.RefreshStandingsAsync(false), "");
}

PvpArenaTicketPurchaseData PvpArenaPopupHandler::BuildTicketData() {
    return {.tickets = _deps.arena.GetTicketCount(),
            .price = _deps.arena.GetTicketPurchaseCost(),
            .remainingToday = _deps.arena.GetRemainingPurchasesToday(),
            .adAvailable = _deps.arena.GetRemainingAdChancesToday() > 0,
            .onBuy = Bind(this, &PvpArenaPopupHandler::BuyTicket),
            .onWatchAd = Bind(this, &PvpArenaPopupHandler::WatchAdForTicket)};
}

Task<> PvpArenaPopupHandler::OpenTickets() {
    _tickets = _deps.popups.GetOrLoad<PvpArenaTicketPurchasePopup>(PopupKeys::PvpArenaTicketPurchasePopup);
    if (!_tickets) co_return Toast("Common/SomethingWentWrong");
    co_await _tickets->ShowUntilClosed(BuildTicketData());
    _tickets = nullptr;
}

Task<> PvpArenaPopupHandler::BuyTicket() {
    if (_deps.arena.GetRemainingPurchasesToday() <= 0) co_return Toast("PvpArena/NoPurchasesLeftToday");
    if (_deps.arena.TryPurchaseTickets(1, Source)) Redraw();
}

Task<> PvpArenaPopupHandler::WatchAdForTicket() {
    if (_isBusy) co_return;
    const Guard busy = Guard::Raise(_isBusy);
    if (co_await _deps.arena.WatchAdForTicket()) Redraw();
}

Task<> PvpArenaPopupHandler::RefreshCandidates() {
    if (_isBusy || _deps.arena.IsRefreshThrottled()) co_return;
    const Guard busy = Guard::Raise(_isBusy);
    if (co_await Blocking(_deps.arena.TryRefreshChallengeAsync(std::string(Source)), "")) Redraw();
}

PvpArenaShopData PvpArenaPopupHandler::BuildShopData() {
    PvpArenaShopData data{.coupons = _deps.arena.GetPvpArenaCurrency(),
                          .weekRemaining = _deps.league.TryGetWeekTimeRemaining(),
                          .onBuy = Bind(this, &PvpArenaPopupHandler::PickShopItem)};
    for (const PvpArenaShopItemEntry& item : _deps.arena.GetShopItems())
        data.items.push_back({_deps.display.ToRewardItemData(_deps.rewardFactory.Create(item.reward)), item.price,
                              _deps.arena.GetShopItemRemaining(item)});
    return data;
}

Task<> PvpArenaPopupHandler::OpenShop() {
    _deps.analytics.LogInteraction("shop_tap");
    _shop = _deps.popups.GetOrLoad<PvpArenaShopPopup>(PopupKeys::PvpArenaShopPopup);
    if (!_shop) co_return Toast("Common/SomethingWentWrong");
    co_await _shop->ShowUntilClosed(BuildShopData());
    _shop = nullptr;
}

Task<> PvpArenaPopupHandler::PickShopItem(int index) {
    const auto items = _deps.arena.GetShopItems();
    if (_isBusy || index < 0 || index >= static_cast<int>(items.size())) co_return;
    const PvpArenaShopItemEntry item = items[static_cast<std::size_t>(index)];
    const int remaining = _deps.arena.GetShopItemRemaining(item);
    if (remaining <= 0) co_return Toast("PvpArenaShop/SoldOut");
    if (item.price > _deps.arena.GetPvpArenaCurrency()) co_return Toast("PvpArena/NotEnoughCoupons");
    const Guard busy = Guard::Raise(_isBusy);
    const int affordable =
        static_cast<int>(std::min<std::int64_t>(remaining, _deps.arena.GetPvpArenaCurrency() / item.price));
    int quantity = 0;
    co_await _deps.popups.ShowUntilClosed<PvpArenaShopPurchasePopup>(
        PopupKeys::PvpArenaShopPurchasePopup,
        {_deps.display.ToRewardItemData(_deps.rewardFactory.Create(item.reward)), item.price, affordable,
         _deps.arena.GetPvpArenaCurrency(), [&quantity](int chosen) { quantity = chosen; }});
    if (quantity < 1) co_return;
    auto granted = _deps.arena.TryPurchaseShopItem(item.id, quantity, Source);
    if (!granted) co_return Toast("PvpArena/NotEnoughCoupons");
    if (_shop) _shop->Refresh(BuildShopData());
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
    if (!entries) co_return Toast("Common/SomethingWentWrong");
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
    _deps.analytics.LogInteraction("profile_tap");
    co_await _deps.profiles.ShowPlayerAsync(rival.ownerId, rival.username, rival.avatarKey, true);
}

Task<> PvpArenaPopupHandler::OpenStandingProfile(int rank) {
    const auto standings = _deps.league.GetStandings();
    const auto found = std::ranges::find(standings, rank, &ArenaStandingRow::rank);
    if (_isBusy || found == standings.end()) co_return;
    const Guard busy = Guard::Raise(_isBusy);
    const ArenaStandingRow row = *found;
    _deps.analytics.LogInteraction("profile_tap");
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
                             .onBoard = Bind([this](int board) { StepRewards(board, 0); }),
                             .onLeagueStep = Bind([this](int step) { StepRewards(_rewardsBoard, step); })};
    for (const PvpArenaRewardEntry& tier : _deps.arena.GetRewardTiers(league, _rewardsBoard))
        data.tiers.push_back({tier.fromRank == tier.toRank
                                  ? NumberFormatter::ToOrdinal(tier.fromRank)
                                  : fmt::format("{} - {}", NumberFormatter::ToOrdinal(tier.fromRank),
                                                NumberFormatter::ToOrdinal(tier.toRank)),
                              _deps.display.ToRewardItemDataList(_deps.rewardFactory.Create(tier.rewards))});
    return data;
}

void PvpArenaPopupHandler::StepRewards(int board, int leagueStep) {
    _rewardsBoard = std::clamp(board, 0, 1);
    _rewardsLeague = std::clamp(_rewardsLeague + leagueStep, 0, LeagueCount - 1);
    if (_rewardsPopup) _rewardsPopup->Refresh(BuildRewardsData());
}

Task<> PvpArenaPopupHandler::OpenRewards() {
    _deps.analytics.LogInteraction("rewards_tap");
    _rewardsPopup = _deps.popups.GetOrLoad<PvpArenaRewardsPopup>(PopupKeys::PvpArenaRewardsPopup);
    if (!_rewardsPopup) co_return Toast("Common/SomethingWentWrong");
    _rewardsBoard = 0;
    _rewardsLeague = static_cast<int>(_deps.league.GetLeague());
    co_await _rewardsPopup->ShowUntilClosed(BuildRewardsData());
    _rewardsPopup = nullptr;
}

PvpArenaLineupData PvpArenaPopupHandler::BuildLineupData() {
    PvpArenaLineupData data{.powerText = PowerText(_deps.lineup.GetLineupPower(_pendingLineup)),
                            .canAdd = _deps.lineup.CanAddHero(_pendingLineup),
                            .onSlot = Bind(this, &PvpArenaPopupHandler::PickLineupHero),
                            .onRemove = Bind(this, &PvpArenaPopupHandler::RemoveLineupHero),
                            .onConfirm = Bind(this, &PvpArenaPopupHandler::ConfirmLineup)};
    for (const std::string& id : _pendingLineup) {
        data.slots.push_back({id, fmt::format("heroes/{}/portrait", id), _deps.heroes.GetDisplayInfo(id).name,
                              _deps.heroes.GetHeroLevel(id)});
    }
    return data;
}

Task<> PvpArenaPopupHandler::OpenLineup() {
    _deps.analytics.LogInteraction("lineup_tap");
    _lineupPopup = _deps.popups.GetOrLoad<PvpArenaLineupPopup>(PopupKeys::PvpArenaLineupPopup);
    if (!_lineupPopup) co_return Toast("Common/SomethingWentWrong");
    _deps.lineup.EnsureLeader();
    _pendingLineup = _deps.lineup.GetLineup();
    co_await _lineupPopup->ShowUntilClosed(BuildLineupData());
    _lineupPopup = nullptr;
}

Task<> PvpArenaPopupHandler::PickLineupHero(int slot) {
    if (_isBusy || slot < 0 || slot > static_cast<int>(_pendingLineup.size())) co_return;
    if (slot == static_cast<int>(_pendingLineup.size()) && !_deps.lineup.CanAddHero(_pendingLineup))
        co_return Toast("PvpArenaLineup/NoSpareHero");
    const auto& owned = _deps.heroes.GetOwnedHeroes();
    std::vector<std::string> ids;
    PvpArenaSelectHeroData data;
    for (const HeroData& hero : owned) {
        ids.push_back(hero.id);
        data.heroes.push_back({fmt::format("heroes/{}/portrait", hero.id), _deps.heroes.GetDisplayInfo(hero.id).name,
                               hero.heroLevel, PvpLineupService::IsInLineup(_pendingLineup, hero.id)});
    }
    int picked = -1;
    data.onPick = [&picked](int index) { picked = index; };
    co_await _deps.popups.ShowUntilClosed<PvpArenaLineupSelectHeroPopup>(PopupKeys::PvpArenaLineupSelectHeroPopup,
                                                                         std::move(data));
    if (picked < 0 || picked >= static_cast<int>(ids.size())) co_return;
    if (_deps.lineup.AssignHeroToPending(_pendingLineup, slot, ids[static_cast<std::size_t>(picked)]) && _lineupPopup)
        _lineupPopup->Refresh(BuildLineupData());
}

void PvpArenaPopupHandler::RemoveLineupHero(int slot) {
    if (_isBusy || slot < 0 || slot >= static_cast<int>(_pendingLineup.size())) return;
    const std::string id = _pendingLineup[static_cast<std::size_t>(slot)];
    if (PvpLineupService::RemoveFromPending(_pendingLineup, id) && _lineupPopup)
        _lineupPopup->Refresh(BuildLineupData());
}

Task<> PvpArenaPopupHandler::ConfirmLineup() {
    if (_isBusy) co_return;
    const Guard busy = Guard::Raise(_isBusy);
    const std::vector<std::string> before = _deps.lineup.GetLineup();
    if (!co_await Blocking(_deps.lineup.TryCommitLineupAsync(_pendingLineup), "PvpArenaLineup/SaveFailed")) co_return;
    const auto report = [this](std::string_view type, const std::vector<std::string>& from,
                               const std::vector<std::string>& against) {
        for (std::size_t slot = 0; slot < from.size(); ++slot)
            if (!PvpLineupService::IsInLineup(against, from[slot]))
                _deps.analytics.LogLineupChange(type, from[slot], _deps.heroes.GetHeroLevel(from[slot]),
                                                _deps.heroes.GetHeroStars(from[slot]), static_cast<int>(slot) + 1);
    };
    report("add_hero", _pendingLineup, before);
    report("remove_hero", before, _pendingLineup);
    Toast("PvpArenaLineup/Saved");
    if (_lineupPopup) _lineupPopup->Hide();
}

Task<> PvpArenaPopupHandler::OpenInfo() {
    co_await _deps.popups.ShowUntilClosed<PvpArenaInfoPopup>(PopupKeys::PvpArenaInfoPopup,
                                                             {_deps.arena.GetInfoTitle(), _deps.arena.GetInfoText()});
}

} // namespace vg
