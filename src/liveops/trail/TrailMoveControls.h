#pragma once

#include "base/Lifetime.h"
#include "base/math/Vec2.h"
#include "base/tasks/Task.h"
#include "config/remote/BoardEventSettings.h"
#include "liveops/events/EventCountdown.h"
#include "liveops/events/EventTimeStatus.h"
#include "liveops/trail/TrailGrid.h"

#include <functional>

namespace vg {

class EventBoardView;
class Node;
class Popup;
struct PointerEvent;

/// What the player chose for the trail while the game runs, and forgets at the next start: whether the shears'
/// spin before a move is skipped. Both trail popups share it.
struct TreasureHuntSessionSettings {
    bool SkipAnimation = false;
};

/// What both trail popups hand their move controls.
struct TrailMoveControlsData {
    /// The game's one copy; none keeps the spin.
    TreasureHuntSessionSettings* session = nullptr;
    std::function<EventTimeStatus()> getTimeRemaining{};
    std::function<void()> onMove{};
    std::function<void()> onMagicMove{};
    std::function<void(bool)> onAutoModeChanged{};
    /// A tap on the board: the cell under it, and where it is on the screen.
    std::function<void(CellPosition, Vec2)> onCell{};
};

/// The move controls of the trail and of its cave, which work alike: a tap on the move button makes one move and
/// holding it plays on by itself until stopped, also through the shears that lie over it between rolls; the magic
/// button, the direction the shears point to, the input blocker, the board's taps and the season's countdown. It
/// answers the popup's move, stop, skip and magic buttons and the board's taps itself, for as long as the popup lives.
class TrailMoveControls final {
public:
    static constexpr float HoldSeconds = 0.4f;
    /// Behind the direction's arrow: a plain one while the player taps, a lit one in auto play.
    static constexpr std::string_view NormalArrowSprite = "ui/tag_dark";
    static constexpr std::string_view AutoArrowSprite = "ui/tag_green";
    static constexpr float RollSeconds = 0.45f;
    /// The spin skipped: the shears only turn to their direction.
    static constexpr float SkippedRollSeconds = 0.1f;
    /// After a roll the shears come back over the move button this long later.
    static constexpr float ShearOverlayReappearDelay = 1.5f;

    TrailMoveControls(Popup& popup, EventBoardView& board);

    void Show(const TrailMoveControlsData& data);
    /// Every frame: the hold, and the countdown.
    void Update(float deltaTime);

    bool IsAutoMode() const { return _auto; }
    /// Always tells the flow, also when the mode stays.
    void SetAutoMode(bool on);
    /// The popup was switched off: auto play stops without a word, and the flow starts it again.
    void Deactivated();
    void SetInputBlocked(bool blocked);
    void ShowMagicCount(int count);
    /// The shears turn to the direction drawn.
    Task<> PlayDirectionRoll(MoveDirection direction);

private:
    void Pressed();
    void Released();
    void BoardClicked(const PointerEvent& event);
    void StopClicked() { SetAutoMode(false); }
    void SkipAnimationChanged(bool skip);
    void ShowMode();
    void ShowTime();
    void ShowShearOverlay(bool shown);

    Popup& _popup;
    EventBoardView& _board;
    Handle<Node> _blocker;
    TrailMoveControlsData _data;
    bool _auto = false;
    bool _held = false;
    float _heldFor = 0;
    float _shearOverlayTimer = 0;
    EventCountdown _countdown{"Common/EventEndsIn"};
};

} // namespace vg
