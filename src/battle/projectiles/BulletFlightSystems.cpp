#include "battle/projectiles/BulletFlightSystems.h"

#include "battle/context/ICameraBoundsProvider.h"
#include "combat/shots/BulletFlight.h"
#include "config/tuning/GameplayConfig.h"

namespace vg {
namespace {

constexpr float OffScreenMargin = 4;

} // namespace

void BulletScaleUpdateSystem::OnUpdate(float) {
    const DamageStatComponent* heroDamage = _hero.Single();
    if (!heroDamage) return;
    for (auto [entity, bullet, scale, range] : _bullets)
        BulletFlight::UpdateScale(scale, bullet, range, heroDamage->effective, _config);
}

void BulletMovementSystem::OnUpdate(float deltaTime) {
    const Rect field = _camera.CameraBounds().Expanded(OffScreenMargin);
    const PrimalRuneComponent* heroRune = _heroRune.Single();
    for (auto [bullet, place, velocity, range] : _bullets) {
        const bool isHostile = _world.Has<OwnerComponent>(bullet);
        BulletFlight::Advance(place, range, velocity.direction, deltaTime, isHostile ? nullptr : heroRune);
        if (!field.Contains(place.position) || BulletFlight::StopAtRange(place, range, velocity.direction))
            _world.Add<IsDestroyedComponent>(bullet);
    }
}

} // namespace vg
