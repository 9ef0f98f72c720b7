#include "battle/enemies/bosses/robot/RobotHeadView.h"

namespace vg {

Task<> RobotHeadView::Fight() {
    _isOutOfSight = false;
    AdoptHealthPool();
    co_await PlayThrough("Robobot_Head_Spawn");
    co_await Cycle({{[this] { return Chase(); }, {_config.headChaseToChase, _config.headChaseToCrush}},
                    {[this] { return Crush(); }, {1, 0}}});
}

Task<> RobotHeadView::Die() {
    if (_isOutOfSight) return {};
    Play("Robobot_Head_Death");
    return Wait(_config.headDeathAnimationDuration);
}

bool RobotHeadView::IsDefeated() const {
    const auto* redirect = TryGet<DamageRedirectComponent>();
    return CrushingBoss::IsDefeated() ||
           (redirect && (!_world.IsAlive(redirect->target) || _world.Has<IsDeadTagComponent>(redirect->target)));
}

void RobotHeadView::SetAirborne(bool isAirborne) {
    CrushingBoss::SetAirborne(isAirborne);
    // So that the hero aims at the body meanwhile.
    if (isAirborne)
        AddAll<IsSpawningTag>();
    else
        _world.Remove<IsSpawningTag>(GetEntity());
}

void RobotHeadView::AdoptHealthPool() {
    const auto* fresh = TryGet<FreshlySpawnedComponent>();
    const auto* body = fresh ? _world.Find<DamageRedirectComponent>(fresh->metadata.spawnerEntity) : nullptr;
    if (body) Set(DamageRedirectComponent{.target = body->target});
}

Task<> RobotHeadView::Chase() {
    Play("Robobot_Head_Walk");
    return WalkAtHero(_config.headChaseSpeed, _config.headChaseDuration);
}

Task<> RobotHeadView::Crush() {
    const CrushPlan plan{.clip = "Robobot_Head_Crush",
                         .referenceLength = _config.headCrushAnimationRefLength,
                         .length = _config.headCrushAnimationLength,
                         .totalFrames = _config.headCrushAnimationTotalFrames,
                         .indicationFrame = _config.headCrushIndicationTrigger,
                         .translateFrame = _config.headCrushTranslateTrigger,
                         .lockFrame = _config.headCrushLockTrigger,
                         .impactFrame = _config.headCrushImpactTrigger,
                         .settleTime = _config.headCrushSettleTime,
                         .inset = _config.headCrushRectInset,
                         .rotId = _config.headCrushRotBulletId,
                         .rotRadius = _config.headCrushRotRadius,
                         .rotDuration = _config.headCrushRotDuration,
                         .rotDamageMultiplier = _config.headCrushRotDamageMultiplier};
    _isOutOfSight = true;
    const float late = co_await Leap(plan);
    _isOutOfSight = false;
    co_await Recover(plan, late);
}

} // namespace vg
