#pragma once

#include "battle/enemies/IEnemyVisualState.h"

namespace vg {

/// Just spawned, or back in its pool: the looks are as new, and the next update sets it walking.
class EnemyIdleState final : public IEnemyVisualState {
public:
    void Enter(EnemyVisualStateView& view) override;
    void Exit(EnemyVisualStateView&) override {}
    IEnemyVisualState& Update(EnemyVisualStateView& view) override;
    void OnDamage(EnemyVisualStateView& view, const DamageContext& damage) override;
};

/// Goes through its walk cycle, at the pace of a burst of speed, facing the way it goes.
class WalkState final : public IEnemyVisualState {
public:
    void Enter(EnemyVisualStateView&) override {}
    /// Back to the walk's own pace.
    void Exit(EnemyVisualStateView& view) override;
    IEnemyVisualState& Update(EnemyVisualStateView& view) override;
    void OnDamage(EnemyVisualStateView& view, const DamageContext& damage) override;
};

/// Holds its attack pose for as long as the attack runs.
class AttackState final : public IEnemyVisualState {
public:
    void Enter(EnemyVisualStateView&) override {}
    void Exit(EnemyVisualStateView&) override {}
    IEnemyVisualState& Update(EnemyVisualStateView& view) override;
    void OnDamage(EnemyVisualStateView& view, const DamageContext& damage) override;
};

/// Shows what ails it: a hit's flash and squash, an element's colour, held still while frozen or shocked. It goes back
/// to walking or attacking once nothing ails it any more.
class DamageState final : public IEnemyVisualState {
public:
    /// Shows the hit that brought it here, if a hit did.
    void Enter(EnemyVisualStateView& view) override;
    void Exit(EnemyVisualStateView&) override {}
    IEnemyVisualState& Update(EnemyVisualStateView& view) override;
    void OnDamage(EnemyVisualStateView& view, const DamageContext& damage) override;
};

/// Goes in a puff. Hits on it show nothing, and it stays so until its view goes back to the pool.
class DeathState final : public IEnemyVisualState {
public:
    void Enter(EnemyVisualStateView& view) override;
    void Exit(EnemyVisualStateView&) override {}
    IEnemyVisualState& Update(EnemyVisualStateView& view) override;
    void OnDamage(EnemyVisualStateView&, const DamageContext&) override {}
};

} // namespace vg
