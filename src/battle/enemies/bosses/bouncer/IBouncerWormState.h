#pragma once

namespace vg {

class BouncerWormView;
struct DamageContext;

/// One state of a worm's life. The worm updates the current one in every frame in which its clock runs; each state is
/// made once with the worm and entered anew each time it comes round.
class IBouncerWormState {
public:
    virtual ~IBouncerWormState() = default;

    virtual void Enter(BouncerWormView& worm) = 0;
    virtual void Exit(BouncerWormView& worm) = 0;
    /// The state for after this frame: itself to stay.
    [[nodiscard]] virtual IBouncerWormState* Update(BouncerWormView& worm) = 0;
    virtual void OnDamage(BouncerWormView& worm, const DamageContext& damage) = 0;
    /// While the worm is frozen.
    virtual void Pause(BouncerWormView& worm) = 0;
    virtual void Resume(BouncerWormView& worm) = 0;
};

} // namespace vg
