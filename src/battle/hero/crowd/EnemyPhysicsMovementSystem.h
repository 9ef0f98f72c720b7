#pragma once

#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/System.h"

namespace vg {

struct EnemySeparationConfigSo;

/// Moves every ordinary enemy, once for each physics step: chasers run at the hero, flyers hold their course, and
/// corpses slide away from the blow that killed them. Bosses move themselves, and are only turned to face the hero.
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
    void ApplyMovement(Vec2 heroPosition, float deltaTime);
    void ProcessDirectionalEnemies(float deltaTime);
    void ApplyDeadEnemyKnockback(float deltaTime);
    void UpdateFacing(Vec2 heroPosition);

    [[nodiscard]] float GetSmoothingFactor(float deltaTime) const;
    [[nodiscard]] Vec2 CalculateVelocityWithEffects(Entity enemy, Vec2 baseVelocity) const;
    [[nodiscard]] Vec2 ApplySpeedEffects(Entity enemy, Vec2 baseVelocity) const;
    void ApplyRigidbodyPosition(Entity enemy, RigidBody& body, Vec2 position) const;

    float _smoothingFactor;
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
