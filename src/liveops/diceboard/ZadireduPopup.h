#pragma once

#include "config/remote/BoardEventSettings.h"
#include "liveops/diceboard/ZadireduThemes.h"
#include "liveops/events/EventCountdown.h"
#include "liveops/events/EventTimeStatus.h"
#include "liveops/events/EventTrackState.h"
#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <string>
#include <vector>

namespace vg {

class EventBoardView;
class ZadireduPlayerController;
struct PointerEvent;

/// One step of the milestone strip.
struct ZadireduMilestoneStepModel {
    RewardItemData reward;
    int pointsRequired = 0;
    EventMilestoneState state = EventMilestoneState::Locked;
};

struct ZadireduPopupData {
    /// What the popup wears: its header, the art behind the board, the milestones' icon, the title and the dice
    /// buttons' backgrounds.
    ZadireduBoardThemeSo theme;
    std::function<EventTimeStatus()> getTimeRemaining{};
    std::function<void()> onRoll{};
    std::function<void()> onMagicRoll{};
    std::function<void()> onBuy{};
    std::function<void()> onQuests{};
    std::function<void()> onInfo{};
    /// A tap on the fragments' chest, and where it is on the screen.
    std::function<void(Vec2)> onFragments{};
    std::function<void(int stepIndex)> onMilestone{};
    /// A tap on the board: the cell under it, and where it is on the screen.
    std::function<void(CellPosition, Vec2)> onCell{};
};

/// The dice board's popup: it holds no rules, and shows what the board's flow gives it.
class ZadireduPopup final : public PopupBase<ZadireduPopupData> {
public:
    static constexpr PopupKey Key = "Popup_ZadireduBoard";

    explicit ZadireduPopup(Node& node);

    EventBoardView& Board() const { return _board; }
    ZadireduPlayerController& Token() const { return _token; }

    void ShowCounters(int dice, int magicDice, int points);
    void ShowMilestones(const std::vector<ZadireduMilestoneStepModel>& steps, int points);
    /// The chest that the board's fragments add up to, shown until it is claimed; a primal season's has its own look.
    void ShowFragments(int collected, int total, bool claimable, bool claimed, bool primal);
    /// The fragments come together into their chest; the board takes no taps until it is over.
    Task<> PlayFragmentClaimAnim(bool primal);
    void SetQuestNotification(bool visible);
    /// Swallows every tap while a roll plays.
    void SetInputBlocked(bool blocked);

private:
    void OnShow(const ZadireduPopupData& data) override;
    void OnUpdate() override;
    void OnBoardClicked(const PointerEvent& event);
    void ShakeClaimable();

    EventBoardView& _board;
    ZadireduPlayerController& _token;
    EventCountdown _countdown{"Common/EventEndsIn_3"};
    bool _scrollMilestones = false;
    std::vector<Handle<Node>> _claimable;
    float _sinceShake = 0;
};

} // namespace vg
