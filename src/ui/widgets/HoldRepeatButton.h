#pragma once

#include "engine/ui/Button.h"

namespace vg {

/// Makes the button on its node a repeater: one step when pressed, and then a steady run of them while it is held.
class HoldRepeatButton final : public PointerHandler {
public:
    static constexpr float DefaultInitialDelay = 0.4f;
    static constexpr float DefaultRepeatInterval = 0.08f;

    using PointerHandler::PointerHandler;

    void Configure(std::function<void()> onStep, float initialDelay = DefaultInitialDelay,
                   float repeatInterval = DefaultRepeatInterval);

private:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { _held = false; }
    void OnDisable() override { _held = false; }
    void OnUpdate() override;

    Button& _button = GetNode().Get<Button>();
    std::function<void()> _onStep;
    float _initialDelay = DefaultInitialDelay;
    float _repeatInterval = DefaultRepeatInterval;
    bool _held = false;
    float _nextStepTime = 0;
};

} // namespace vg
