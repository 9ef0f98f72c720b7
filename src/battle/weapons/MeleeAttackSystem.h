/*
 * Declares the system that swings the hero's bat, with the filters and buffers it works on. The
 * progress of a swing is kept in components on the hero, so the members here carry no swing from
 * one update to the next.
 */
#pragma once

#include "combat/components/Enemies.h"
#include "combat/components/Gear.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Melee.h"
#include "combat/components/Movement.h"
#include "combat/targets/TargetGrid.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/System.h"

#include <array>
#include <vector>

namespace vg {

class MeleeSwings;
class Physics;

/// Swings the hero's bat. A swing sweeps an arc, and hits each enemy once, in the order in which it gets to them.
class MeleeAttackSystem final : public System {
public:
    struct Deps {
        World& world;
        Physics& physics;
        MeleeSwings& swings;
    };
    explicit MeleeAttackSystem(Deps deps) : System(deps.world), _deps(deps) { _candidates.reserve(32); }

    void OnUpdate(float deltaTime) override;

private:
    // One enemy found in the swept area, with the two keys that decide when it is hit.
    struct Candidate {
        Target target;
        float angleFromStart = 0;
        float sqrDistance = 0;
    };

    void UpdateMeleeAimDirection(Entity hero, WeaponComponent& weapon) const;
    [[nodiscard]] Vec2 GetSwingDirection(Entity hero, const WeaponComponent& weapon) const;
    void UpdateSwingProgress(Entity hero, MeleeAttackComponent& swing, float deltaTime);
    void HitEnemiesInSweptArea(Entity hero, MeleeAttackComponent& swing, Vec2 heroPosition);
    void HandleSwingCompletion(Entity hero, const MeleeAttackComponent& swing);
    void StartSwing(Entity hero);

    Deps _deps;
    // Asking for MovementComponent here lets the swing code read the hero's position without a
    // check.
    Filter<WeaponComponent> _heroes{_world, With<PlayerTagComponent, MovementComponent>};
    // Used just to tell whether a boss is present.
    Filter<MovementComponent> _bosses{_world, With<BossTagComponent>};
    Filter<MovementComponent> _enemies{_world, With<EnemyTagComponent>, Without<IsDeadTagComponent>};
    // Room for one overlap query; its contents mean nothing after that.
    std::array<Collider*, 500> _colliders{};
    // Cleared and refilled for each hit test, and kept as a member so that its memory is reused.
    std::vector<Candidate> _candidates;
};

} // namespace vg
