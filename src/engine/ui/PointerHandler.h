#pragma once

#include "engine/scene/Behaviour.h"

#include <optional>

namespace vg {

/// Positions are on the screen.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// Since the last frame.
    Vec2 delta;
    /// Some handler has taken the press as a drag, so it will be no click.
    bool dragging = false;
};

/// A behaviour that the pointer can touch, on a canvas or in the world. Nodes without one let taps through.
///
/// A press goes to all handlers of the front-most node under the pointer. A drag goes to the one handler, on that node
/// or above it, that wants it most.
class PointerHandler : public Behaviour {
public:
    using Behaviour::Behaviour;

    /// A handler that is not interactable, by its own switch or by a group's, swallows taps and hears nothing of them.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// Widens the area that takes taps beyond the node's rectangle.
    void SetTapMargin(float margin) { _tapMargin = margin; }
    Rect TapRect() const { return GetNode().LocalRect().Expanded(_tapMargin); }
    virtual bool Covers(Vec2 screenPoint) const;

protected:
    friend class PointerRouter;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every `OnPointerDown`: on release, or as soon as a handler on another node starts to drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Each frame in which the pressed pointer is outside.
    virtual void OnPointerExit(const PointerEvent&) {}
    /// After `OnPointerUp`, when the pointer is still inside and never dragged.
    virtual void OnPointerClick(const PointerEvent&) {}

    /// How much this handler wants a drag in that direction, from 0 (not at all) to 1. The inner of two equals wins.
    virtual float DragAffinity(Vec2 /*direction*/) const { return 0; }
    /// A press on this handler's node or below it turns into a drag once the pointer has moved this many of the
    /// window's pixels along either axis, sooner than the router's own distance; none keeps the router's.
    virtual std::optional<float> DragThresholdPixels() const { return std::nullopt; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    /// False passes the turn of the wheel on to the handlers above.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

private:
    bool _interactable = true;
    float _tapMargin = 0;
};

/// Keeps taps from what lies behind its node, such as the backdrop behind a dialog. Inside a button it still presses
/// that button, and inside a scroll view it still scrolls.
class TapBlocker final : public PointerHandler {
public:
    using PointerHandler::PointerHandler;
};

bool TakesPointerAt(const Node& node, Vec2 screenPoint);

} // namespace vg
