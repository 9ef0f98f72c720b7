/*
 * Sizes the hero's bullets from the hero's effective damage, and moves each bullet one step before
 * checking whether it has left the view or reached its range. A finished bullet is only marked as
 * destroyed, which takes it out of the movement filter.
 */
#include "battle/projectiles/BulletFlightSystems.h"

#include "battle/context/ICameraBoundsProvider.h"
#include "combat/shots/BulletFlight.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/scene/WorkSamples.h"

namespace vg {
namespace {

constexpr float OffScreenMargin = 4;

} // namespace

void BulletScaleUpdateSystem::OnUpdate(float) {
    const DamageStatComponent* heroDamage = _hero.Single();
    // Without a hero the bullets keep the scale they have.
    if (!heroDamage) return;
    for (auto [entity, bullet, scale, range] : _bullets)
        BulletFlight::UpdateScale(scale, bullet, range, heroDamage->effective, _config);
}

bool BulletMovementSystem::IsOffScreen(Vec2 bulletPosition, Vec2 cameraPos, float cameraHalfWidth,
                                       float cameraHalfHeight, float offset) {
    // With the camera at y 0, a half height of 10 and an offset of 4, a bullet at 14 is still in
    // and one at 14.1 is out.
    return bulletPosition.y < cameraPos.y - (cameraHalfHeight + offset) ||
           bulletPosition.y > cameraPos.y + (cameraHalfHeight + offset) ||
           bulletPosition.x < cameraPos.x - (cameraHalfWidth + offset) ||
           bulletPosition.x > cameraPos.x + (cameraHalfWidth + offset);
}

void BulletMovementSystem::KillBullet(Entity bullet) {
    if (!_world.Has<IsDestroyedComponent>(bullet)) _world.Add<IsDestroyedComponent>(bullet);
}

void BulletMovementSystem::OnUpdate(float deltaTime) {
    const Vec2 cameraPos = _camera.CameraPosition();
    const float halfWidth = _camera.CameraHalfWidth();
    const float halfHeight = _camera.CameraHalfHeight();
    const PrimalRuneComponent* heroRune = _heroRune.Single();
    const WorkSample sample("BulletMovementSystem.MoveBullets");
    for (auto [bullet, place, velocity, range] : _bullets) {
        const bool isHostile = _world.Has<OwnerComponent>(bullet);
        // The hero's rune must not affect bullets that have an owner, so those get null.
        BulletFlight::Advance(place, range, velocity.direction, deltaTime, isHostile ? nullptr : heroRune);
        // StopAtRange isn't called for a bullet that is already off the screen.
        if (IsOffScreen(place.position, cameraPos, halfWidth, halfHeight, OffScreenMargin) ||
            BulletFlight::StopAtRange(place, range, velocity.direction))
            KillBullet(bullet);
    }
}

} // namespace vg
