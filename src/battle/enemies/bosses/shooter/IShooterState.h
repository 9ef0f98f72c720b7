#pragma once

namespace vg {

class ShooterBossView;

/// One state of the shooter's fight. The shooter updates the current one in every frame in which its clock runs, and
/// each state is made once and entered anew each time it comes round.
class IShooterState {
public:
    virtual ~IShooterState() = default;

    virtual void Enter(ShooterBossView& boss) = 0;
    virtual void Exit(ShooterBossView& boss) = 0;
    /// The state to be in after this frame: itself to stay.
    [[nodiscard]] virtual IShooterState* Update(ShooterBossView& boss) = 0;
    /// While the shooter is frozen.
    virtual void Pause(ShooterBossView& boss) = 0;
    virtual void Resume(ShooterBossView& boss) = 0;
};

} // namespace vg
