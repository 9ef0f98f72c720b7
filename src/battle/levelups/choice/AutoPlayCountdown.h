#pragma once

#include "base/Guard.h"
#include "engine/scene/Behaviour.h"

namespace vg {

class Input;
class Label;
struct AutoPlayConfigSo;

/// Counts down in sight of the player, on real time, and then presses a button for them. It waits while a finger is
/// down or something holds it. Its node is the timer panel, which shows only from `Begin` to `Cancel`.
class AutoPlayCountdown final : public Behaviour {
public:
    struct Deps {
        const AutoPlayConfigSo& config;
        const Input& input;
    };
    struct Plan {
        float delay = 0;
        /// What the clock is set back to after the player has stepped in.
        float interactedDelay = 0;
        /// Asked when time is up: what is seen to be pressed.
        std::function<Node&()> target;
        std::function<void()> press;
    };
    AutoPlayCountdown(Node& node, Deps deps);

    void Begin(Plan plan);
    void Cancel();
    /// Sets the clock back.
    void Restart();
    /// Stops the clock, and sets it back when the guard goes.
    Guard Hold();

private:
    void OnUpdate() override;
    void ShowSeconds();
    void PlayPressFeedback();

    Deps _deps;
    Label& _text;
    Plan _plan;
    /// Below zero while the press is being shown.
    float _remaining = 0;
    int _shownSeconds = -1;
    int _holds = 0;
};

} // namespace vg
