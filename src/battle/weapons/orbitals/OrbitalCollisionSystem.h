/*
 * Declares the system that finds orbital contacts, and the filters and buffer it uses. It decides
 * who is touched; what a touch does is left to OrbitalHits.
 */
#pragma once

#include "combat/components/Damage.h"
#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Movement.h"
#include "combat/components/Orbitals.h"
#include "combat/components/Stats.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/System.h"

#include <array>
#include <span>

namespace vg {

class OrbitalHits;
class Physics;
struct OrbitalConfig;

/// Finds what the orbitals touch. Each hits an enemy once a turn, and shields stop every shot.
class OrbitalCollisionSystem final : public System {
public:
    struct Deps {
        World& world;
        Physics& physics;
        OrbitalHits& hits;
        const OrbitalConfig& config;
    };
    explicit OrbitalCollisionSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;

private:
    // Gives katanas their capsule for this update, and has to run before the collision checks.
    void UpdateKatanas(Entity hero);
    void CheckCollisions(Entity hero, Entity entity, const OrbitalComponent& orbital,
                         OrbitalCollisionComponent& collision);
    void CheckShieldCollisions(Entity hero, Entity entity, OrbitalCollisionComponent& collision);
    /// Good until the next query.
    std::span<Collider*> Touching(Entity entity, LayerMask layers);

    Deps _deps;
    // A hero without damage stats does not count, and the whole system then rests.
    Filter<MovementComponent> _hero{_world, With<PlayerTagComponent, DamageStatComponent>};
    // Enemies without health are left out, so they alone do not start the collision checks.
    Filter<MovementComponent> _enemies{_world, With<EnemyTagComponent, HealthComponent>};
    Filter<OrbitalComponent, OrbitalCollisionComponent> _orbitals{_world};
    Filter<OrbitalComponent, KatanaOrbitalComponent> _katanas{_world};
    // Touching returns a view into this array, which is why its result lasts only until the next
    // query.
    std::array<Collider*, 32> _colliderCache{};
};

} // namespace vg
