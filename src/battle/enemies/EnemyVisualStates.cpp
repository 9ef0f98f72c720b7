#include "battle/enemies/EnemyVisualStates.h"

#include "battle/enemies/EnemyVisualStateView.h"
#include "engine/scene/WorkSamples.h"

namespace vg {

void EnemyIdleState::Enter(EnemyVisualStateView& view) { view.Restart(); }

IEnemyVisualState& EnemyIdleState::Update(EnemyVisualStateView& view) { return view.Walking(); }

// Whatever the looks are doing, a hit shows at once: the damage state shows the one that brought it there.
void EnemyIdleState::OnDamage(EnemyVisualStateView& view, const DamageContext&) { view.TransitionTo(view.Suffering()); }

// What ails it without a hit reaching this view, such as a freeze from the ground it stands on, shows as a hit's would.
IEnemyVisualState& WalkState::Update(EnemyVisualStateView& view) {
    const WorkSample sample("WalkState.Update");
    if (view.IsDead()) return view.Dying();
    if (view.ShowsAnAilment()) return view.Suffering();
    if (view.IsAttacking()) return view.Attacking();
    view.UpdateWalkSpeed();
    view.AdvanceWalk();
    view.UpdateFacing();
    return *this;
}

void WalkState::Exit(EnemyVisualStateView& view) { view.WalkNormal(); }

void WalkState::OnDamage(EnemyVisualStateView& view, const DamageContext&) { view.TransitionTo(view.Suffering()); }

IEnemyVisualState& AttackState::Update(EnemyVisualStateView& view) {
    const WorkSample sample("AttackState.Update");
    if (view.IsDead()) return view.Dying();
    if (view.ShowsAnAilment()) return view.Suffering();
    if (!view.IsAttacking()) return view.Walking();
    view.HoldAttackPose();
    view.UpdateFacing();
    return *this;
}

void AttackState::OnDamage(EnemyVisualStateView& view, const DamageContext&) { view.TransitionTo(view.Suffering()); }

// An ailment that came without a hit, such as a freeze, shows no flash or squash of its own.
void DamageState::Enter(EnemyVisualStateView& view) {
    if (view.IsTakingHit()) view.ShowHit(view.CachedDamageContext());
}

IEnemyVisualState& DamageState::Update(EnemyVisualStateView& view) {
    const WorkSample sample("DamageState.Update");
    if (view.IsDead()) return view.Dying();
    if (view.IsHeldStill())
        view.PauseAnimation();
    else
        view.ResumeAnimation();
    if (view.IsUntouched()) {
        if (view.IsAttacking()) return view.Attacking();
        return view.Walking();
    }
    // Here the walk keeps its own pace, whatever burst of speed the enemy has.
    if (view.IsAttacking())
        view.HoldAttackPose();
    else
        view.AdvanceWalk();
    // A frozen body keeps its side; a shocked one still turns.
    if (!view.IsFrozen()) view.UpdateFacing();
    return *this;
}

void DamageState::OnDamage(EnemyVisualStateView& view, const DamageContext& damage) { view.ShowHit(damage); }

void DeathState::Enter(EnemyVisualStateView& view) { view.EnableDeathVisuals(); }

// A puff that the pool couldn't give is asked for again.
IEnemyVisualState& DeathState::Update(EnemyVisualStateView& view) {
    view.EnableDeathVisuals();
    return *this;
}

} // namespace vg
