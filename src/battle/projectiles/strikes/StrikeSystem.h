#pragma once

#include "combat/areas/StrikeScheduler.h"
#include "combat/components/Hero.h"
#include "combat/components/Stats.h"
#include "engine/ecs/System.h"
#include "engine/physics/LayerMask.h"

#include <span>

namespace vg {

class Random;

class AreaScanner;
class ElementalEffectApplier;
class EnemyFinder;
class ICameraBoundsProvider;
class IViewSpawner;
struct GameplayConfig;
struct LightningStrikeAnimConfigSo;
struct MeteorStrikeViewConfigSo;

/// Something that the hero calls down from the sky. This part picks the moment and the enemy, and deals the damage when
/// the strike's fuse has burnt down.
class StrikeSystem : public System {
public:
    struct Deps {
        World& world;
        Random& random;
        IViewSpawner& views;
        EnemyFinder& enemies;
        AreaScanner& scanner;
        ElementalEffectApplier& elements;
        const ICameraBoundsProvider& camera;
        const GameplayConfig& config;
        const LightningStrikeAnimConfigSo& lightningTiming;
        const MeteorStrikeViewConfigSo& meteorTiming;
    };

protected:
    StrikeSystem(Deps deps, StrikeType type);

    /// The null entity while there is none.
    [[nodiscard]] Entity Hero() const { return _hero.First(); }
    [[nodiscard]] Vec2 PositionOf(Entity enemy) const;

    /// Casts what the timers, the requests and the blows that the hero took have earned.
    void CastDueStrikes(float deltaTime, std::size_t requestCount);
    /// Casts one on the target, or on any enemy if that is gone, and another for the hero's shadow.
    void CastOnTarget(Entity target, std::uint8_t generation = 0);
    /// One that the player can see, if there is such a one. The null entity when none is alive.
    [[nodiscard]] Entity PickRandomViewportEnemy() const;
    [[nodiscard]] Entity TargetOrRandomEnemy(Entity target) const;

    /// Hits every enemy in a strike's circle and pushes it outwards. The list lasts until the next impact.
    template <class Strike> std::span<const Entity> HitCircle(Entity entity, const Strike& strike) {
        return HitCircle(entity, strike.position, strike.radius, strike.hitLayerMask, strike.damageContext);
    }

    Deps _deps;
    StrikeScheduler _scheduler;

private:
    virtual void Cast(const PendingStrike& strike) = 0;

    std::span<const Entity> HitCircle(Entity strike, Vec2 center, float radius, LayerMask layers,
                                      const DamageContext& damage);

    Filter<DamageStatComponent> _hero{_world, With<PlayerTagComponent>};
};

} // namespace vg
