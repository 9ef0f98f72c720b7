#pragma once

#include "base/signals/Signal.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/PointerHandler.h"

namespace vg {

/// Something to tap. By itself it gives no feedback.
class Button : public PointerHandler {
public:
    using PointerHandler::PointerHandler;

    /// Only the look: a grey button still clicks, so that it can say why it can't be used.
    void SetGreyed(bool greyed) { GetNode().GetOrAdd<PanelGroup>().SetGreyed(greyed); }

    Signal<> OnClick;

protected:
    void OnPointerClick(const PointerEvent&) override { OnClick.Emit(); }
};

} // namespace vg
