#pragma once

#include "liveops/events/EventMilestoneStrip.h"
#include "liveops/trail/TrailMoveControls.h"
#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <string>
#include <vector>

namespace vg {

class EventBoardView;
struct TreasureHuntThemeRegistry;

/// One step of the trail's milestone strip.
struct TreasureHuntMilestoneStepModel {
    int StepIndex = 0;
    int PointsRequired = 0;
    EventMilestoneState State = EventMilestoneState::Locked;
    RewardItemData RewardDisplay;
};

struct TreasureHuntPopupData {
    std::string ThemeKey;
    /// The magic shears' icon, as the rewards show it; the shears and the baskets wear the theme's.
    std::string magicShearIcon;
    TrailMoveControlsData controls;
    std::function<void()> onExchange{};
    std::function<void()> onBuyShears{};
    std::function<void()> onTasks{};
    std::function<void()> onInfo{};
    std::function<void(int stepIndex)> onMilestone{};
};

/// The forest trail's main board: its season's time, the shears spent towards the milestones, the board filmed from
/// its studio, the shears and the points. It holds no rules.
class TreasureHuntPopup final : public PopupBase<TreasureHuntPopupData> {
public:
    static constexpr PopupKey Key = "Popup_TreasureHuntBoard";

    struct Deps {
        const TreasureHuntThemeRegistry& themes;
    };
    TreasureHuntPopup(Node& node, Deps deps);

    EventBoardView& Board() const { return _board; }
    TrailMoveControls& Controls() { return _controls; }

    void UpdateCounts(int points, int shears, int magicShears);
    void ShowMilestones(const std::vector<TreasureHuntMilestoneStepModel>& steps, int shearsSpent);
    void SetTaskNotification(bool visible);
    /// The way down into the cave opens over the board.
    Task<> PlayCaveTransition();
    void HideCaveTransition();
    /// While the cave is played the board stays open but out of sight, so that the visit goes on; auto play stops
    /// without a word, and the flow starts it again after.
    void SetDormant(bool dormant);

private:
    void OnShow(const TreasureHuntPopupData& data) override;
    void OnUpdate() override;
    void OnDeactivated() override { _controls.Deactivated(); }
    void ShakeClaimable();

    Deps _deps;
    EventBoardView& _board;
    TrailMoveControls _controls;
    EventMilestoneStrip _milestones;
    bool _scrollMilestones = false;
    std::vector<Handle<Node>> _claimable;
    float _sinceShake = 0;
};

} // namespace vg
