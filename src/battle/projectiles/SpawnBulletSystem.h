#pragma once

#include "combat/components/BulletRequests.h"
#include "combat/components/Hero.h"
#include "combat/components/Movement.h"
#include "combat/shots/BulletBuilder.h"
#include "engine/ecs/System.h"

#include <string_view>

namespace vg {

class ElementalEffectApplier;
class IViewSpawner;
class Random;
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
    // Each takes all of its requests, in the order of `OnUpdate`.
    void ProcessDirectionalBulletRequests();
    void ProcessChainedBulletRequests();
    void ProcessSplittedBulletRequests();
    void ProcessEnemyBulletRequests();
    void ProcessShotgunBulletRequests();
    void ProcessBaseballBulletRequests();
    void ProcessBeamBulletRequests();
    void ProcessOrbProjectileRequests();

    /// The pool to take a view of the hero's bullet from, and the look that it shows.
    struct PoolKey {
        std::string_view pool;
        std::string_view look;
    };
    /// For a bullet that follows from another: an empty projectile stands for the hero's own.
    [[nodiscard]] PoolKey ResolvePoolKey(std::string_view projectileId) const;

    /// Takes a view, sets it flying, lets `finish` build the rest, and shows it.
    template <class Finish> void Launch(std::string_view pool, const BulletViewConfig& flight, Finish finish);
    /// The same for a bullet that carries the hero's elements.
    template <class Finish> void LaunchForHero(PoolKey key, const BulletViewConfig& flight, Finish finish);

    /// The hero's pierce, chain, laser, splash, split shot and slow.
    static void ApplyBulletConfigFromPlayer(BulletBuilder& bullet, BulletOptions options = {}) {
        bullet.Options(options);
    }
    /// A link goes on from its parent's flight, and counts on from its parent's jumps.
    static void SetupChainBehavior(BulletBuilder& bullet, const SpawnChainedBulletRequest& request);
    /// A piece of a split shot spares the enemy that its parent hit, and neither chains nor pierces.
    static void SetupSplittedBulletBehavior(BulletBuilder& bullet, const SpawnSplittedBulletRequest& request);
    /// A ball spares the enemy that the bat struck.
    static void SetupBaseballBulletBehavior(BulletBuilder& bullet, const SpawnBaseballBulletRequest& request);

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
