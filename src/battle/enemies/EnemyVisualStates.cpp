#include "battle/enemies/EnemyVisualStates.h"

#include "battle/enemies/EnemyVisualStateView.h"

namespace vg {

void EnemyIdleState::Enter(EnemyVisualStateView& view) { view.Restart(); }

IEnemyVisualState& EnemyIdleState::Update(EnemyVisualStateView& view) { return view.Walking(); }

// Whatever the looks are doing, a hit shows at once: the damage state shows the one that brought it there.
void EnemyIdleState::OnDamage(EnemyVisualStateView& view, const DamageContext&) { view.TransitionTo(view.Suffering()); }

// What ails it without a hit reaching this view, such as a freeze from the ground it stands on, shows as a hit's would.
IEnemyVisualState& WalkState::Update(EnemyVisualStateView& view) {
    if (view.IsDead()) return view.Dying();
    if (view.ShowsAnAilment()) return view.Suffering();
    if (view.IsAttacking()) return view.Attacking();
    view.Walk();
    view.UpdateFacing();
    return *this;
}

void WalkState::OnDamage(EnemyVisualStateView& view, const DamageContext&) { view.TransitionTo(view.Suffering()); }

IEnemyVisualState& AttackState::Update(EnemyVisualStateView& view) {
    if (view.IsDead()) return view.Dying();
    if (view.ShowsAnAilment()) return view.Suffering();
    if (!view.IsAttacking()) return view.Walking();
    view.HoldAttackPose();
    view.UpdateFacing();
    return *this;
}

void AttackState::OnDamage(EnemyVisualStateView& view, const DamageContext&) { view.TransitionTo(view.Suffering()); }

void DamageState::Enter(EnemyVisualStateView& view) { view.ShowHit(view.CachedDamageContext()); }

IEnemyVisualState& DamageState::Update(EnemyVisualStateView& view) {
    if (view.IsDead()) return view.Dying();
    if (view.IsUntouched()) {
        if (view.IsAttacking()) return view.Attacking();
        return view.Walking();
    }
    if (!view.IsHeldStill()) view.IsAttacking() ? view.HoldAttackPose() : view.Walk();
    // A frozen body keeps its side; a shocked one still turns.
    if (!view.IsFrozen()) view.UpdateFacing();
    return *this;
}

void DamageState::OnDamage(EnemyVisualStateView& view, const DamageContext& damage) { view.ShowHit(damage); }

void DeathState::Enter(EnemyVisualStateView& view) { view.ShowDeath(); }

// A puff that the pool couldn't give is asked for again.
IEnemyVisualState& DeathState::Update(EnemyVisualStateView& view) {
    view.ShowDeath();
    return *this;
}

} // namespace vg
