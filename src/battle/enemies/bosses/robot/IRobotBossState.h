#pragma once

namespace vg {

class RobotBossView;
class RobotHeadView;

/// One state of the robot's body. The body updates the current one in every frame in which its clock runs, and each
/// state is made once and entered anew each time it comes round.
class IRobotBossState {
public:
    virtual ~IRobotBossState() = default;

    virtual void Enter(RobotBossView& boss) = 0;
    virtual void Exit(RobotBossView& boss) = 0;
    /// The state for this frame: itself to stay.
    [[nodiscard]] virtual IRobotBossState* Update(RobotBossView& boss) = 0;
    /// While the body is frozen.
    virtual void Pause(RobotBossView& boss) = 0;
    virtual void Resume(RobotBossView& boss) = 0;
};

/// Nothing to do for the ice unless a state says so.
class RobotBossStateBase : public IRobotBossState {
public:
    void Pause(RobotBossView&) override {}
    void Resume(RobotBossView&) override {}
};

/// One state of the robot's head, as the body's are.
class IRobotHeadState {
public:
    virtual ~IRobotHeadState() = default;

    virtual void Enter(RobotHeadView& head) = 0;
    virtual void Exit(RobotHeadView& head) = 0;
    [[nodiscard]] virtual IRobotHeadState* Update(RobotHeadView& head) = 0;
    virtual void Pause(RobotHeadView& head) = 0;
    virtual void Resume(RobotHeadView& head) = 0;
};

class RobotHeadStateBase : public IRobotHeadState {
public:
    void Pause(RobotHeadView&) override {}
    void Resume(RobotHeadView&) override {}
};

} // namespace vg
