#pragma once

#include "battle/weapons/skills/ActiveSkillGateSystem.h"

namespace vg {

class EnemyFinder;
class IProjectileDirectionProvider;
class Random;
class Router;
struct GameplayConfig;

/// Opens a cone of flame towards the hero's target. The gate stands open for as long as any charge is ready.
class IncinerateSystem final : public System {
public:
    struct Deps {
        World& world;
        Random& random;
        Router& router;
        const IProjectileDirectionProvider& targets;
        const GameplayConfig& gameplay;
    };
    explicit IncinerateSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;

private:
    [[nodiscard]] bool Fire(const SkillCaster& hero);

    Deps _deps;
    SkillTrigger _trigger{_world, &HeroAbilityComponent::incinerateEnabled, &HeroAbilityComponent::incinerateCooldown};
};

/// Burns all that stands in a cone, tick by tick.
class IncinerateConeSystem final : public System {
public:
    struct Deps {
        World& world;
        EnemyFinder& enemies;
    };
    explicit IncinerateConeSystem(Deps deps) : System(deps.world), _enemies(deps.enemies) {}

    void OnUpdate(float deltaTime) override;

private:
    void ApplyConeHit(const BlazeConeComponent& cone, Vec2 origin);

    EnemyFinder& _enemies;
    Filter<MovementComponent> _hero{_world, With<PlayerTagComponent>};
    Filter<BlazeConeComponent> _cones{_world};
};

} // namespace vg
