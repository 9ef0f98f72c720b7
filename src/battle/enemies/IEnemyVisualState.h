#pragma once

namespace vg {

class EnemyVisualStateView;
struct DamageContext;

/// One of the few things that an ordinary enemy's looks can be doing. The view keeps one of each, for all the lives of
/// its pooled enemy, and switches between them.
class IEnemyVisualState {
public:
    virtual ~IEnemyVisualState() = default;

    virtual void Enter(EnemyVisualStateView& view) = 0;
    virtual void Exit(EnemyVisualStateView& view) = 0;
    /// This frame's looks: the state to be in from now on, or this one to stay.
    [[nodiscard]] virtual IEnemyVisualState& Update(EnemyVisualStateView& view) = 0;
    /// A hit that the enemy takes, in the damage systems' part of the frame.
    virtual void OnDamage(EnemyVisualStateView& view, const DamageContext& damage) = 0;
};

} // namespace vg
