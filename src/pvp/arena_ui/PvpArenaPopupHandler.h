#pragma once

#include "base/container/Handler.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena_ui/PvpArenaPopups.h"

#include <string>
#include <vector>

namespace vg {

class ArenaLeagueService;

class BasicRewardHandler;
class HeroService;
class IPlayerProfiles;
class PopupLoader;
class PvpArenaAnalyticsService;
class PvpArenaService;
class PvpLineupService;
class RewardDisplayService;
class RewardFactory;
class Router;
class SceneLoader;
class SceneTransitionController;
struct LeagueIconDatabaseSo;

/// Shows how a seating moved the player, or kept them where they were.
Task<bool> ShowLeagueChangePopup(PopupLoader& popups, const LeagueIconDatabaseSo& icons, ArenaLeagueChange change);

/// One opening of the arena. It enters the week, shows the lobby, and runs every flow that starts there: a challenge
/// and its match, tickets, new rivals, the shop, the history, the rewards, the lineup and the info. Each step that
/// waits for the server covers the screen, and a failure ends in a toast.
class PvpArenaPopupHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        PvpArenaService& arena;
        ArenaLeagueService& league;
        PvpArenaAnalyticsService& analytics;
        PvpLineupService& lineup;
        HeroService& heroes;
        RewardFactory& rewardFactory;
        RewardDisplayService& display;
        Factory<BasicRewardHandler> rewards;
        IPlayerProfiles& profiles;
        const LeagueIconDatabaseSo& leagueIcons;
        SceneLoader& scenes;
        SceneTransitionController& transitions;
        Router& router;
    };
    explicit PvpArenaPopupHandler(Deps deps) : _deps(std::move(deps)) {}

    Task<> Execute();

private:
    /// Covers the screen while the call runs; false, with a toast, when it fails.
    Task<bool> Blocking(Task<bool> call, std::string failureKey);
    void Toast(std::string_view key);

    PvpArenaPopupData BuildLobbyData();
    PvpChallengePopupData BuildChallengeData();
    PvpArenaTicketPurchaseData BuildTicketData();
    PvpArenaShopData BuildShopData();
    PvpArenaRewardsData BuildRewardsData();
    PvpArenaLineupData BuildLineupData();
    void Redraw();

    Task<> OpenChallenge();
    Task<> Challenge(int index);
    /// Plays the prepared match, and comes back to the lobby when its scene has gone.
    Task<> PlayMatch();
    Task<> OpenTickets();
    Task<> BuyTicket();
    Task<> WatchAdForTicket();
    Task<> RefreshCandidates();
    Task<> OpenShop();
    Task<> PickShopItem(int index);
    Task<> OpenHistory();
    Task<> OpenProfile(int index);
    Task<> OpenStandingProfile(int rank);
    Task<> OpenRewards();
    void StepRewards(int board, int leagueStep);
    Task<> OpenLineup();
    Task<> PickLineupHero(int slot);
    void RemoveLineupHero(int slot);
    Task<> ConfirmLineup();
    Task<> OpenInfo();
    Task<> ShowLeagueChange();

    Deps _deps;
    PvpArenaPopup* _lobby = nullptr;
    PvpChallengePopup* _challenge = nullptr;
    PvpArenaTicketPurchasePopup* _tickets = nullptr;
    PvpArenaShopPopup* _shop = nullptr;
    PvpArenaRewardsPopup* _rewardsPopup = nullptr;
    PvpArenaLineupPopup* _lineupPopup = nullptr;
    bool _isBusy = false;
    bool _matchStarted = false;
    PvpArenaStandingRowData _ownBeforeMatch;
    int _rewardsBoard = 0;
    int _rewardsLeague = 0;
    std::vector<std::string> _pendingLineup;
    std::vector<PvpMatchHistoryEntry> _history;
};

} // namespace vg
