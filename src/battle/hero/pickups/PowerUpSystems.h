#pragma once

#include "battle/hero/camera/ActiveZoom.h"
#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Pickups.h"
#include "engine/ecs/System.h"

// The pickups that do something the moment they are collected. Each system drops its kind, and applies it.
namespace vg {

class IBombView;
class IViewSpawner;
class Random;
class Router;
struct GameplayConfig;
struct PrimalRuneComponent;
struct RunLoadout;

/// Meat heals. With the right rune it also sends the hero into a frenzy, or makes it tougher for the rest of the run.
class MeatSystem final : public System {
public:
    struct Deps {
        World& world;
        IViewSpawner& views;
        const RunLoadout& loadout;
        Random& random;
    };
    explicit MeatSystem(Deps deps) : System(deps.world), _deps(deps) {}
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    void Eat(float healPercentage);
    void ApplyRune(const PrimalRuneComponent& rune, MeatFrenzyComponent& frenzy);

    Deps _deps;
    Filter<GameDataComponent> _hero{_world, With<PlayerTagComponent>};
};

/// A magnet draws in the gems and coins that are on the ground at that moment.
class MagnetSystem final : public System {
public:
    struct Deps {
        World& world;
        IViewSpawner& views;
    };
    explicit MagnetSystem(Deps deps) : System(deps.world), _views(deps.views) {}
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
    /// Widens the hero's pull for every gem and coin on the ground now; those that drop later keep the usual reach.
    void TriggerMagnetEffect(float radiusBoost);

private:
    IViewSpawner& _views;
    Filter<MagnetPickupComponent> _hero{_world, With<PlayerTagComponent>};
    Filter<GameDataComponent> _statistics{_world, With<PlayerTagComponent>};
    Filter<> _gems{_world, With<XPComponent>, Without<MagnetableComponent>};
    Filter<> _coins{_world, With<CoinComponent>, Without<MagnetableComponent>};
};

/// Each of these chests calls the lucky train once.
class LuckyTrainChestSystem final : public System {
public:
    struct Deps {
        World& world;
        IViewSpawner& views;
        Router& router;
    };
    explicit LuckyTrainChestSystem(Deps deps) : System(deps.world), _deps(deps) {}
    void OnUpdate(float deltaTime) override;

private:
    Deps _deps;
};

/// A bomb hits every enemy on the screen, and a little beyond.
class BombSystem final : public System {
public:
    struct Deps {
        World& world;
        IViewSpawner& views;
        const GameplayConfig& config;
        IBombView& bombView;
    };
    explicit BombSystem(Deps deps) : System(deps.world), _deps(deps) {}
    void OnUpdate(float deltaTime) override;

private:
    void RefreshRadius(float deltaTime);
    /// False when there is no hero to set it off.
    bool Explode();

    Deps _deps;
    ActiveZoom _zoom{_world};
    Filter<MovementComponent> _hero{_world, With<PlayerTagComponent>};
    Filter<MovementComponent> _enemies{_world, With<EnemyTagComponent>, Without<IsDeadTagComponent>};
    float _radius = 5; ///< Until a wave says otherwise.
    float _sinceRadiusUpdate = 0;
};

} // namespace vg
