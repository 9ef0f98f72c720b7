/*
 * Publishes hits on whoever stands in a hazard's circle: rot in every update, a burst once, a bomb
 * when its countdown runs out. All three go through `HurtInside`, which takes the layers from the
 * hazard entity itself.
 */
#include "battle/projectiles/areas/HazardSystems.h"

#include "battle/projectiles/areas/AreaScanner.h"
#include "combat/common/AreaIds.h"
#include "combat/components/Damage.h"
#include "combat/components/Lifecycle.h"

namespace vg {
namespace {

// These limits count colliders, so one that yields no entity still uses up a place.
constexpr std::size_t MaxRotTargets = 10;
constexpr std::size_t MaxBurstTargets = 20;
constexpr std::size_t MaxBombTargets = 1;

} // namespace

void HazardSystem::HurtInside(Entity hazard, const AreaOfEffectComponent& circle, const DamageContext& damage,
                              std::size_t maxTargets) {
    const LayerMask layers = _world.Get<BulletCollisionComponent>(hazard).layerMask;
    for (const Entity target : _scanner.FindAnyone(circle.position, circle.radius, layers, maxTargets).targets)
        _world.Publish(BulletHitRequest{damage, target});
}

void RotSystem::OnUpdate(float) {
    for (auto [zone, circle, damage] : _zones) HurtInside(zone, circle, damage.damageContext, MaxRotTargets);
}

void RotBurstSystem::OnUpdate(float) {
    // The exchange returns the old flag and sets it in one step, so later updates skip the burst.
    for (auto [entity, burst, circle, damage] : _bursts)
        if (!std::exchange(burst.hasProcessed, true)) HurtInside(entity, circle, damage.damageContext, MaxBurstTargets);
}

void TimedBombSystem::OnUpdate(float deltaTime) {
    for (auto [entity, bomb] : _bombs) {
        bomb.countdown -= deltaTime;
        // A countdown of 0.1 with a step of 0.25 falls to -0.15 and goes off in this same update.
        if (bomb.countdown <= 0) Explode(entity, bomb);
    }
}

void TimedBombSystem::Explode(Entity entity, const TimedBombComponent& bomb) {
    const DamageContext damage = DamageContext::Default(bomb.damage);
    HurtInside(entity, {bomb.radius, bomb.spawnPosition}, damage, MaxBombTargets);
    _world.Publish(SpawnAreaOfEffectRequest{AreaIds::CorpseExplosion, bomb.spawnPosition, bomb.radius, damage, entity});
    // Without the component the bomb is out of the filter and cannot explode again, even if its
    // entity outlasts this update.
    _world.Remove<TimedBombComponent>(entity);
    _world.Set(entity, TimedDeathComponent{0});
}

} // namespace vg
