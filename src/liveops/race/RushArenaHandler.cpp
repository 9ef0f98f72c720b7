#include "liveops/race/RushArenaHandler.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "config/remote/ArenaSettings.h"
#include "core/flow/GameModeSelector.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/SceneMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/scenes/SceneTransitionController.h"
#include "core/text/Loc.h"
#include "data/player/InventoryDataRepo.h"
#include "inbox/InboxService.h"
#include "liveops/race/RushArenaAnalytics.h"
#include "liveops/race/RushArenaInboxService.h"
#include "liveops/race/RushArenaInfoPopup.h"
#include "liveops/race/RushArenaPopup.h"
#include "liveops/race/RushArenaRewardsPopup.h"
#include "liveops/race/RushArenaService.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/screens/profile/IPlayerProfiles.h"
#include "meta/services/rewards/RewardFactory.h"
#include "ui/lobby/HeaderOverlay.h"
#include "ui/popups/CloseForShop.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<> RushArenaHandler::Execute(RushArenaActiveState state) {
    // Others who open this player's row from the boards see the loadout as it is now.
    Spawn(ShareProfile());
    _popup = _deps.popups.GetOrLoad<RushArenaPopup>();
    if (!_popup) co_return;
    const Guard open = Guard::Raise(_isOpen);
    // A way to the shop closes the popup.
    const Subscription shop = CloseForShop(_deps.router, *_popup);
    const Subscription boards = _deps.race.ScoreSubmitted.Subscribe(Bind(this, &RushArenaHandler::RefreshFromSnapshot));
    // One opening for the visit, however many runs it steps aside for.
    _deps.funnel.LogOpen();
    _data = BuildPopupData(state);
    for (bool again = false;; again = true) {
        _isLeavingForRun = false;
        {
            // The gems and coins stay in sight in front of the popup while it shows.
            const Guard header = _deps.header.Open(false);
            co_await (again ? _popup->ShowAgainUntilClosed(*_data) : _popup->ShowUntilClosed(*_data));
        }
        if (!_isLeavingForRun) break;
        // The popup steps aside for the battle, and comes back with the menu, showing the boards as the run left them.
        co_await MenuShownAgain();
        RefreshFromSnapshot();
    }
    _data.reset();
    // A window may have ended meanwhile, and left mail.
    _deps.router.Publish(RefreshInboxCommand{});
}

Task<> RushArenaHandler::ShareProfile() {
    if (!co_await _deps.profiles.ShareOwnProfileAsync())
        GameLogger::LogWarning("RUSH_ARENA", "[RushArenaPopup] Scoped profile save failed — scouts may see stale data");
}

Task<> RushArenaHandler::MenuShownAgain() {
    const TaskSource<> shown;
    const Subscription visible = _deps.transitions.OnMenuVisibleChanged.Subscribe([shown](bool isVisible) {
        if (isVisible) shown.Complete();
    });
    co_await shown.GetFuture();
}

RushArenaPopupData RushArenaHandler::BuildPopupData(const RushArenaActiveState& state) {
    RushArenaService& race = _deps.race;
    return {.dailyRows = race.BoardRows(state.DailyBoard()),
            .eventRows = race.BoardRows(state.EventBoard()),
            .dailyRemaining = state.DailyTime(),
            .eventRemaining = state.EventTime(),
            .tickets = race.GetTicketCount(),
            .gemCost = race.GetEntryGemCost(),
            .hasRewardedAd = race.HasRewardedAd(),
            .onStart = Bind(this, &RushArenaHandler::Play),
            .onWatchAd = Bind(this, &RushArenaHandler::WatchAd),
            .onInfo = Bind(this, &RushArenaHandler::ShowInfo),
            .onRewards = Bind(this, &RushArenaHandler::ShowRewards),
            .onRowTapped = Bind([this](const RushArenaLeaderboardViewItemData& row) { return ShowPlayer(row); })};
}

void RushArenaHandler::RefreshFromSnapshot() {
    RushArenaService& race = _deps.race;
    if (!_data) return;
    const std::unique_ptr<RushArenaStateBase> snapshot = race.GetStateSnapshot();
    const auto* active = dynamic_cast<const RushArenaActiveState*>(snapshot.get());
    if (!active) return;
    // The boards and the ways in as they are now; the times left stay those of the opening, which the popup counts
    // down from.
    _data->dailyRows = race.BoardRows(active->DailyBoard());
    _data->eventRows = race.BoardRows(active->EventBoard());
    _data->tickets = race.GetTicketCount();
    _data->gemCost = race.GetEntryGemCost();
    _data->hasRewardedAd = race.HasRewardedAd();
    if (_isOpen) _popup->UpdateUI(*_data);
}

void RushArenaHandler::Toast(std::string_view key) { _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get(key)}); }

Task<> RushArenaHandler::Play() {
    if (_isStarting || _deps.transitions.IsTransitioning()) co_return;
    RushArenaService& race = _deps.race;
    const Guard starting = Guard::Raise(_isStarting);
    _deps.funnel.LogStartAttempt();
    // The cover lasts no longer than the start call, which is bounded.
    _deps.router.Publish(ShowBlockingLoadingCommand{});
    const Guard cover([&router = _deps.router] { router.Publish(HideBlockingLoadingCommand{}); });
    // The server gives the run its id before anything is paid, so that a start that fails costs nothing.
    const bool started = co_await race.StartRunAsync();
    if (!_isOpen) {
        race.ClearRun();
        co_return;
    }
    if (!started) {
        GameLogger::LogWarning("RUSH_ARENA", "[RushArenaPopup] start_run failed — entry not consumed");
        co_return Toast("RushArena/CouldnTStartTheMatch");
    }
    // A ticket when one is held, or else the day's next price in gems.
    if (!race.TrySpendTicket("rush_arena_entry")) {
        const int price = race.GetEntryGemCost();
        if (!race.TryPurchaseEntry("rush_arena_retry")) {
            race.ClearRun();
            co_return _deps.router.Publish(
                ShowInsufficientCurrencyCommand{CollectableIconType::Gem, price, "rush_arena_ticket"});
        }
    }
    _deps.funnel.LogStart();
    _deps.modes.SetGameMode(GameModeType::RushArena);
    // Popups are drawn above the battle, so this one steps aside rather than cover the fight, and opens again with
    // the menu.
    _isLeavingForRun = true;
    _popup->Hide();
    _deps.router.Publish(SceneTransitionCommand{SceneIndex::Gameplay});
}

Task<> RushArenaHandler::WatchAd() {
    if (!co_await _deps.race.WatchAdForTicket() || !_data) co_return;
    _data->tickets = _deps.race.GetTicketCount();
    _data->hasRewardedAd = _deps.race.HasRewardedAd();
    if (_isOpen) _popup->UpdateUI(*_data);
}

void RushArenaHandler::ShowInfo() {
    // The texts of the player's language, or else the remote section's.
    const RushArenaConfig* config = _deps.race.Config();
    const RushArenaConfig defaults;
    const RushArenaConfig& section = config ? *config : defaults;
    _deps.popups.Show<RushArenaInfoPopup>(
        {Loc::Get("RushArena/InfoTitle", section.infoTitle), Loc::Get("RushArena/InfoText", section.infoText)});
}

void RushArenaHandler::ShowRewards() {
    _deps.funnel.LogTapRewards();
    RushArenaService& race = _deps.race;
    RushArenaRewardsPopupData data{.dailyRemaining = race.TryGetRemainingDailyTime(),
                                   .eventRemaining = race.TryGetRemainingEventTime()};
    const auto tiles = [this](const std::vector<RewardItem>& rewards) {
        return _deps.display.ToRewardItemDataList(_deps.rewardFactory.Create(rewards));
    };
    for (const LeaderboardType board : {LeaderboardType::Daily, LeaderboardType::Event}) {
        RushArenaRewardTabViewData& tab = data.tabs[static_cast<std::size_t>(board)];
        if (const RushArenaConfig* config = race.Config())
            for (const RushArenaRewardEntry& band :
                 board == LeaderboardType::Daily ? config->dailyRewards : config->eventRewards)
                tab.tiers.push_back({band.from, band.to, tiles(band.rewards)});
        if (const auto& list = race.Board(board)) {
            tab.ownerRank = list->owner_record.rank;
            // A place without a score has won nothing yet.
            if (list->owner_record.score > 0)
                tab.ownerRewards = tiles(_deps.mail.GetRewardsForRank(list->leaderboard_id, tab.ownerRank));
        }
    }
    _deps.popups.Show<RushArenaRewardsPopup>(std::move(data));
}

Task<> RushArenaHandler::ShowPlayer(RushArenaLeaderboardViewItemData row) {
    if (_isShowingPlayer) co_return;
    const Guard showing = Guard::Raise(_isShowingPlayer);
    _deps.funnel.LogProfileTap();
    if (row.isLocal)
        co_await _deps.profiles.ShowLocalPlayerAsync(false);
    else if (!row.ownerId.empty()) // A row that names nobody has no profile to fetch.
        co_await _deps.profiles.ShowPlayerAsync(row.ownerId, row.username, row.avatarKey, false);
}

} // namespace vg
