#pragma once

#include "base/tasks/Task.h"
#include "battle/enemies/bosses/robot/IRobotBossState.h"

#include <optional>

namespace vg {

/// Comes out of the body.
class RobotHeadSpawnState final : public RobotHeadStateBase {
public:
    void Enter(RobotHeadView& head) override;
    void Exit(RobotHeadView&) override {}
    IRobotHeadState* Update(RobotHeadView& head) override;

private:
    float _timer = 0;
};

/// Walks at the hero.
class RobotHeadChaseState final : public RobotHeadStateBase {
public:
    void Enter(RobotHeadView& head) override;
    void Exit(RobotHeadView&) override {}
    IRobotHeadState* Update(RobotHeadView& head) override;
    void Pause(RobotHeadView&) override { _isPaused = true; }
    void Resume(RobotHeadView&) override { _isPaused = false; }

private:
    float _timer = 0;
    bool _isPaused = false;
};

/// Leaps out of sight, follows the hero from the sky, and comes down on them in rot. Its steps run as a routine on the
/// head's clock, started as the state is entered and stopped as it is left.
class RobotHeadCrushState final : public RobotHeadStateBase {
public:
    void Enter(RobotHeadView& head) override;
    void Exit(RobotHeadView& head) override;
    IRobotHeadState* Update(RobotHeadView& head) override;

    /// Until it has come down, the head is out of sight.
    [[nodiscard]] bool HasImpactFired() const { return _impactFired; }

private:
    Task<> PerformCrush(RobotHeadView* head);

    bool _isExiting = false;
    bool _impactFired = false;
    std::optional<Task<>> _routine;
};

/// Plays the head's fall and then gives it up; a head that falls out of sight is gone at once. It never leaves by
/// itself.
class RobotHeadDeathState final : public RobotHeadStateBase {
public:
    void Enter(RobotHeadView& head) override;
    void Exit(RobotHeadView&) override {}
    IRobotHeadState* Update(RobotHeadView& head) override;

    /// The next death skips its animation.
    void PrepareInstant() { _instant = true; }
    [[nodiscard]] bool HasGivenUpTheHead() const { return _destroyedAdded; }

private:
    float _timer = 0;
    bool _destroyedAdded = false;
    bool _instant = false;
};

} // namespace vg
