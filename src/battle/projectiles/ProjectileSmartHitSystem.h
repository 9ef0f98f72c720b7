#pragma once

#include "combat/components/Bullets.h"
#include "combat/components/Lifecycle.h"
#include "engine/ecs/System.h"
#include "engine/physics/Physics.h"

#include <array>

namespace vg {

struct GameplayConfig;

/// Finds what each bullet has passed through since the last update, with rays along its path, so that no speed is too
/// high to hit. A bullet hits nothing twice.
class ProjectileSmartHitSystem final : public System {
public:
    struct Deps {
        World& world;
        Physics& physics;
        const GameplayConfig& config;
    };
    explicit ProjectileSmartHitSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;

private:
    static constexpr std::size_t MaxPierceHits = 10;
    static constexpr std::size_t MaxExtraHits = 16;

    using Targets = SmallVector<Entity, MaxPierceHits + MaxExtraHits>;

    void OnRegularBulletUpdate(Entity bullet);
    void OnPierceBulletUpdate(Entity bullet, MultipleHitComponent& pierce);

    /// Hits all that the rays meet for the first time, and returns it.
    Targets HitAlongPath(Entity bullet, std::size_t maxMainHits);
    std::span<const RayHit> CastRays(Entity bullet, LayerMask layers, std::size_t maxMainHits);
    void PublishHit(Entity bullet, Entity target, Vec2 hitPoint, BulletHitKind excludedKinds);

    Deps _deps;
    Filter<BulletComponent> _singleHitBullets{_world, With<BulletCollisionComponent, SingleHitComponent>,
                                              Without<IsDestroyedComponent>};
    Filter<MultipleHitComponent, ChainComponent> _multipleHitBullets{
        _world, With<BulletComponent, BulletCollisionComponent>, Without<IsDestroyedComponent>};
    std::array<RayHit, MaxPierceHits + MaxExtraHits> _mergedResults;
};

} // namespace vg
