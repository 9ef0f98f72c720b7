#pragma once

#include "base/container/Handler.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena_ui/ArenaNotices.h"
#include "pvp/arena_ui/PvpArenaPopup.h"
#include "pvp/arena_ui/PvpArenaRewardsPopup.h"
#include "pvp/arena_ui/PvpArenaShopPopup.h"
#include "pvp/arena_ui/PvpArenaTicketPurchasePopup.h"
#include "pvp/arena_ui/PvpChallengePopup.h"

#include <string>
#include <vector>

namespace vg {

class ArenaLeagueService;

class BasicRewardHandler;
class HeaderOverlay;
class IAdmonService;
class IPlayerProfiles;
class PopupLoader;
class PvpArenaAnalyticsService;
class PvpArenaLineupPopupHandler;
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
/// and its match, tickets, new rivals, the shop, the history, the rewards and the info; the lineup has an editor of
/// its own, which the lobby opens and waits for. Each step that waits for the server covers the screen, and a failure
/// ends in a toast.
class PvpArenaPopupHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        PvpArenaService& arena;
        ArenaLeagueService& league;
        PvpArenaAnalyticsService& analytics;
        PvpLineupService& lineup;
        Factory<PvpArenaLineupPopupHandler> lineupEditor;
        RewardFactory& rewardFactory;
        RewardDisplayService& display;
        Factory<BasicRewardHandler> rewards;
        IPlayerProfiles& profiles;
        IAdmonService& ads;
        const LeagueIconDatabaseSo& leagueIcons;
        SceneLoader& scenes;
        SceneTransitionController& transitions;
        Router& router;
        HeaderOverlay& header;
    };
    explicit PvpArenaPopupHandler(Deps deps) : _deps(std::move(deps)), _notices({_deps.router}) {}

    Task<> Execute();

private:
    /// The player is sent to the shop, from the popup that asks for gems or from the header: the arena makes way.
    void CloseForShopNavigation();
    /// Says why, while the week that the lobby shows has ended or the arena is paused.
    bool RefuseWhenClosed();
    /// The player's climb since the match, when their row moved.
    void RevealRank();

    PvpArenaPopupData BuildLobbyData();
    PvpChallengePopupData BuildChallengeData();
    PvpArenaTicketPurchaseData BuildTicketData();
    PvpArenaShopData BuildShopData();
    PvpArenaRewardsData BuildRewardsData();
    void Redraw();

    Task<> OpenChallenge();
    Task<> Challenge(int index);
    /// Plays the prepared match, and comes back to the lobby when its scene has gone.
    Task<> PlayMatch();
    Task<> OpenTickets();
    Task<> BuyTicket();
    Task<> WatchAdForTicket();
    /// A ticket was bought or granted: the ticket popup makes way for the lobby.
    void TicketsTaken();
    Task<> RefreshCandidates();
    Task<> OpenShop();
    Task<> PickShopItem(int index);
    Task<> OpenHistory();
    Task<> OpenProfile(int index);
    Task<> OpenStandingProfile(int rank);
    /// A rival of the challenge list.
    Task<> OpenRivalProfile(int index);
    Task<> OpenRewards();
    void StepRewards(int board, int leagueStep);
    /// The lineup editor, over the lobby until it closes.
    Task<> OpenLineup();
    Task<> OpenInfo();
    Task<> ShowLeagueChange();

    Deps _deps;
    ArenaNotices _notices;
    PvpArenaPopup* _lobby = nullptr;
    PvpChallengePopup* _challenge = nullptr;
    PvpArenaTicketPurchasePopup* _tickets = nullptr;
    PvpArenaShopPopup* _shop = nullptr;
    PvpArenaRewardsPopup* _rewardsPopup = nullptr;
    bool _isBusy = false;
    bool _matchStarted = false;
    /// The week rolled over while the lobby was open: it stays as it was, and challenges are refused.
    bool _weekEnded = false;
    PvpArenaStandingRowData _ownBeforeMatch;
    int _rewardsBoard = 0;
    int _rewardsLeague = 0;
    std::vector<PvpMatchHistoryEntry> _history;
    /// The shop's items as shown: the ids in their order.
    std::vector<std::string> _shopOrder;
};

} // namespace vg
