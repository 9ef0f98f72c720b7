#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace vg {

class Slider;

/// An on/off row of the kit's `<switch-row>`: a tap anywhere on it flips its switch.
class SettingsItemController final : public Behaviour {
public:
    explicit SettingsItemController(Node& node);

    /// Shows a stored value, and raises nothing.
    void Initialize(bool on);

    Signal<bool> OnValueChanged;

private:
    void Flip();

    Slider& _slider;
    bool _on = false;
    Tween _slide;
};

} // namespace vg
