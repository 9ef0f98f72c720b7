/*
 * Runs the hero's melee swings from request to last hit. OnUpdate refreshes the bat's aim, moves a
 * running swing on, and starts a new one if asked. The MeleeAttackComponent on the hero is the
 * state of a swing: while it is there no second swing is started, and its removal marks the end.
 * Range, arc and chaining come from MeleeRules, and the hits go through MeleeSwings.
 */
#include "battle/weapons/MeleeAttackSystem.h"

#include "combat/melee/MeleeRules.h"
#include "combat/melee/MeleeSwings.h"
#include "combat/views/ColliderEntityRegistry.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace vg {
namespace {

/// An enemy that stands on the hero gives no direction to aim in.
constexpr float LeastAimSqr = 0.01f;

} // namespace

void MeleeAttackSystem::OnUpdate(float deltaTime) {
    // However many requests are waiting, they count as one. A request that finds a swing still
    // running after the progress step is used up without starting another.
    const bool isAsked = !_world.Consume<StartMeleeAttackRequest>().empty();
    for (auto [hero, weapon] : _heroes) {
        if (weapon.weaponType == WeaponType::BaseballBat) UpdateMeleeAimDirection(hero, weapon);
        if (auto* swing = _world.Find<MeleeAttackComponent>(hero)) UpdateSwingProgress(hero, *swing, deltaTime);
        if (isAsked && !_world.Has<MeleeAttackComponent>(hero)) StartSwing(hero);
    }
}

void MeleeAttackSystem::UpdateMeleeAimDirection(Entity hero, WeaponComponent& weapon) const {
    weapon.meleeAimDirection = GetSwingDirection(hero, weapon);
    weapon.meleeEffectiveRange = MeleeRules::CalculateMeleeRange(_world, hero, weapon);
    weapon.meleeEffectiveArcAngle = MeleeRules::CalculateArcAngle(_world, hero, weapon);
}

// The bat goes the way the hero walks. Only in a boss fight, where the player is busy dodging, does it aim by itself.
Vec2 MeleeAttackSystem::GetSwingDirection(Entity hero, const WeaponComponent& weapon) const {
    Vec2 direction = _world.Get<PlayerLastDirectionComponent>(hero).direction;
    // Auto-aim needs both the weapon's setting and a boss in the world, but it then picks the
    // nearest living enemy, which need not be the boss.
    if (weapon.meleeBossAutoAim <= 0 || _bosses.IsEmpty()) return direction;

    const Vec2 heroPosition = _world.Get<MovementComponent>(hero).worldPosition;
    float nearestSqr = TargetGrid::NoLimit;
    for (auto [enemy, movement] : _enemies) {
        const Vec2 toEnemy = movement.worldPosition - heroPosition;
        const float sqr = SqrLength(toEnemy);
        // Squared distances of 9, 4 and 0.0025 choose the 4, because the last is under the limit.
        // If no enemy qualifies, the walking direction stands.
        if (sqr >= nearestSqr || sqr <= LeastAimSqr) continue;
        nearestSqr = sqr;
        direction = Normalized(toEnemy);
    }
    return direction;
}

void MeleeAttackSystem::UpdateSwingProgress(Entity hero, MeleeAttackComponent& swing, float deltaTime) {
    const Vec2 heroPosition = _world.Get<MovementComponent>(hero).worldPosition;
    MeleeRules::Advance(swing, deltaTime);
    if (auto* shown = _world.Find<MeleeSwingComponent>(swing.hitEntity)) {
        shown->position = heroPosition;
        shown->visualProgress = Clamp01(swing.swingProgress);
    }
    // Comes after the advance, so that the newly swept part is tested, and before completion, so
    // that enemies in the last part are hit before the swing is removed.
    HitEnemiesInSweptArea(hero, swing, heroPosition);
    if (swing.swingProgress >= 1) HandleSwingCompletion(hero, swing);
}

void MeleeAttackSystem::HitEnemiesInSweptArea(Entity hero, MeleeAttackComponent& swing, Vec2 heroPosition) {
    _candidates.clear();
    for (const Collider* collider :
         _deps.physics.OverlapCircle(heroPosition, swing.range, swing.hitLayerMask, _colliders)) {
        const Entity entity = EntityOf(*collider);
        const auto* movement = _world.Find<MovementComponent>(entity);
        if (!movement) continue;
        const Vec2 toTarget = movement->worldPosition - heroPosition;
        if (MeleeRules::IsSwept(swing, toTarget) && !swing.hitEnemyIds.contains(entity))
            _candidates.push_back(
                {{entity, movement->worldPosition}, MeleeRules::AngleFromStart(swing, toTarget), SqrLength(toTarget)});
    }

    // Sorted by angle, then by distance: (30, 4), (30, 1) and (10, 9) are hit as (10, 9), (30, 1),
    // (30, 4).
    std::ranges::sort(_candidates, {}, [](const Candidate& c) { return std::pair{c.angleFromStart, c.sqrDistance}; });
    for (const Candidate& candidate : _candidates) _deps.swings.HitEnemy(hero, swing, candidate.target);
}

void MeleeAttackSystem::HandleSwingCompletion(Entity hero, const MeleeAttackComponent& swing) {
    // Has to be done before the removal below, because swing refers to the very component that is
    // removed.
    if (_world.IsAlive(swing.hitEntity)) _world.Add<IsDestroyedComponent>(swing.hitEntity);
    _world.Remove<MeleeAttackComponent>(hero);
    // A chained swing takes a fresh direction, so the hero can turn between swings.
    if (MeleeRules::SwingsChain(_world, hero, _world.Get<WeaponComponent>(hero))) StartSwing(hero);
}

void MeleeAttackSystem::StartSwing(Entity hero) {
    _deps.swings.CreateSwing(hero, GetSwingDirection(hero, _world.Get<WeaponComponent>(hero)));
}

} // namespace vg
