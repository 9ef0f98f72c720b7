#pragma once

#include "base/signals/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace vg {

/// Passes the pointer's events on as signals. It takes drags only while somebody listens to `OnDragged`.
class PointerArea : public PointerHandler {
public:
    using PointerHandler::PointerHandler;

    Signal<PointerEvent> OnPressed;
    Signal<PointerEvent> OnReleased;
    Signal<PointerEvent> OnClicked;
    Signal<PointerEvent> OnDragged;

private:
    void OnPointerDown(const PointerEvent& event) override { OnPressed.Emit(event); }
    void OnPointerUp(const PointerEvent& event) override { OnReleased.Emit(event); }
    void OnPointerClick(const PointerEvent& event) override { OnClicked.Emit(event); }
    float DragAffinity(Vec2) const override { return OnDragged.HasListeners() ? 1 : 0; }
    void OnDrag(const PointerEvent& event) override { OnDragged.Emit(event); }
};

} // namespace vg
