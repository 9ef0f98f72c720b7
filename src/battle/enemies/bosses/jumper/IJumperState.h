#pragma once

namespace vg {

class JumperBossView;

/// One state of the jumper's fight. The jumper updates the current one in every frame in which its clock runs, and
/// each state is made once and entered anew each time it comes round.
class IJumperState {
public:
    virtual ~IJumperState() = default;

    virtual void Enter(JumperBossView& boss) = 0;
    virtual void Exit(JumperBossView& boss) = 0;
    /// The state to be in after this frame: itself to stay.
    [[nodiscard]] virtual IJumperState* Update(JumperBossView& boss) = 0;
    /// While the jumper is frozen.
    virtual void Pause(JumperBossView& boss) = 0;
    virtual void Resume(JumperBossView& boss) = 0;
};

/// What the jumper's states share: nothing to do for the ice unless they say so, and the jumper free to turn to the
/// hero unless they hold it.
class JumperStateBase : public IJumperState {
public:
    void Pause(JumperBossView&) override {}
    void Resume(JumperBossView&) override {}
    [[nodiscard]] virtual bool AllowFacingUpdate() const { return true; }
};

} // namespace vg
