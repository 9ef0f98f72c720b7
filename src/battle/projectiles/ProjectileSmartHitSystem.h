#pragma once

#include "combat/components/Bullets.h"
#include "combat/components/Lifecycle.h"
#include "engine/ecs/System.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RayGrid.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vg {

struct GameplayConfig;

/// Finds what each bullet has passed through since the last update, with rays along its path, so that no speed is too
/// high to hit. A bullet hits nothing twice.
///
/// The colliders are sorted into a grid once an update, and the rays of all bullets are cast against it first; the hits
/// are then dealt out bullet by bullet in the order of the filters, as if each bullet had been handled whole before
/// the next.
class ProjectileSmartHitSystem final : public System {
public:
    struct Deps {
        World& world;
        Physics& physics;
        const GameplayConfig& config;
    };
    explicit ProjectileSmartHitSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;

private:
    static constexpr std::size_t MaxPierceHits = 10;
    static constexpr std::size_t MaxExtraHits = 16;

    static constexpr std::size_t MaxHits = MaxPierceHits + MaxExtraHits;

    /// A bullet to test, in the order that its hits are dealt out.
    struct Shot {
        Entity bullet;
        const BulletCollisionComponent* collision;
        const BulletPositionComponent* place;
        MultipleHitComponent* pierce; ///< Null for a bullet that ends at its first hit.
        ChainComponent* chain;
    };
    /// A target that a bullet's rays met and that it hasn't hit before.
    struct Found {
        Entity target;
        Vec2 point;
        bool isFirstRay; ///< The nearest of all that the rays met.
        bool isHero;
    };
    /// What every hit of a shot in this update carries, unless the bullet lacks a part of it.
    struct Blow {
        EnemyHitRequest hit;
        DamageContext rampedDamage;
        bool isReady;
    };

    /// What the rays of `shot` meet, into its own row of `_found`: reads only.
    void Trace(std::size_t shot, std::span<RayHit> rays);
    void PrefetchPath(const Shot& shot) const;
    void OnRegularBulletUpdate(Entity bullet, const Blow& blow, std::span<const Found> found);
    void OnPierceBulletUpdate(Entity bullet, MultipleHitComponent& pierce, const Blow& blow,
                              std::span<const Found> found);

    /// Hits all that was found, and says whether there was any.
    bool Hit(Entity bullet, const Blow& blow, std::span<const Found> found);
    std::span<const RayHit> CastRays(const Shot& shot, std::size_t maxMainHits, std::span<RayHit> buffer) const;
    [[nodiscard]] Blow BlowOf(Entity bullet) const;
    /// Fetches where the parts of the bullet that its blow reads are kept.
    void PrefetchBlow(Entity bullet) const;
    void PublishHit(Entity bullet, const Blow& blow, const Found& found);

    Deps _deps;
    // The rows hand out where each bullet's path and rules lie, so that the pass needs no look-ups to fetch them.
    Filter<BulletCollisionComponent, BulletPositionComponent> _singleHitBullets{
        _world, With<BulletComponent, SingleHitComponent>, Without<IsDestroyedComponent>};
    Filter<BulletCollisionComponent, BulletPositionComponent, MultipleHitComponent, ChainComponent> _multipleHitBullets{
        _world, With<BulletComponent>, Without<IsDestroyedComponent>};
    // Kept from frame to frame, so that a crowd of the usual size needs no memory.
    RayGrid _colliders;
    std::vector<Shot> _shots;
    std::vector<Found> _found; ///< `MaxHits` places for each shot.
    std::vector<std::uint8_t> _foundCounts;
    std::vector<std::size_t> _hitting; ///< The shots that found anything, in order.
};

} // namespace vg
