#pragma once

#include "base/signals/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace vg {

class Input;
class UiSystem;

/// Turns the state of the pointer into the events of `PointerHandler`s. Canvases are in front of the world.
class PointerRouter final {
public:
    struct Deps {
        const Input& input;
        const UiSystem& ui;
        const Stage& stage;
    };
    explicit PointerRouter(Deps deps) : _deps(deps) {}

    /// Once a frame, before the updates.
    void Route();

    /// The front-most node that takes the pointer there, if any.
    Node* HitTest(Vec2 point) const;
    /// The node that a press there would go to: the one hit, or the control around it if that one only blocks.
    Node* PressTargetAt(Vec2 point) const;
    /// The node that the press in progress began on, if any.
    Node* PressedNode() const { return _target.Get(); }

    /// After the handlers of the clicked node have had their turn.
    Signal<Handle<Node>> OnClick;

private:
    using Step = void (PointerHandler::*)(const PointerEvent&);

    void Press();
    void Move();
    bool HasMovedFarEnough() const;
    void TryBeginDrag();
    void Release();
    void TurnWheel(Vec2 notches);
    void Send(const Handle<PointerHandler>& handler, Step step) const;

    Deps _deps;
    PointerEvent _event;
    Handle<Node> _target;
    std::vector<Handle<PointerHandler>> _pressed;
    Handle<PointerHandler> _dragged;
};

} // namespace vg
