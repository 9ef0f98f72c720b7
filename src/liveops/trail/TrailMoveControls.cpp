#include "liveops/trail/TrailMoveControls.h"

#include "core/text/Loc.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Toggle.h"
#include "liveops/events/EventBoardView.h"
#include "ui/popups/PopupBase.h"

#include <fmt/format.h>

namespace vg {
namespace {

float ArrowDegrees(MoveDirection direction) {
    switch (direction) {
    case MoveDirection::Up: return 0;
    case MoveDirection::Right: return -90;
    case MoveDirection::Down: return 180;
    }
    return 0;
}

} // namespace

TrailMoveControls::TrailMoveControls(Popup& popup, EventBoardView& board)
    : _popup(popup), _board(board), _blocker(popup.GetNode().Find("inputBlocker")) {
    const Node& node = popup.GetNode();
    // The shears over the move button hold and tap as the button itself does.
    for (const std::string_view hold : {"moveButton", "shearOverlayHoldButton"}) {
        popup.Listen(node.Find<PointerArea>(hold).OnPressed, [this](const PointerEvent&) { Pressed(); });
        popup.Listen(node.Find<PointerArea>(hold).OnReleased, [this](const PointerEvent&) { Released(); });
    }
    popup.Listen(node.Find<PointerArea>("boardInput").OnClicked,
                 [this](const PointerEvent& event) { BoardClicked(event); });
    popup.Listen(node.Find<Button>("stopButton").OnClick, [this] { StopClicked(); });
    popup.Listen(node.Find<Toggle>("skipAnimationButton").OnValueChanged,
                 [this](bool skip) { SkipAnimationChanged(skip); });
    popup.Listen(node.Find<Button>("magicButton").OnClick, [this] { _data.onMagicMove(); });
}

void TrailMoveControls::Show(const TrailMoveControlsData& data) {
    _data = data;
    _auto = false;
    _held = false;
    _countdown.Reset();
    _shearOverlayTimer = 0;
    ShowShearOverlay(true);
    _popup.GetNode().Find("directionArrow").SetRotation(0);
    _popup.GetNode().Find<Toggle>("skipAnimationButton").SetOnSilently(data.session && data.session->SkipAnimation);
    SetInputBlocked(false);
    ShowMode();
    ShowTime();
}

void TrailMoveControls::Update(float deltaTime) {
    if (_shearOverlayTimer > 0 && (_shearOverlayTimer -= deltaTime) <= 0) ShowShearOverlay(true);
    if (!_popup.IsShowing()) return;
    if (_held) {
        _heldFor += deltaTime;
        if (_heldFor >= HoldSeconds && !_auto) SetAutoMode(true);
    }
    ShowTime();
}

void TrailMoveControls::SetAutoMode(bool on) {
    _auto = on;
    ShowMode();
    if (_data.onAutoModeChanged) _data.onAutoModeChanged(on);
}

void TrailMoveControls::Deactivated() {
    _auto = false;
    _held = false;
    ShowMode();
}

void TrailMoveControls::ShowMode() {
    _popup.GetNode().Find<Label>("moveButton/label").SetText(Loc::Get(_auto ? "Common/Stop" : "Common/HoldForAuto"));
    _popup.GetNode().Find("stopButton").SetActive(_auto);
    _popup.GetNode().Find<Image>("arrowBackground").SetSprite(_auto ? AutoArrowSprite : NormalArrowSprite);
}

// Also from the clean-up of a move that the game's end cut short, when the popup's nodes may be gone.
void TrailMoveControls::SetInputBlocked(bool blocked) {
    if (_blocker) _blocker->SetActive(blocked);
}

void TrailMoveControls::ShowMagicCount(int count) {
    _popup.GetNode().Find<Label>("magicButton/label").SetText(fmt::format("x{}", count));
}

Task<> TrailMoveControls::PlayDirectionRoll(MoveDirection direction) {
    Node& arrow = _popup.GetNode().Find("directionArrow");
    SetInputBlocked(true);
    // A whole turn and then the direction, so that each draw reads as a spin.
    ShowShearOverlay(false);
    _shearOverlayTimer = 0;
    const float from = arrow.Rotation();
    if (_data.session && _data.session->SkipAnimation)
        co_await Tweens::Rotate(arrow, ArrowDegrees(direction), SkippedRollSeconds).Eased(Ease::OutCubic);
    else
        co_await Tweens::Rotate(arrow, from - 360 + (ArrowDegrees(direction) - from), RollSeconds)
            .Eased(Ease::OutCubic);
    arrow.SetRotation(ArrowDegrees(direction));
    SetInputBlocked(false);
    _shearOverlayTimer = ShearOverlayReappearDelay;
}

// Hidden, the shears let taps through to the move button below them.
void TrailMoveControls::ShowShearOverlay(bool shown) {
    Node& overlay = _popup.GetNode().Find("shearOverlay");
    overlay.SetAlpha(shown ? 1.f : 0.f);
    overlay.GetOrAdd<PanelGroup>().SetBlocksTaps(shown);
}

void TrailMoveControls::SkipAnimationChanged(bool skip) {
    if (_data.session) _data.session->SkipAnimation = skip;
}

void TrailMoveControls::Pressed() {
    _held = true;
    _heldFor = 0;
}

// A tap is told to the flow, which moves once or stops auto play; the release that ends a hold is not a tap.
void TrailMoveControls::Released() {
    if (!_held) return;
    _held = false;
    if (_heldFor >= HoldSeconds) return;
    if (_data.onMove) _data.onMove();
}

void TrailMoveControls::BoardClicked(const PointerEvent& event) {
    if (_auto || !_data.onCell) return;
    // The tip stands over the tapped cell's middle, wherever on the cell the tap fell.
    if (const std::optional<CellPosition> cell = _board.CellAtScreen(event.position))
        _data.onCell(*cell, _board.StudioToScreen(_board.CellPoint(*cell)).value_or(event.position));
}

void TrailMoveControls::ShowTime() {
    if (_data.getTimeRemaining) _countdown.Show(_popup.GetNode().Find<Label>("timerText"), _data.getTimeRemaining());
}

} // namespace vg
