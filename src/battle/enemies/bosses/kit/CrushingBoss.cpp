/*
 * Plays a crush in two halves, Leap up to the impact and Recover after it, with Leap's lateness
 * handed on to Recover. SetAirborne hides the boss's display and locks its collider together, and
 * StandDown undoes both when a crush is cut short.
 */
#include "battle/enemies/bosses/kit/CrushingBoss.h"

#include "battle/context/IPlayableAreaService.h"
#include "combat/components/Areas.h"

namespace vg {

// 30 of 60 frames in a clip of 2 s take 1 s.
float CrushPlan::Seconds(int frames, float clipLength) const {
    return totalFrames > 0 ? clipLength * static_cast<float>(frames) / static_cast<float>(totalFrames) : 0;
}

Task<float> CrushingBoss::Leap(CrushPlan plan) {
    SetLinkIconSuppressed(true);
    SetAirborne(true);
    Play(plan.clip);
    const auto timeOf = [&plan](int frame) { return plan.Seconds(frame, plan.referenceLength); };
    const float lockAt = timeOf(plan.lockFrame);
    // Up to the lock the clip runs at its own speed, and only the fall is stretched. With 60
    // frames, reference length 2, length 1, lock at 30 and impact at 45, the lock comes at 1 s and
    // the fall takes 0.25 s.
    const float fallTime = plan.Seconds(plan.impactFrame - plan.lockFrame, plan.length);
    // Every step is timed from the start of the leap, so none waits for a frame after the one before it.
    bool isLocked = false;
    float late = 0;
    co_await During(lockAt + fallTime, [&](Moment now) {
        // Set before the early return, so the last frame leaves the overshoot: 1.26 s elapsed of
        // 1.25 gives 0.01.
        late = now.elapsed - (lockAt + fallTime);
        if (isLocked) return;
        const Vec2 target = Area().ClampPosition(HeroPosition(), plan.inset);
        if (now.elapsed >= timeOf(plan.indicationFrame) && !_crushIndicator.IsRunning())
            _crushIndicator.Show(target, plan.rotRadius);
        _crushIndicator.MoveTo(target);
        // Must precede the lock below, which marks the boss's own position as the place of impact.
        if (now.elapsed >= timeOf(plan.translateFrame)) SetPosition(target);
        if (now.elapsed < lockAt) return;
        isLocked = true;
        SetClipSpeed(plan.length > 0 ? plan.referenceLength / plan.length : 1);
        _crushLock.Show(Position(), plan.rotRadius, fallTime);
    });

    SetClipSpeed(1);
    SetAirborne(false);
    _crushIndicator.Hide();
    _crushLock.Hide();
    _crushImpactFx.Show(Position(), plan.rotRadius);
    _world.Publish(SpawnRotRequest{plan.rotId, Position(), plan.rotRadius, plan.rotDuration,
                                   DamageContext::Default(Damage(plan.rotDamageMultiplier)), GetEntity()});
    co_return late;
}

Task<> CrushingBoss::Recover(CrushPlan plan, float late) {
    // If the impact was later than the whole recovery, the time is negative and Wait returns at
    // once.
    co_await Wait(plan.Seconds(plan.totalFrames - plan.impactFrame, plan.referenceLength) + plan.settleTime - late);
    _crushImpactFx.Hide();
    SetLinkIconSuppressed(false);
}

void CrushingBoss::SetAirborne(bool isAirborne) {
    _isAirborne = isAirborne;
    Set(RendererVisibilityComponent{!isAirborne});
    if (isAirborne)
        AcquireColliderLock(ColliderLockType::CrushAttack);
    else
        ReleaseColliderLock(ColliderLockType::CrushAttack);
}

void CrushingBoss::StandDown() {
    Boss::StandDown();
    // The flag keeps SetAirborne, which may be overridden, from running for a boss that is on the
    // ground.
    if (_isAirborne) SetAirborne(false);
    SetLinkIconSuppressed(false);
}

} // namespace vg
