/*
 * Keeps one target for the hero and answers questions about aim from any other point. An update
 * searches enemies and boxes once, stores the nearest position and the held target, and then turns
 * the gun by that fresh choice. Questions about the hero read the stored target, while those from
 * another point search anew and change nothing.
 */
#include "battle/projectiles/ProjectileDirectionSystem.h"

#include "battle/context/EnemyFinder.h"
#include "combat/components/Gear.h"
#include "combat/components/Shooters.h"
#include "combat/shots/Aim.h"
#include "config/tuning/GameplayConfig.h"

namespace vg {
namespace {

/// How much nearer than the held target another must be to take its place.
constexpr float SwitchDistance = 1;

} // namespace

void ProjectileDirectionSystem::OnUpdate(float) {
    const MovementComponent* hero = _hero.Single();
    if (!hero) return;
    // Must come before the gun is turned, as GetClosestTargetDirection reads the target that is
    // stored here.
    UpdateClosestTarget(hero->worldPosition);
    const Entity entity = _hero.First();
    auto& gun = _world.Get<GunDirectionComponent>(entity);
    // Measured from the hero's centre and not from the muzzle, because the muzzle's offset is
    // itself worked out from this direction.
    gun.direction = GetClosestTargetDirection({});
    if (const auto* weapon = _world.Find<WeaponComponent>(entity))
        gun.offset = HeroMuzzle(_gameplay.heroMuzzles, weapon->weaponVisualId, gun.direction);
}

Vec2 ProjectileDirectionSystem::GetClosestTargetDirection(Vec2 offset) const {
    const MovementComponent* hero = _hero.Single();
    const auto* target = _world.Find<MovementComponent>(_closestTargetEntity);
    // Not normalized: with the hero at (2, 0), an offset of (1, 0) and a target at (10, 0), the
    // result is (7, 0).
    return hero && target ? target->worldPosition - (hero->worldPosition + offset) : Vec2{};
}

Vec2 ProjectileDirectionSystem::GetClosestTargetDirectionFrom(Vec2 worldPosition) const {
    const std::optional<Target> nearest = FindNearest(worldPosition);
    return nearest ? nearest->position - worldPosition : Vec2{};
}

Entity ProjectileDirectionSystem::FindClosestFrom(Vec2 source, Entity held) const {
    return HoldOrSwitch(source, held, FindNearest(source));
}

Entity ProjectileDirectionSystem::HoldOrSwitch(Vec2 source, Entity held, const std::optional<Target>& nearest) const {
    if (!nearest) return {};
    // A held target that has died or gone is in neither set, and neither is the null entity at the
    // start, so the nearest takes over without a comparison of distances.
    if (!_enemies.Contains(held) && !_boxes.Contains(held)) return nearest->entity;
    const float heldDistance = Distance(source, _world.Get<MovementComponent>(held).worldPosition);
    // With the nearest at 4.5, a target held at 5 stays, since 5 <= 5.5. With the nearest at 3.9
    // it is given up, since 5 > 4.9.
    return heldDistance <= Distance(source, nearest->position) + SwitchDistance ? held : nearest->entity;
}

// One look over the field serves both the held target and the nearest one.
void ProjectileDirectionSystem::UpdateClosestTarget(Vec2 heroPosition) {
    const std::optional<Target> nearest = FindNearest(heroPosition);
    // With an empty field the last position stays as it was, while the held target below becomes
    // null.
    if (nearest) _absoluteClosePosition = nearest->position;
    _closestTargetEntity = HoldOrSwitch(heroPosition, _closestTargetEntity, nearest);
}

std::optional<Target> ProjectileDirectionSystem::FindNearest(Vec2 point) const {
    std::optional<Target> nearest;
    if (const Target* enemy = _enemies.Nearest(point)) nearest = *enemy;
    // A box must be strictly nearer to win, so an enemy at the same distance is preferred.
    for (auto [box, movement] : _boxes)
        if (!nearest || SqrDistance(point, movement.worldPosition) < SqrDistance(point, nearest->position))
            nearest = Target{box, movement.worldPosition};
    return nearest;
}

} // namespace vg
