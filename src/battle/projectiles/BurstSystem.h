#pragma once

#include "base/containers/SmallVector.h"
#include "combat/components/Hero.h"
#include "combat/components/Movement.h"
#include "combat/shots/Aim.h"
#include "engine/ecs/System.h"

namespace vg {

class Random;

class Router;
struct GameplayConfig;
struct WeaponComponent;

/// A volley that is under way, on an entity of its own.
struct BurstPendingComponent {
    float timer = 0;
    /// Degrees from straight up, rising, so that the volley sweeps round the hero.
    SmallVector<float, 16> angles;
    std::size_t firedShots = 0;
    DiagonalShots diagonals;
};

/// The arc rifle's burst: after so many hits, the hero fires a volley of arcs all around, one after the other.
class BurstSystem final : public System {
public:
    struct Deps {
        World& world;
        Router& router;
        Random& random;
        const GameplayConfig& config;
    };
    explicit BurstSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;

private:
    void CountHit(WeaponComponent& weapon);
    void SpawnBurstEntity(int count);
    void FireNextShot(BurstPendingComponent& burst, float damageBonus);

    Deps _deps;
    Filter<MovementComponent> _hero{_world, With<PlayerTagComponent>};
    Filter<BurstPendingComponent> _bursts{_world};
    float _burstFireCooldown = 0;
};

} // namespace vg
