#pragma once

#include "core/enums/SoundIds.h"
#include "engine/ui/PointerHandler.h"

#include <optional>

namespace vg {

/// Squashes any node while it is pressed, without changing what a tap on it does. It runs on game time.
class TouchScaleButton final : public PointerHandler {
public:
    struct Settings {
        float scaleDownValue = 0.8f;
        float animationDuration = 0.1f;
        std::optional<SfxId> sound;
    };
    TouchScaleButton(Node& node, const Settings& settings) : PointerHandler(node), _settings(settings) {}

private:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { SpringBack(); }
    void OnPointerExit(const PointerEvent&) override { SpringBack(); }
    void SpringBack();

    Settings _settings;
    /// The pointer leaving is told each frame that it stays out; the node springs back the first time.
    bool _pressed = false;
};

} // namespace vg
