#include "battle/projectiles/ProjectileSmartHitSystem.h"

#include "combat/components/Damage.h"
#include "combat/components/Debuffs.h"
#include "combat/components/Hero.h"
#include "combat/shots/Aim.h"
#include "combat/shots/BulletHits.h"
#include "combat/views/ColliderEntityRegistry.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/LookAhead.h"

#include <algorithm>

namespace vg {
namespace {

/// Only a bullet's first hit of an update may make more bullets.
constexpr BulletHitKind ExtraHitExcludes = BulletHitKind::Chain | BulletHitKind::Split;

} // namespace

void ProjectileSmartHitSystem::OnUpdate(float) {
    _shots.clear();
    for (auto [bullet, collision, place] : _singleHitBullets)
        _shots.push_back({bullet, &collision, &place, nullptr, nullptr});
    for (auto [bullet, collision, place, pierce, chain] : _multipleHitBullets)
        _shots.push_back({bullet, &collision, &place, &pierce, &chain});
    if (_shots.size() > _foundCounts.size()) {
        _foundCounts.resize(_shots.size());
        _found.resize(_shots.size() * MaxHits);
        _hitting.reserve(_shots.size());
    }

    if (_shots.empty()) return;
    _colliders.Build(_deps.physics, AllLayers);
    std::array<RayHit, MaxHits> rays;
    const auto fetchPath = Ahead<4>([this](std::size_t next) { PrefetchPath(_shots[next]); });
    for (std::size_t shot : LookAheadIndices(0, _shots.size(), fetchPath)) Trace(shot, rays);

    // A bullet that met nothing has nothing to deal out.
    _hitting.clear();
    for (std::size_t index = 0; index < _shots.size(); ++index)
        if (_foundCounts[index] > 0) _hitting.push_back(index);

    // The bullets lie all over memory: each is asked for a few hits ahead of its turn, and where its parts are kept a
    // few more ahead.
    const auto findBullet = Ahead<8>([this](std::size_t next) { PrefetchBlow(_shots[next].bullet); });
    const auto fetchBullet = Ahead<4>([this](std::size_t next) {
        PrefetchComponents<BulletCollisionComponent, BulletComponent, BulletVelocityComponent, BulletKnockbackComponent,
                           BulletRangeComponent>(_world, _shots[next].bullet);
    });
    for (std::size_t index : LookAhead(_hitting, findBullet, fetchBullet)) {
        const Shot& shot = _shots[index];
        // Met in both filters, and it ended in the first.
        if (_world.Has<IsDestroyedComponent>(shot.bullet)) continue;
        const std::span<const Found> found(&_found[index * MaxHits], _foundCounts[index]);
        // Nothing that an earlier bullet's hits change is read here: the blow is what the bullet carried at the start.
        const Blow blow = BlowOf(shot.bullet);
        // Chaining comes first: the bullet ends, and lives on in the next link.
        if (!shot.pierce || CanStillChain(*shot.chain))
            OnRegularBulletUpdate(shot.bullet, blow, found);
        else
            OnPierceBulletUpdate(shot.bullet, *shot.pierce, blow, found);
    }
}

// The bullets lie all over memory: what each one's rays start from is fetched a few shots ahead of its turn, with the
// list of what it has hit as far as a piercing bullet's list usually runs.
void ProjectileSmartHitSystem::PrefetchPath(const Shot& shot) const {
    constexpr std::size_t CacheLine = 64;
    __builtin_prefetch(shot.chain);
    __builtin_prefetch(shot.place);
    __builtin_prefetch(shot.collision);
    __builtin_prefetch(reinterpret_cast<const char*>(shot.collision) + CacheLine);
    _world.PrefetchFind<ExtraHitComponent>(shot.bullet);
}

void ProjectileSmartHitSystem::Trace(std::size_t index, std::span<RayHit> rays) {
    const Shot& shot = _shots[index];
    const std::size_t maxMainHits = !shot.pierce || CanStillChain(*shot.chain) ? 1 : MaxPierceHits;
    const BulletCollisionComponent& collision = *shot.collision;
    const std::span<const RayHit> hits = CastRays(shot, maxMainHits, rays);

    Found* const found = &_found[index * MaxHits];
    std::size_t count = 0;
    for (const RayHit& hit : hits) {
        const Entity target = EntityOf(*hit.collider);
        if (!target || collision.excludedEntityIds.contains(target) ||
            std::ranges::find(found, found + count, target, &Found::target) != found + count)
            continue;
        found[count++] = {target, hit.point, &hit == &hits.front(), _world.Has<PlayerTagComponent>(target)};
    }
    _foundCounts[index] = static_cast<std::uint8_t>(count);
}

void ProjectileSmartHitSystem::PrefetchBlow(Entity bullet) const {
    _world.PrefetchFind<IsDestroyedComponent>(bullet);
    _world.PrefetchFind<BulletCollisionComponent>(bullet);
    _world.PrefetchFind<BulletComponent>(bullet);
    _world.PrefetchFind<BulletVelocityComponent>(bullet);
    _world.PrefetchFind<BulletKnockbackComponent>(bullet);
    _world.PrefetchFind<BulletRangeComponent>(bullet);
}

// A bullet's hits in one update all carry the damage that it had at the start: a piercing one weakens after them.
ProjectileSmartHitSystem::Blow ProjectileSmartHitSystem::BlowOf(Entity bullet) const {
    const auto* damage = _world.Find<BulletComponent>(bullet);
    const auto* velocity = _world.Find<BulletVelocityComponent>(bullet);
    const auto* knockback = _world.Find<BulletKnockbackComponent>(bullet);
    if (!damage || !velocity || !knockback) return {.isReady = false};
    const EnemyHitRequest hit{
        .fromEntity = bullet,
        .damageContext = damage->damageContext,
        .direction = velocity->direction,
        .knockbackMultiplier = knockback->knockbackMultiplier,
    };
    return {hit, BulletHits::RampedDamage(_world, hit), true};
}

void ProjectileSmartHitSystem::OnRegularBulletUpdate(Entity bullet, const Blow& blow, std::span<const Found> found) {
    if (Hit(bullet, blow, found)) _world.Add<IsDestroyedComponent>(bullet);
}

/// The limit and the decay count once an update, so all that one stretch crosses is hit at the same strength.
void ProjectileSmartHitSystem::OnPierceBulletUpdate(Entity bullet, MultipleHitComponent& pierce, const Blow& blow,
                                                    std::span<const Found> found) {
    if (!Hit(bullet, blow, found)) return;
    for (const Found& hit : found) {
        ++pierce.pierced;
        _world.Publish(ApplyImpaleRequest{hit.target});
        _world.Publish(ApplyMaimRequest{hit.target});
    }

    DamageContext& damage = _world.Get<BulletComponent>(bullet).damageContext;
    if (pierce.pierced >= pierce.maxAmount)
        _world.Add<IsDestroyedComponent>(bullet);
    else
        damage = damage.WithMultiplier(pierce.effectiveDamageMultiplier);
}

bool ProjectileSmartHitSystem::Hit(Entity bullet, const Blow& blow, std::span<const Found> found) {
    if (found.empty()) return false;
    auto& excluded = _world.Get<BulletCollisionComponent>(bullet).excludedEntityIds;
    for (const Found& hit : found) {
        excluded.push_back(hit.target);
        PublishHit(bullet, blow, hit);
    }
    return true;
}

std::span<const RayHit> ProjectileSmartHitSystem::CastRays(const Shot& shot, std::size_t maxMainHits,
                                                           std::span<RayHit> buffer) const {
    const BulletPositionComponent& place = *shot.place;
    const LayerMask layers = shot.collision->layerMask;
    const Vec2 path = place.position - place.prevPosition;
    if (!HasDirection(path)) return {};

    const float length = Length(path);
    const Vec2 forward = path / length;
    std::size_t count = 0;
    const auto cast = [&](Vec2 offset, std::size_t maxHits) {
        count +=
            _colliders.Raycast(place.prevPosition + offset, forward, length, layers, buffer.subspan(count, maxHits))
                .size();
    };

    cast({}, maxMainHits);
    if (_world.Has<ExtraHitComponent>(shot.bullet)) {
        const auto* scale = _world.Find<BulletScaleComponent>(shot.bullet);
        const std::size_t limit = count + MaxExtraHits;
        for (const Vec2& point : _deps.config.arcBulletColliderPoints)
            if (count < limit)
                cast((forward * point.x + Perpendicular(forward) * point.y) * (scale ? scale->scaleMultiplier : 1), 1);
    }
    return buffer.first(count);
}

void ProjectileSmartHitSystem::PublishHit(Entity bullet, const Blow& blow, const Found& found) {
    if (!blow.isReady) {
        // It throws for the part that the bullet lacks.
        (void)_world.Get<BulletComponent>(bullet);
        (void)_world.Get<BulletVelocityComponent>(bullet);
        (void)_world.Get<BulletKnockbackComponent>(bullet);
    }
    _world.PublishInPlace<BulletHitRequest>(blow.rampedDamage, found.target);
    if (found.isHero) return;
    EnemyHitRequest& hit = _world.PublishInPlace<EnemyHitRequest>(blow.hit);
    hit.targetEntity = found.target;
    hit.hitPoint = found.point;
    hit.excludedKinds = found.isFirstRay ? BulletHitKind::None : ExtraHitExcludes;
}

} // namespace vg
