#pragma once

#include "battle/weapons/skills/ActiveSkillGateSystem.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Stats.h"

namespace vg {

class IPlayableAreaService;
class IProjectileDirectionProvider;
class IViewSpawner;
class Random;
class Router;
struct GameplayConfig;

/// Fills up the hero's band of archers at each cast, and dismisses it when its time is over.
class ElvenArcherSummonSystem final : public System {
public:
    struct Deps {
        World& world;
        Random& random;
        Router& router;
        IViewSpawner& views;
    };
    explicit ElvenArcherSummonSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;

private:
    void SummonToFull(const SkillCaster& hero);
    void DespawnAllArchers();

    Deps _deps;
    SkillTrigger _trigger{_world, &HeroAbilityComponent::elvenArchersEnabled,
                          &HeroAbilityComponent::elvenArchersCooldown};
    Filter<CompanionComponent> _archers{_world, Without<IsDeadTagComponent, IsDestroyedComponent>};
    Filter<VanishingComponent, CompanionComponent> _vanishing{_world};
};

/// Keeps the companions near the hero, apart from each other and inside the level.
class CompanionFollowSystem final : public System {
public:
    struct Deps {
        World& world;
        Random& random;
        const IPlayableAreaService& area;
    };
    explicit CompanionFollowSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;

private:
    Deps _deps;
    Filter<MovementComponent, MovementSpeedStatComponent> _hero{_world, With<PlayerTagComponent>};
    Filter<CompanionComponent> _companions{_world, Without<IsDeadTagComponent, IsDestroyedComponent>};
};

/// Each companion shoots at whatever is nearest to it, at the hero's rate and with the hero's accuracy.
class CompanionAttackSystem final : public System {
public:
    struct Deps {
        World& world;
        Random& random;
        const IProjectileDirectionProvider& targets;
        const GameplayConfig& gameplay;
    };
    explicit CompanionAttackSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;

private:
    Deps _deps;
    Filter<FireRateStatComponent, AccuracyStatComponent> _hero{_world, With<PlayerTagComponent>};
    Filter<CompanionComponent, CompanionAttackComponent> _companions{_world,
                                                                     Without<IsDeadTagComponent, IsDestroyedComponent>};
};

} // namespace vg
