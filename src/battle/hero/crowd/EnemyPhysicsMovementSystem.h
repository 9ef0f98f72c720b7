#pragma once

#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/System.h"

#include <vector>

namespace vg {

struct EnemySeparationConfigSo;

/// Moves every ordinary enemy, once for each physics step: chasers run at the hero, flyers hold their course, and
/// corpses slide away from the blow that killed them. Bosses move themselves, and are only turned to face the hero.
///
/// The chasers whose nodes keep their poses take their steps first, each reading and writing its own enemy alone. The
/// bodies that the physics doesn't simulate, and the chasers whose nodes must work their poses out first, are then seen
/// to one after the other, in the order of the filter.
class EnemyPhysicsMovementSystem final : public System {
public:
    /// However many slows add up, an enemy keeps this share of its speed.
    static constexpr float MinSpeedMultiplier = 0.2f;

    struct Deps {
        World& world;
        const EnemySeparationConfigSo& separation;
    };
    explicit EnemyPhysicsMovementSystem(Deps deps);
    void OnUpdate(float deltaTime) override;

private:
    struct Chaser {
        Entity enemy;
        MovementComponent* movement;
        PhysicsMovementComponent* physics;
        bool hasChased = false; ///< Its step is worked out.
        bool isPlaced = false;  ///< Its body only waits for the step, so no more is to be done.
    };

    void ApplyMovement(Vec2 heroPosition, float deltaTime);
    void Chase(Chaser& chaser, Vec2 heroPosition, float deltaTime, float smoothing) const;
    void ProcessDirectionalEnemies(float deltaTime);
    void ApplyDeadEnemyKnockback(float deltaTime);
    void UpdateFacing(Vec2 heroPosition);

    [[nodiscard]] float GetSmoothingFactor(float deltaTime) const;
    [[nodiscard]] Vec2 CalculateVelocityWithEffects(Entity enemy, Vec2 baseVelocity) const;
    [[nodiscard]] Vec2 ApplySpeedEffects(const Holdings& enemy, Vec2 baseVelocity) const;
    void ApplyRigidbodyPosition(Entity enemy, RigidBody& body, Vec2 position) const;

    float _smoothingFactor;
    // Kept from frame to frame, so that the usual crowd needs no memory.
    std::vector<Chaser> _chasing;
    Filter<MovementComponent> _hero{_world, With<PlayerTagComponent>};
    Filter<MovementComponent, PhysicsMovementComponent> _chasers{
        _world, With<EnemyTagComponent, PhysicsReadyTag>,
        Without<IsSpawningTag, IsDeadTagComponent, BossTagComponent, DirectionalMovementComponent>};
    Filter<MovementComponent, PhysicsMovementComponent, DirectionalMovementComponent> _flyers{
        _world, With<EnemyTagComponent, PhysicsReadyTag>, Without<IsSpawningTag, IsDeadTagComponent>};
    Filter<MovementComponent, PhysicsMovementComponent, KnockbackComponent> _corpses{
        _world, With<EnemyTagComponent, PhysicsReadyTag, IsDeadTagComponent>};
    Filter<MovementComponent, FacingComponent> _facing{_world};
};

} // namespace vg
