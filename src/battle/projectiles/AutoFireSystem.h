/*
 * Ticks the guns of the hero and the enemies, and acts as the sink for the hero's shots. The
 * filters at the end decide who takes part.
 */
#pragma once

#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Pickups.h"
#include "combat/components/Stats.h"
#include "combat/shots/WeaponTrigger.h"
#include "engine/ecs/System.h"

namespace vg {

class Random;

class EnemyFinder;
class IProjectileDirectionProvider;
class Router;
struct GameplayConfig;

/// Makes the hero, its shadow and the ranged enemies shoot by themselves. It only asks for the bullets.
class AutoFireSystem final : public System, private IShotSink {
public:
    // These are references, so what they refer to must outlive the system.
    struct Deps {
        World& world;
        Router& router;
        Random& random;
        EnemyFinder& enemies;
        IProjectileDirectionProvider& aim;
        const GameplayConfig& config;
    };
    explicit AutoFireSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;

private:
    // The sink's methods and the base itself are private: only this class can hand itself out as
    // an IShotSink.
    Vec2 AimFrom(Vec2 muzzleOffset) const override;
    void Shoot(SpawnDirectionalBulletRequest shot) override;
    void Shoot(SpawnShotgunBulletRequest blast) override;
    void Swing() override;
    void OnFired(const std::string& projectileId) override;

    void ProcessPlayerAutoFire(float deltaTime);
    // The member pointer names the field to turn: direction for a single bullet, baseDirection for
    // a shotgun blast. The body is in the source file, so it can only be used there.
    template <class Request> void PublishWithShadowCopy(Request request, Vec2 Request::* direction);
    void ApplyShadowAim(const ShadowComponent& shadow, Vec2& position, Vec2& direction) const;
    void ProcessEnemyAutoFire(float deltaTime);
    void SpawnBulletForEnemy(Entity enemy, const AutoFireComponent& gun);

    Deps _deps;
    // The fire rate stat, not the player tag, is what sets this gun apart from those of the
    // enemies.
    Filter<AutoFireComponent> _heroGun{_world, With<FireRateStatComponent>, Without<IsDeadTagComponent>};
    Filter<AutoFireComponent> _enemyGuns{_world, With<EnemyTagComponent>, Without<IsDeadTagComponent>};
    // The dead aren't left out here, so enemies still aim at a hero that carries the dead tag.
    Filter<MovementComponent> _hero{_world, With<PlayerTagComponent>};
    Filter<MovementComponent> _boxes{_world, With<BoxDropletTagComponent>, Without<IsDeadTagComponent>};
    Filter<ShadowComponent> _shadow{_world, Without<IsDeadTagComponent, IsDestroyedComponent>};
};

} // namespace vg
