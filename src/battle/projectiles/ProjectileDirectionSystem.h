#pragma once

#include "battle/projectiles/IProjectileDirectionProvider.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Pickups.h"
#include "combat/targets/TargetGrid.h"
#include "engine/ecs/System.h"

#include <optional>

namespace vg {

class EnemyFinder;
struct GameplayConfig;

/// Chooses what the hero shoots at: the nearest enemy or box, however far. It holds on to a target until another is
/// clearly nearer, so that the aim doesn't flicker between two. The gun points there, and its muzzle with it.
class ProjectileDirectionSystem final : public System, public IProjectileDirectionProvider {
public:
    struct Deps {
        World& world;
        EnemyFinder& enemies;
        const GameplayConfig& gameplay;
    };
    explicit ProjectileDirectionSystem(Deps deps)
        : System(deps.world), _enemies(deps.enemies), _gameplay(deps.gameplay) {}

    void OnUpdate(float deltaTime) override;

    Vec2 GetClosestTargetDirection(Vec2 offset) const override;
    Vec2 GetClosestTargetDirectionFrom(Vec2 worldPosition) const override;
    Entity FindClosestFrom(Vec2 source, Entity held) const override;
    Entity GetClosestTargetEntity() const override { return _closestTargetEntity; }
    Vec2 GetAbsoluteClosePosition() const override { return _absoluteClosePosition; }

private:
    void UpdateClosestTarget(Vec2 heroPosition);
    /// The held target, unless `nearest` is clearly nearer to `source`.
    [[nodiscard]] Entity HoldOrSwitch(Vec2 source, Entity held, const std::optional<Target>& nearest) const;
    [[nodiscard]] std::optional<Target> FindNearest(Vec2 point) const;

    EnemyFinder& _enemies;
    const GameplayConfig& _gameplay;
    Filter<MovementComponent> _hero{_world, With<PlayerTagComponent>};
    Filter<MovementComponent> _boxes{_world, With<BoxDropletTagComponent>, Without<IsDeadTagComponent>};
    Entity _closestTargetEntity;
    Vec2 _absoluteClosePosition;
};

} // namespace vg
