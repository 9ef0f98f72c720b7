#pragma once

namespace vg {

class SlugBossView;

/// One state of the slug's fight. The slug updates the current one in every frame in which its clock runs, and each
/// state is made once and entered anew each time it comes round.
class ISlugState {
public:
    virtual ~ISlugState() = default;

    virtual void Enter(SlugBossView& boss) = 0;
    virtual void Exit(SlugBossView& boss) = 0;
    /// The state for this frame: itself to stay.
    [[nodiscard]] virtual ISlugState* Update(SlugBossView& boss) = 0;
    /// While the slug is frozen.
    virtual void Pause(SlugBossView& boss) = 0;
    virtual void Resume(SlugBossView& boss) = 0;
};

} // namespace vg
