#pragma once

#include "base/Guard.h"
#include "engine/scene/Behaviour.h"

namespace vg {

class Input;
class Label;
struct AutoPlayConfigSo;

/// Counts down in sight of the player, on real time, and then presses a button for them. It waits while a finger is
/// down or something holds it, and when it is given no time to count. Its node is the timer panel, which shows only
/// from `Begin` to `Cancel`.
class AutoPlayCountdown final : public Behaviour {
public:
    struct Deps {
        const AutoPlayConfigSo& config;
        const Input& input;
    };
    struct Plan {
        /// Who counts down, and to what, at the head of the log's lines.
        std::string_view name;
        float delay = 0;
        /// What the clock is set back to after the player has stepped in.
        float interactedDelay = 0;
        /// Asked when time is up: what is seen to be pressed.
        std::function<Node&()> target;
        std::function<void()> press;
        /// A clock that ran out, or had no time to count, while a finger was down is set back when the finger goes.
        /// Otherwise it stays at nought, and nothing is pressed, until something else sets it back.
        bool setBackAfterTouch = false;
    };
    AutoPlayCountdown(Node& node, Deps deps);

    void Begin(Plan plan);
    void Cancel();
    /// Sets the clock back, for this reason, unless it is counting: then it counts on with the time it has. The press
    /// that is being shown is called off, and the clock stays at nought.
    void Restart(std::string_view reason);
    /// Stops the clock, and sets it back when the guard goes.
    Guard Hold();

private:
    void OnUpdate() override;
    /// To the time the player gets after stepping in.
    void SetClockBack();
    /// Nothing is left to count, and nothing is pressed.
    void CallOffPress();
    bool IsStopped() const;
    void ShowSeconds();
    /// The clock runs on from here.
    void LogRunning(std::string_view reason) const;
    void PlayPressFeedback();

    Deps _deps;
    Label& _text;
    Plan _plan;
    /// Below zero while the press is being shown.
    float _remaining = 0;
    int _shownSeconds = -1;
    int _holds = 0;
    bool _stopped = false;
    /// The time ran out while it was stopped, so it was set back.
    bool _setBack = false;
    /// With no time to count, the clock doesn't run, and nothing is pressed, until it is set back.
    bool _isWaiting = false;
};

} // namespace vg
