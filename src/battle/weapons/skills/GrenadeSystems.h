#pragma once

#include "battle/weapons/skills/ActiveSkillGateSystem.h"

namespace vg {

class IProjectileDirectionProvider;
class IViewSpawner;
class Random;
class Router;
struct GameplayConfig;

/// Throws a cluster grenade at the hero's target. Without one, the skill stays ready.
class ClusterGrenadeSystem final : public System {
public:
    struct Deps {
        World& world;
        Random& random;
        Router& router;
        const IProjectileDirectionProvider& targets;
        const GameplayConfig& gameplay;
    };
    explicit ClusterGrenadeSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;

private:
    [[nodiscard]] bool Fire(const SkillCaster& hero);

    Deps _deps;
    SkillTrigger _trigger{_world, &HeroAbilityComponent::clusterGrenadeEnabled,
                          &HeroAbilityComponent::clusterGrenadeCooldown};
};

/// Puts grenades in the air, and turns their landings into blasts and bomblets.
class GrenadeBulletSystem final : public System {
public:
    struct Deps {
        World& world;
        Random& random;
        IViewSpawner& views;
    };
    explicit GrenadeBulletSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;

private:
    void SpawnGrenade(const GrenadeBulletComponent& grenade);
    void OnLanded(const GrenadeBulletComponent& grenade);

    Deps _deps;
};

} // namespace vg
