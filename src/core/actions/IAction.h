#pragma once

namespace vg {

/// A step on screen that must not overlap with others, such as a level-up choice or a popup in the lobby.
class IAction {
public:
    virtual ~IAction() = default;

    /// Lower runs first. Read once, when the step is queued.
    virtual int Priority() const = 0;
    /// Polled every frame after `Execute`. The step is destroyed once this is true.
    virtual bool IsComplete() const = 0;
    virtual void Execute() = 0;
};

} // namespace vg
