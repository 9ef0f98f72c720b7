#pragma once

namespace vg {

class ChargerBossView;

/// One state of the charger's fight. The charger updates the current one in every frame in which its clock runs, and
/// each state is made once and entered anew each time it comes round.
class IChargerState {
public:
    virtual ~IChargerState() = default;

    virtual void Enter(ChargerBossView& boss) = 0;
    virtual void Exit(ChargerBossView& boss) = 0;
    /// The state to be in after this frame: itself to stay.
    [[nodiscard]] virtual IChargerState* Update(ChargerBossView& boss) = 0;
    /// Whether the charger may turn to the hero.
    [[nodiscard]] virtual bool AllowFacingUpdate() const { return true; }
    /// While the charger is frozen.
    virtual void Pause(ChargerBossView& boss) = 0;
    virtual void Resume(ChargerBossView& boss) = 0;
};

} // namespace vg
