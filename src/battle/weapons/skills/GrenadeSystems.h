#pragma once

#include "battle/weapons/skills/ActiveSkillGateSystem.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Lifecycle.h"

#include <vector>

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

/// Puts grenades in the air, counts their flights down on the battle's clock, and turns their landings into blasts and
/// bomblets. Their views only show the flight.
class GrenadeBulletSystem final : public System {
public:
    struct Deps {
        World& world;
        Random& random;
        IViewSpawner& views;
        const GameplayConfig& gameplay;
    };
    explicit GrenadeBulletSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;

private:
    void SpawnGrenade(const GrenadeBulletComponent& grenade);
    void OnLanded(const GrenadeBulletComponent& grenade);
    void Explode(const GrenadeBulletComponent& grenade);
    void BreakIntoBomblets(const GrenadeBulletComponent& grenade);

    Deps _deps;
    std::vector<Entity> _inFlight; ///< In the order thrown.
    std::vector<Entity> _landed;
};

} // namespace vg
