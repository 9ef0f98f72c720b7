#pragma once

#include "base/container/Handler.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena_ui/PvpArenaPopups.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vg {

class ArenaLeagueService;

class BasicRewardHandler;
class HeroService;
class IAdmonService;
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
        IAdmonService& ads;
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
    void Toast(std::string text, float seconds);
    /// Says why, while the week that the lobby shows has ended or the arena is paused.
    bool RefuseWhenClosed();
    /// The player's climb since the match, when their row moved.
    void RevealRank();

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
    Task<> OpenLineup();
    /// Opens the hero selection for a slot; a tap on any empty one fills the first free place.
    Task<> PickLineupHero(int slot);
    PvpArenaSelectHeroData BuildSelectHeroData();
    /// A tapped hero of the grid takes the header, and the one there goes back to the grid in its place.
    void HandleSelectHeroClicked(int index);
    /// The header's hero goes back to its place in the grid, and the slot is to be left free.
    void HandleRemovePressed();
    /// Puts the header's hero in the slot, or frees the slot, on the lineup being edited.
    void HandleSavePressed();
    void RefreshSelectHero();
    /// Whether an owned hero stands in a slot of the edited lineup other than `slot`.
    bool InAnotherSlot(const std::string& heroId, int slot) const;
    Task<> ConfirmLineup();
    /// Asks before unsaved changes are dropped.
    Task<> CloseLineup();
    /// Every hero, for a slot: those free first, then those in another slot, then those not owned.
    std::vector<std::string> BuildGridOrder(int slot) const;
    Task<> OpenInfo();
    Task<> ShowLeagueChange();

    Deps _deps;
    PvpArenaPopup* _lobby = nullptr;
    PvpChallengePopup* _challenge = nullptr;
    PvpArenaTicketPurchasePopup* _tickets = nullptr;
    PvpArenaShopPopup* _shop = nullptr;
    PvpArenaRewardsPopup* _rewardsPopup = nullptr;
    PvpArenaLineupPopup* _lineupPopup = nullptr;
    PvpArenaLineupSelectHeroPopup* _selectPopup = nullptr;
    bool _isBusy = false;
    bool _matchStarted = false;
    /// The week rolled over while the lobby was open: it stays as it was, and challenges are refused.
    bool _weekEnded = false;
    PvpArenaStandingRowData _ownBeforeMatch;
    int _rewardsBoard = 0;
    int _rewardsLeague = 0;
    std::vector<std::string> _pendingLineup;
    /// The hero selection: the slot it fills, the hero in its header, and the grid without that hero.
    int _editingSlot = 0;
    std::optional<std::string> _pendingHeroId;
    bool _editingOpenSlot = false;
    std::vector<std::string> _gridOrder;
    /// Each hero's place in the grid as first sorted, where a hero taken out of the header goes back.
    std::map<std::string, int, std::less<>> _gridRank;
    std::vector<PvpMatchHistoryEntry> _history;
    /// The shop's items as shown: the ids in their order.
    std::vector<std::string> _shopOrder;
};

} // namespace vg
