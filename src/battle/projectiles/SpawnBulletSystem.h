#pragma once

#include "combat/components/BulletRequests.h"
#include "combat/components/Hero.h"
#include "combat/components/Movement.h"
#include "engine/ecs/System.h"

#include <string_view>

namespace vg {

class ElementalEffectApplier;
class IViewSpawner;
class Random;
struct BulletViewConfig;
struct GameplayConfig;

/// Turns requests into bullets. A shot of the hero's rolls its damage here, once; a bullet that comes of a hit brings
/// its damage along, and so stays critical if its parent was.
class SpawnBulletSystem final : public System {
public:
    struct Deps {
        World& world;
        Random& random;
        IViewSpawner& views;
        ElementalEffectApplier& elements;
        const GameplayConfig& config;
    };
    explicit SpawnBulletSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;

private:
    template <class... Requests> void SpawnAll();
    void Spawn(const SpawnDirectionalBulletRequest& request);
    void Spawn(const SpawnShotgunBulletRequest& request);
    void Spawn(const SpawnEnemyBulletRequest& request);
    void Spawn(const SpawnChainedBulletRequest& request);
    void Spawn(const SpawnSplittedBulletRequest& request);
    void Spawn(const SpawnBaseballBulletRequest& request);
    void Spawn(const SpawnBeamBulletRequest& request);
    void Spawn(const SpawnOrbProjectileRequest& request);

    /// Takes a view, sets it flying, lets `finish` build the rest, and shows it.
    template <class Finish> void Launch(std::string_view pool, const BulletViewConfig& flight, Finish finish);
    /// The same for a bullet that carries the hero's elements. An empty look stands for the hero's own.
    template <class Finish> void LaunchForHero(std::string_view look, const BulletViewConfig& flight, Finish finish);

    template <class T> [[nodiscard]] const T& OfHero() const { return _world.Get<T>(_hero.First()); }
    [[nodiscard]] float ShotSpeed() const;
    [[nodiscard]] float Range() const;
    [[nodiscard]] DamageContext RollDamage(float damage, bool fromShadow) const;

    /// The name of a look, as the bullets keep it.
    [[nodiscard]] InternedName LookName(std::string_view look);

    Deps _deps;
    Filter<MovementComponent> _hero{_world, With<PlayerTagComponent>};
    /// The last look named: a gun's burst is one look, which is then looked up once.
    InternedName _lastLook;
};

} // namespace vg
