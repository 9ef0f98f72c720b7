#include "combat/melee/MeleeSwings.h"

#include "base/math/PortableTurns.h"
#include "combat/common/IEntitySpawner.h"
#include "combat/common/Multipliers.h"
#include "combat/components/BulletRequests.h"
#include "combat/components/Bullets.h"
#include "combat/components/Damage.h"
#include "combat/components/Gear.h"
#include "combat/components/Movement.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stats.h"
#include "combat/damage/CriticalRoll.h"
#include "combat/elements/ElementalEffectApplier.h"
#include "combat/melee/MeleeRules.h"
#include "combat/shots/Aim.h"
#include "combat/targets/TargetGrid.h"
#include "config/tuning/GameplayConfig.h"

#include <algorithm>

namespace vg {

void MeleeSwings::CreateSwing(Entity wielder, Vec2 direction) {
    const auto& weapon = _world.Get<WeaponComponent>(wielder);
    MeleeAttackComponent swing{.swingDuration = MeleeRules::CalculateSwingDuration(_world, wielder, weapon),
                               .arcAngle =
                                   weapon.meleeFullCircle ? MeleeRules::FullCircleArc : weapon.meleeEffectiveArcAngle,
                               .range = MeleeRules::CalculateMeleeRange(_world, wielder, weapon),
                               .innerRadius = weapon.meleeInnerRadius,
                               .knockbackMultiplier = weapon.meleeKnockbackMultiplier,
                               .swingDirection = direction,
                               .damageContext = CalculateDamageContext(wielder, weapon),
                               .isLeftSide = direction.x < 0,
                               .bulletDamageMultiplier = weapon.bulletDamageMultiplier,
                               .hitDamageBonus = weapon.meleeHitDamageBonus,
                               .hitDamageMinCap = weapon.meleeHitDamageMinCap};
    ShowSwing(wielder, weapon, swing);

    const DiagonalShots diagonals = RuneDiagonalRoller::TryRoll(_world, wielder, _deps.random);
    swing.diagonalProcced = diagonals.angle > 0;
    swing.diagonalAngle = diagonals.angle;
    swing.diagonalDamageBonus = diagonals.damageBonus;
    _world.Set(wielder, std::move(swing));
}

void MeleeSwings::HitEnemy(Entity wielder, MeleeAttackComponent& swing, const Target& target) {
    const float multiplier =
        std::max(swing.hitDamageMinCap, 1 + swing.hitDamageBonus * static_cast<float>(swing.hitCount));
    const DamageContext damage = swing.damageContext.WithMultiplier(multiplier);
    swing.hitEnemyIds.push_back(target.entity);
    ++swing.hitCount;

    const Vec2 direction = Normalized(target.position - _world.Get<MovementComponent>(wielder).worldPosition);
    _world.Publish(BulletHitRequest{.damageContext = damage, .targetEntity = target.entity});
    _world.Publish(EnemyHitRequest{.fromEntity = swing.hitEntity,
                                   .targetEntity = target.entity,
                                   .hitPoint = target.position,
                                   .damageContext = damage,
                                   .direction = direction,
                                   .knockbackMultiplier = swing.knockbackMultiplier});
    LaunchBalls(wielder, swing, target, direction, damage);
}

DamageContext MeleeSwings::CalculateDamageContext(Entity wielder, const WeaponComponent& weapon) {
    const auto damage = static_cast<float>(_world.Get<DamageStatComponent>(wielder).effective);
    const float armed =
        _world.Get<WeaponDamageStatComponent>(wielder).effective * (weapon.meleeDamageMultiplier * damage);
    DamageContext context = CriticalRoll::RollHitContext(_world, _deps.random,
                                                         CeilToInt(ShadowMultiplier(_world, wielder) * armed), wielder);
    context.isBaseballBat = true;
    return context;
}

void MeleeSwings::ShowSwing(Entity wielder, const WeaponComponent& weapon, MeleeAttackComponent& swing) {
    const std::string_view viewId = weapon.meleeFullCircle ? FullCircleViewId : ArcViewId;
    const Vec2 position = _world.Get<MovementComponent>(wielder).worldPosition;
    const Entity entity = _deps.views.SpawnEntity(viewId, position);
    if (!entity) return;

    AddEffectComponents(entity, wielder, weapon);
    _world.Set(entity, BulletConfigComponent{.configId = viewId});
    _world.Set(entity, MeleeSwingComponent{.position = position,
                                           .direction = swing.swingDirection,
                                           .meleeRange = swing.range,
                                           .baseMeleeRange = _world.Get<RangeStatComponent>(wielder).baseValue *
                                                             weapon.meleeRangeMultiplier,
                                           .arcAngle = swing.arcAngle,
                                           .isFullCircle = weapon.meleeFullCircle});
    NotifyViewInitialized(_world, entity);
    swing.hitEntity = entity;
    swing.hitLayerMask = _world.Add<BulletCollisionComponent>(entity).layerMask;
}

void MeleeSwings::AddEffectComponents(Entity swingEntity, Entity wielder, const WeaponComponent& weapon) {
    _deps.elements.Apply(wielder, swingEntity);
    if (weapon.meleeSlowDownPercent > 0 && weapon.meleeSlowDownDuration > 0)
        _world.Set(swingEntity, SlowDownEffectComponent{weapon.meleeSlowDownPercent, weapon.meleeSlowDownDuration});
    if (_world.Has<SplashConfigComponent>(wielder)) _world.Set(swingEntity, SplashOnHitComponent{1});
    if (const auto* shadow = _world.Find<ShadowModeComponent>(wielder); shadow && shadow->isActive)
        _world.Add<ShadowTintComponent>(swingEntity);
}

void MeleeSwings::LaunchBalls(Entity wielder, const MeleeAttackComponent& swing, const Target& target, Vec2 direction,
                              const DamageContext& hit) {
    const auto launch = [&](Vec2 heading, const DamageContext& damage) {
        _world.Publish(SpawnBaseballBulletRequest{.position = target.position,
                                                  .normalizedDirection = heading,
                                                  .damageContext = damage,
                                                  .excludedEntityId = target.entity,
                                                  .weaponDamageModifier = swing.bulletDamageMultiplier});
    };
    const DamageContext damage = hit.WithMultiplier(swing.bulletDamageMultiplier);
    const Vec2 aim = AccuracyDeviationResolver::Resolve(direction, _world, wielder,
                                                        _deps.gameplay.maxAccuracyDeviationAngle, _deps.random);
    launch(aim, damage);
    if (!swing.diagonalProcced) return;
    // Both side balls go even for an enemy on the hero's own spot: there they fly, like the aimed one, along no
    // direction.
    const DamageContext diagonal = damage.WithMultiplier(1 + swing.diagonalDamageBonus);
    for (const float turn : {swing.diagonalAngle, -swing.diagonalAngle})
        launch(PortableMath::Rotated(aim, turn), diagonal);
}

} // namespace vg
