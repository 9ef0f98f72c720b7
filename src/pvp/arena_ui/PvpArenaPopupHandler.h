#pragma once

#include "base/container/Handler.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena_ui/ArenaVisit.h"
#include "pvp/arena_ui/PvpArenaPopup.h"
#include "pvp/arena_ui/PvpArenaRewardsPopup.h"

#include <memory>

namespace vg {

class ArenaLeagueService;

class HeaderOverlay;
class IPlayerProfiles;
class PopupLoader;
class PvpArenaAnalyticsService;
class PvpArenaChallengeFlow;
class PvpArenaHistoryFlow;
class PvpArenaLeagueChangePopupHandler;
class PvpArenaLineupPopupHandler;
class PvpArenaService;
class PvpArenaShopFlow;
class PvpArenaTicketFlow;
class PvpLineupService;
class RewardDisplayService;
class ProfileService;
class RewardFactory;
class Router;
struct LeagueIconDatabaseSo;

/// One opening of the arena. It enters the week and shows the lobby with the bracket's table, the player's climb
/// after a match and a new league; the rewards, the info and the profiles of the table open from it, and the
/// challenge with its match, the tickets, the shop and the history run as flows of their own over the same opening.
/// The lineup has an editor of its own, which the lobby opens and waits for. Each step that waits for the server
/// covers the screen, and a failure ends in a toast.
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
        IPlayerProfiles& profiles;
        const ProfileService& profile;
        const LeagueIconDatabaseSo& leagueIcons;
        Router& router;
        Factory<PvpArenaChallengeFlow> challenge;
        Factory<PvpArenaTicketFlow> tickets;
        Factory<PvpArenaShopFlow> shop;
        Factory<PvpArenaHistoryFlow> history;
        Factory<PvpArenaLeagueChangePopupHandler> leagueChange;
        HeaderOverlay& header;
    };
    explicit PvpArenaPopupHandler(Deps deps);
    ~PvpArenaPopupHandler() override;

    Task<> Execute();

private:
    /// The player is sent to the shop, from the popup that asks for gems or from the header: the arena makes way.
    void CloseForShopNavigation();
    /// A match's result is in: the lobby shows it once the menu is back, with the player's climb when their row moved.
    void OnResultSubmitted();
    Task<> RevealRank(int match);

    PvpArenaPopupData BuildLobbyData();
    PvpArenaRewardsPopupData BuildRewardsData() const;
    void Redraw();

    Task<> OpenStandingProfile(PvpArenaLeaderboardViewItemData row);
    Task<> OpenRewards();
    /// The lineup editor, over the lobby until it closes.
    Task<> OpenLineup();
    Task<> OpenInfo();
    Task<> ShowLeagueChange();

    Deps _deps;
    ArenaVisit _visit;
    std::unique_ptr<PvpArenaTicketFlow> _tickets;
    std::unique_ptr<PvpArenaChallengeFlow> _challenge;
    std::unique_ptr<PvpArenaShopFlow> _shop;
    std::unique_ptr<PvpArenaHistoryFlow> _history;
};

} // namespace vg
