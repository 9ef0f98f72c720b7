#pragma once

#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Pickups.h"
#include "combat/components/Waves.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/System.h"

namespace vg {

class IPlayableAreaService;
class Random;
struct GameplayConfig;

/// Brings pickups to the hero. One that comes within reach hops away, is then pulled in wherever the hero goes, and on
/// arrival is handed to the system of its kind.
class CollectableSystem final : public System {
public:
    struct Deps {
        World& world;
        const GameplayConfig& config;
        const IPlayableAreaService& area;
        Random& random;
    };
    explicit CollectableSystem(Deps deps) : System(deps.world), _deps(deps) {}
    void OnUpdate(float deltaTime) override;

private:
    /// The hero's hold on one class of pickups in this frame.
    struct Pull {
        Vec2 playerPosition;
        float pickupRadius = 0;
        float force = 0;
        float initialVelocity = 0;
        bool skipStatsUpdate = false;
    };

    /// Eases the magnet's factor on the radius, and returns it.
    float UpdateMagnetFactor(Entity hero, float deltaTime);
    [[nodiscard]] float PickupRadiusOf(Entity hero) const;
    [[nodiscard]] bool IsCollectingLastLoot(Entity hero) const;

    void Move(const Filter<MagnetMovementComponent>& pickups, const Pull& pull, float deltaTime);
    static bool ShouldStartRetreat(MagnetMovementComponent& pickup, const Pull& pull, float deltaTime);
    void StartRetreat(MagnetMovementComponent& pickup, Vec2 heroPosition);
    void ProcessRetreatPhase(MagnetMovementComponent& pickup, Vec2 heroPosition) const;
    /// True once the pickup has arrived.
    static bool ProcessApproachPhase(MagnetMovementComponent& pickup, const Pull& pull, float deltaTime);

    Deps _deps;
    Filter<> _hero{_world, With<PlayerTagComponent, MovementComponent>, Without<IsDeadTagComponent>};
    Filter<MagnetMovementComponent> _magnetables{_world, With<MagnetableComponent>};
    Filter<MagnetMovementComponent> _others{_world, Without<MagnetableComponent>};
};

/// Widens the hero's reach from the first wave group to the last.
class LinearPickupSystem final : public System {
public:
    struct Deps {
        World& world;
        const GameplayConfig& config;
    };
    explicit LinearPickupSystem(Deps deps) : System(deps.world), _config(deps.config) {}
    void OnUpdate(float deltaTime) override;

private:
    const GameplayConfig& _config;
    Filter<LinearPickupComponent> _hero{_world};
    Filter<EnhancedWaveProgressComponent> _progress{_world};
};

} // namespace vg
