#pragma once

namespace vg {

class BouncerBossView;
struct DamageContext;

/// One state of a blob. The blob updates the current one in every frame in which its clock runs, and hands it every
/// hit; each state is made once and entered anew each time it comes round. The ice needs no word of its own: it stops
/// the blob's clock, and the updates with it.
class IBouncerState {
public:
    virtual ~IBouncerState() = default;

    virtual void Enter(BouncerBossView& boss) = 0;
    virtual void Exit(BouncerBossView& boss) = 0;
    /// The state for after this frame: itself to stay.
    [[nodiscard]] virtual IBouncerState* Update(BouncerBossView& boss) = 0;
    virtual void OnDamage(BouncerBossView& boss, const DamageContext& damage) = 0;
};

} // namespace vg
