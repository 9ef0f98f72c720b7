#pragma once

#include "combat/components/Bullets.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "engine/ecs/System.h"

namespace vg {

class ICameraBoundsProvider;
struct GameplayConfig;

/// Sizes the hero's bullets by their damage.
class BulletScaleUpdateSystem final : public System {
public:
    struct Deps {
        World& world;
        const GameplayConfig& config;
    };
    explicit BulletScaleUpdateSystem(Deps deps) : System(deps.world), _config(deps.config) {}

    void OnUpdate(float deltaTime) override;

private:
    const GameplayConfig& _config;
    Filter<BulletComponent, BulletScaleComponent, BulletRangeComponent> _bullets{_world, Without<OwnerComponent>};
    Filter<DamageStatComponent> _hero{_world, With<PlayerTagComponent>};
};

/// Flies every bullet straight on, and ends those that are out of range or well out of sight. A bullet that ends here
/// hits nothing on its last stretch.
class BulletMovementSystem final : public System {
public:
    struct Deps {
        World& world;
        const ICameraBoundsProvider& camera;
    };
    explicit BulletMovementSystem(Deps deps) : System(deps.world), _camera(deps.camera) {}

    void OnUpdate(float deltaTime) override;

    /// Whether a bullet is more than `offset` beyond the camera's view on either axis; one right on that border is
    /// still in sight.
    [[nodiscard]] static bool IsOffScreen(Vec2 bulletPosition, Vec2 cameraPos, float cameraHalfWidth,
                                          float cameraHalfHeight, float offset);
    /// Ends a bullet; the entity goes early in the next frame.
    void KillBullet(Entity bullet);

private:
    const ICameraBoundsProvider& _camera;
    Filter<BulletPositionComponent, BulletVelocityComponent, BulletRangeComponent> _bullets{
        _world, Without<IsDestroyedComponent>};
    Filter<PrimalRuneComponent> _heroRune{_world, With<PlayerTagComponent>};
};

} // namespace vg
