#include "battle/projectiles/ProjectileSmartHitSystem.h"

#include "combat/components/Damage.h"
#include "combat/components/Debuffs.h"
#include "combat/components/Hero.h"
#include "combat/shots/Aim.h"
#include "combat/shots/BulletHits.h"
#include "combat/views/ColliderEntityRegistry.h"
#include "config/tuning/GameplayConfig.h"

namespace vg {
namespace {

/// Only a bullet's first hit of an update may make more bullets.
constexpr BulletHitKind ExtraHitExcludes = BulletHitKind::Chain | BulletHitKind::Split;

} // namespace

void ProjectileSmartHitSystem::OnUpdate(float) {
    for (auto [bullet, data] : _singleHitBullets) OnRegularBulletUpdate(bullet);
    for (auto [bullet, pierce, chain] : _multipleHitBullets) {
        // Chaining comes first: the bullet ends, and lives on in the next link.
        if (CanStillChain(chain))
            OnRegularBulletUpdate(bullet);
        else
            OnPierceBulletUpdate(bullet, pierce);
    }
}

void ProjectileSmartHitSystem::OnRegularBulletUpdate(Entity bullet) {
    if (!HitAlongPath(bullet, 1).empty()) _world.Add<IsDestroyedComponent>(bullet);
}

/// The limit and the decay count once an update, so all that one stretch crosses is hit at the same strength.
void ProjectileSmartHitSystem::OnPierceBulletUpdate(Entity bullet, MultipleHitComponent& pierce) {
    const Targets targets = HitAlongPath(bullet, MaxPierceHits);
    if (targets.empty()) return;
    for (const Entity target : targets) {
        ++pierce.pierced;
        _world.Publish(ApplyImpaleRequest{target});
        _world.Publish(ApplyMaimRequest{target});
    }

    DamageContext& damage = _world.Get<BulletComponent>(bullet).damageContext;
    if (pierce.pierced >= pierce.maxAmount)
        _world.Add<IsDestroyedComponent>(bullet);
    else
        damage = damage.WithMultiplier(pierce.effectiveDamageMultiplier);
}

ProjectileSmartHitSystem::Targets ProjectileSmartHitSystem::HitAlongPath(Entity bullet, std::size_t maxMainHits) {
    auto& collision = _world.Get<BulletCollisionComponent>(bullet);
    const std::span<const RayHit> hits = CastRays(bullet, collision.layerMask, maxMainHits);

    Targets targets;
    for (const RayHit& hit : hits) {
        const Entity target = EntityOf(*hit.collider);
        if (!target || collision.excludedEntityIds.contains(target)) continue;
        collision.excludedEntityIds.push_back(target);
        targets.push_back(target);
        PublishHit(bullet, target, hit.point, &hit == &hits.front() ? BulletHitKind::None : ExtraHitExcludes);
    }
    return targets;
}

std::span<const RayHit> ProjectileSmartHitSystem::CastRays(Entity bullet, LayerMask layers, std::size_t maxMainHits) {
    const auto& place = _world.Get<BulletPositionComponent>(bullet);
    const Vec2 path = place.position - place.prevPosition;
    if (!HasDirection(path)) return {};

    const float length = Length(path);
    const Vec2 forward = path / length;
    std::size_t count = 0;
    const auto cast = [&](Vec2 offset, std::size_t maxHits) {
        count += _deps.physics
                     .Raycast(place.prevPosition + offset, forward, length, layers,
                              std::span(_mergedResults).subspan(count, maxHits))
                     .size();
    };

    cast({}, maxMainHits);
    if (_world.Has<ExtraHitComponent>(bullet)) {
        const auto* scale = _world.Find<BulletScaleComponent>(bullet);
        const std::size_t limit = count + MaxExtraHits;
        for (const Vec2& point : _deps.config.arcBulletColliderPoints)
            if (count < limit)
                cast((forward * point.x + Perpendicular(forward) * point.y) * (scale ? scale->scaleMultiplier : 1), 1);
    }
    return std::span(_mergedResults).first(count);
}

void ProjectileSmartHitSystem::PublishHit(Entity bullet, Entity target, Vec2 hitPoint, BulletHitKind excludedKinds) {
    const EnemyHitRequest hit{
        .fromEntity = bullet,
        .targetEntity = target,
        .hitPoint = hitPoint,
        .damageContext = _world.Get<BulletComponent>(bullet).damageContext,
        .direction = _world.Get<BulletVelocityComponent>(bullet).direction,
        .knockbackMultiplier = _world.Get<BulletKnockbackComponent>(bullet).knockbackMultiplier,
        .excludedKinds = excludedKinds,
    };
    _world.Publish(BulletHitRequest{BulletHits::RampedDamage(_world, hit), target});
    if (!_world.Has<PlayerTagComponent>(target)) _world.Publish(hit);
}

} // namespace vg
