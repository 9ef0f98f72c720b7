#pragma once

#include "base/container/Handler.h"
#include "liveops/race/RushArenaPopup.h"
#include "liveops/race/RushArenaStates.h"

#include <optional>

namespace vg {

class GameModeSelector;
class HeaderOverlay;
class IPlayerProfiles;
class InventoryDataRepo;
class RewardDisplayService;
class RewardFactory;
class RushArenaInboxService;
class PopupLoader;
class Router;
class RushArenaAnalytics;
class RushArenaPopup;
class RushArenaService;
class SceneTransitionController;
struct RushArenaLeaderboardViewItemData;

/// One visit to the race's popup. A run is announced to the server first, and paid only once it has its id.
class RushArenaHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        RushArenaService& race;
        RushArenaAnalytics& funnel;
        InventoryDataRepo& inventory;
        GameModeSelector& modes;
        SceneTransitionController& transitions;
        IPlayerProfiles& profiles;
        RushArenaInboxService& mail;
        RewardFactory& rewardFactory;
        RewardDisplayService& display;
        Router& router;
        HeaderOverlay& header;
    };
    explicit RushArenaHandler(Deps deps) : _deps(deps) {}

    /// Shows the popup for the race as the state that opened it stands, and ends once the popup is closed.
    Task<> Execute(RushArenaActiveState state);

private:
    RushArenaPopupData BuildPopupData(const RushArenaActiveState& state);
    /// The boards from the service's state as it is now, with the tickets and price read again; only while the race
    /// is active.
    void RefreshFromSnapshot();
    void Toast(std::string_view key);
    Task<> Play();
    Task<> MenuShownAgain();
    Task<> ShareProfile();
    Task<> ShowPlayer(RushArenaLeaderboardViewItemData row);
    Task<> WatchAd();
    void ShowInfo();
    void ShowRewards();

    Deps _deps;
    RushArenaPopup* _popup = nullptr;
    /// The popup's record, from the opening to the close.
    std::optional<RushArenaPopupData> _data;
    bool _isOpen = false;
    /// From the start call until the battle starts or the run is dropped.
    bool _isStarting = false;
    /// The popup closed for a run, and opens again when the battle is over.
    bool _isLeavingForRun = false;
    /// While a profile is fetched, other taps on the board wait.
    bool _isShowingPlayer = false;
};

} // namespace vg
