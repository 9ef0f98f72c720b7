#pragma once

#include "base/signals/Signal.h"
#include "liveops/ports/SideModePorts.h"
#include "liveops/race/RushArenaResultBoard.h"
#include "liveops/race/RushArenaService.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"
#include "ui/popups/ResultEntrance.h"

namespace vg {

struct WinLosePopupAnimationConfig;

struct WinLoseRushArenaPopupData {
    GameResult result{};
    /// The run's score.
    int killCount = 0;
    bool showViewItems = false;
    /// What the server made of the run, for the climb on the board; none shows no board.
    const IRushArenaRunResultProvider* rankProvider = nullptr;
};

/// The end of a race run: won or lost and the kills, and once the server has ranked the run, the player's climb on
/// the day's board. Its buttons only report; the result's handler decides what follows.
class WinLoseRushArenaPopup final : public PopupBase<WinLoseRushArenaPopupData> {
public:
    static constexpr PopupKey Key = "Popup_Win_Lose_RushArena";
    static constexpr float RankPollIntervalSeconds = 0.25f;

    struct Deps {
        const WinLosePopupAnimationConfig& config;
    };
    WinLoseRushArenaPopup(Node& node, Deps deps);

    Signal<> ConfirmClicked;
    Signal<> ViewItemsClicked;

    /// For the developer: starts a run of the race, sends `debugScore` for it, and shows the result as a won run with
    /// that many kills, confirmed by hiding. Does nothing where the game has no race.
    Task<> TestResultFlowWithScore();
    int debugScore = 300;

private:
    void OnShow(const WinLoseRushArenaPopupData& data) override;
    Task<> PlayShowAnimation();
    Task<> RevealRankWhenReadyAsync();
    Task<> RunRankRevealAsync();
    void HideRankPanels();
    void OnConfirmPressed();
    void OnViewItemsPressed();

    Deps _deps;
    Node& _rankContainer = Find("rankContainer");
    Node& _loadingPanel = Find("loadingPanel");
    Node& _loadedPanel = Find("loadedPanel");
    RushArenaResultBoard& _board;
    ResultEntrance _entrance;
    Subscription _testConfirm;
};

} // namespace vg
