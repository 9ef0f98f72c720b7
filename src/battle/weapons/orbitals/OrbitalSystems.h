#pragma once

#include "combat/components/Hero.h"
#include "combat/components/Movement.h"
#include "combat/components/Orbitals.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/System.h"

namespace vg {

class OrbitalSpawner;
class Random;
struct GameplayConfig;
struct OrbitalConfig;

/// Gives the hero the orbitals that its items ask for.
class OrbitalSpawnSystem final : public System {
public:
    struct Deps {
        World& world;
        OrbitalSpawner& spawner;
    };
    explicit OrbitalSpawnSystem(Deps deps) : System(deps.world), _spawner(deps.spawner) {}

    void OnUpdate(float deltaTime) override;

private:
    OrbitalSpawner& _spawner;
    Filter<MovementComponent> _hero{_world, With<PlayerTagComponent>};
    Filter<OrbitalComponent> _orbitals{_world};
};

/// A system that acts on the hero's orbitals, and rests while there is no hero.
class HeroOrbitalsSystem : public System {
public:
    struct Deps {
        World& world;
        const OrbitalConfig& config;
        const GameplayConfig& gameplay;
        Random& random;
    };
    explicit HeroOrbitalsSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) final {
        if (const Entity hero = _hero.First()) Update(hero, deltaTime);
    }

protected:
    void SetOnAll(float OrbitalComponent::* field, float value) {
        for (auto [entity, orbital] : _orbitals) orbital.*field = value;
    }

    Deps _deps;
    Filter<OrbitalComponent> _orbitals{_world};

private:
    virtual void Update(Entity hero, float deltaTime) = 0;

    Filter<MovementComponent> _hero{_world, With<PlayerTagComponent>};
};

/// Damage makes orbitals larger.
class OrbitalScaleUpdateSystem final : public HeroOrbitalsSystem {
    using HeroOrbitalsSystem::HeroOrbitalsSystem;
    void Update(Entity hero, float deltaTime) override;
};

/// Fire rate makes them faster.
class OrbitalFireRateSpeedSystem final : public HeroOrbitalsSystem {
    using HeroOrbitalsSystem::HeroOrbitalsSystem;
    void Update(Entity hero, float deltaTime) override;
};

/// Area makes their rings wider.
class OrbitalAreaRadiusSystem final : public HeroOrbitalsSystem {
    using HeroOrbitalsSystem::HeroOrbitalsSystem;
    void Update(Entity hero, float deltaTime) override;
};

/// Eases radius, speed and size towards what the stats and the enhancing item ask for.
class OrbitalEnhancementSystem final : public HeroOrbitalsSystem {
    using HeroOrbitalsSystem::HeroOrbitalsSystem;
    void Update(Entity hero, float deltaTime) override;

    bool _wasEnhanced = false;
    float _alternationTimer = 0;
};

/// Turns all rings backwards for a while, when the hero's rune says so.
class OrbitalReverseSpinSystem final : public HeroOrbitalsSystem {
    using HeroOrbitalsSystem::HeroOrbitalsSystem;
    void Update(Entity hero, float deltaTime) override;
};

/// Carries the orbitals round the hero.
class OrbitalSystem final : public HeroOrbitalsSystem {
    using HeroOrbitalsSystem::HeroOrbitalsSystem;
    void Update(Entity hero, float deltaTime) override;
};

} // namespace vg
