/*
 * Each frame the pointer's state becomes a press, a move, a release or a turn of the wheel, and
 * these become calls on handlers. A press fixes `_target` and fills `_pressed`; moving may then
 * choose one `_dragged` handler from the target upwards; releasing empties all three and decides
 * whether it was a click. Handlers are kept as handles and tested before each event, since one
 * handler's answer may remove another.
 */
#include "engine/ui/PointerRouter.h"

#include "base/log/GameLogger.h"
#include "engine/input/Input.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Stage.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

/// How far a finger may wander and still be tapping, in canvas units.
constexpr float DragThreshold = 24;

std::vector<PointerHandler*> HandlersOf(const Node& node) {
    std::vector<PointerHandler*> handlers;
    for (Behaviour* behaviour : node.Behaviours())
        if (auto* handler = dynamic_cast<PointerHandler*>(behaviour); handler && handler->IsRunning())
            handlers.push_back(handler);
    return handlers;
}

/// The handlers that may answer, from `node` upwards.
std::vector<PointerHandler*> ListenersFrom(const Node* node) {
    // Inner handlers come first, an order that settles ties between drags and decides who is
    // offered the wheel first.
    std::vector<PointerHandler*> listeners;
    for (; node; node = node->Parent())
        for (PointerHandler* handler : HandlersOf(*node))
            if (handler->IsInteractable()) listeners.push_back(handler);
    return listeners;
}

bool IsControl(const Node& node) {
    return std::ranges::any_of(HandlersOf(node), [](auto* handler) { return !dynamic_cast<TapBlocker*>(handler); });
}

/// In the world, later nodes count as being in front.
Node* HitWorld(Node& node, Vec2 point) {
    // An inactive or camera-blind node hides its whole subtree from the pointer.
    if (!node.IsActiveSelf() || node.TryGet<CameraBlind>()) return nullptr;
    const auto children = node.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Node* hit = HitWorld(**child, point)) return hit;
    return TakesPointerAt(node, point) ? &node : nullptr;
}

} // namespace

void PointerRouter::Route() {
    const Input& input = _deps.input;
    // The delta needs last frame's position, so it is taken before that is overwritten.
    _event.delta = input.PointerPosition() - _event.position;
    _event.position = input.PointerPosition();

    if (input.PointerWentDown())
        Press();
    else
        Move();
    // Tested apart from the press, so a pointer that went down and up within one frame still gives
    // a full click.
    if (input.PointerWentUp()) Release();
    if (input.Wheel() != Vec2{}) TurnWheel(input.Wheel());
}

Node* PointerRouter::HitTest(Vec2 point) const {
    if (Node* hit = _deps.ui.HitTest(point)) return hit;
    const auto scenes = _deps.stage.Scenes();
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene)
        if (Node* hit = HitWorld((*scene)->Root(), point)) return hit;
    return nullptr;
}

Node* PointerRouter::PressTargetAt(Vec2 point) const {
    Node* hit = HitTest(point);
    for (Node* node = hit; node; node = node->Parent())
        if (IsControl(*node)) return node;
    // With no control around it, a lone blocker takes the press itself, and nothing behind it is
    // reached.
    return hit;
}

void PointerRouter::Press() {
    // Starting a new event also clears `dragging` and `delta` left over from the last press.
    _event = {.position = _event.position, .pressPosition = _event.position};
    _target = PressTargetAt(_event.position);
    if (!_target) return;
    for (PointerHandler* handler : HandlersOf(*_target))
        if (handler->IsInteractable()) _pressed.emplace_back(handler);
    for (const auto& handler : _pressed) Send(handler, &PointerHandler::OnPointerDown);
}

void PointerRouter::Move() {
    if (!_target && !_dragged) return;
    // On the frame that starts a drag, `OnBeginDrag` is followed at once by an `OnDrag` with that
    // frame's delta.
    if (!_event.dragging && HasMovedFarEnough()) TryBeginDrag();
    if (_event.delta != Vec2{}) Send(_dragged, &PointerHandler::OnDrag);
    for (const auto& handler : _pressed)
        if (handler && !handler->Covers(_event.position)) Send(handler, &PointerHandler::OnPointerExit);
}

// A handler under the press may ask for a drag sooner, by how far the pointer went along either axis.
bool PointerRouter::HasMovedFarEnough() const {
    const Vec2 moved = _event.position - _event.pressPosition;
    const float alongAxis = std::max(std::abs(moved.x), std::abs(moved.y));
    // With a threshold of 10 pixels and 0.5 units per pixel, 5 units along one axis are enough. A
    // move of (3, 4) is not: its longer side is 4, though its distance is 5.
    for (const Node* node = _target.Get(); node; node = node->Parent())
        for (const PointerHandler* handler : HandlersOf(*node))
            if (const std::optional<float> pixels = handler->DragThresholdPixels();
                pixels && handler->IsInteractable() && alongAxis >= *pixels * _deps.ui.UnitsPerPixel())
                return true;
    return Distance(_event.position, _event.pressPosition) > DragThreshold;
}

void PointerRouter::TryBeginDrag() {
    const Vec2 direction = Normalized(_event.position - _event.pressPosition);
    float best = 0;
    for (PointerHandler* handler : ListenersFrom(_target.Get())) {
        const float affinity = handler->DragAffinity(direction);
        // Starting from 0, this turns away handlers that want no drag. Of two at 0.5 the inner one
        // stays, but an outer one at 0.8 beats it.
        if (affinity <= best) continue;
        best = affinity;
        _dragged = handler;
    }
    if (!_dragged) return;

    _event.dragging = true;
    // The pressed handlers lose the press to another node and hear of it now. Emptying `_pressed`
    // keeps `Release` from sending them a second `OnPointerUp`.
    if (&_dragged->GetNode() != _target.Get())
        for (const auto& handler : std::exchange(_pressed, {})) Send(handler, &PointerHandler::OnPointerUp);
    Send(_dragged, &PointerHandler::OnBeginDrag);
}

void PointerRouter::Release() {
    // The members are emptied before any handler runs, so `PressedNode()` is already null inside
    // `OnPointerUp`.
    const auto pressed = std::exchange(_pressed, {});
    const Handle<Node> target = std::exchange(_target, nullptr);
    // Decided before `OnPointerUp`, whose handlers may move or hide the node under the pointer.
    const bool clicked = !_event.dragging && target && PressTargetAt(_event.position) == target.Get();

    for (const auto& handler : pressed) Send(handler, &PointerHandler::OnPointerUp);
    Send(std::exchange(_dragged, nullptr), &PointerHandler::OnEndDrag);
    // `pressed` is empty when every handler of the target was switched off at the press, and then
    // `OnClick` stays silent too.
    if (!clicked || pressed.empty()) return;
    for (const auto& handler : pressed)
        if (handler && handler->IsInteractable()) Send(handler, &PointerHandler::OnPointerClick);
    OnClick.Emit(target);
}

void PointerRouter::TurnWheel(Vec2 notches) {
    for (PointerHandler* handler : ListenersFrom(HitTest(_event.position)))
        if (handler->OnWheel(notches)) return;
}

void PointerRouter::Send(const Handle<PointerHandler>& handler, Step step) const {
    if (handler && handler->IsRunning()) RunLogged("UI", [&] { (*handler.*step)(_event); });
}

} // namespace vg
