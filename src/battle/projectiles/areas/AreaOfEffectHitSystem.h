#pragma once

#include "combat/components/Areas.h"
#include "combat/components/Bullets.h"
#include "combat/components/Debuffs.h"
#include "combat/components/Hero.h"
#include "combat/components/Movement.h"
#include "engine/ecs/System.h"

namespace vg {

class AreaScanner;
class ElementalEffectApplier;
class Random;
struct AreaCatch;
struct GameplayConfig;

/// Deals the damage of the hero's areas: blasts once, and the purge aura, craters and rains of bullets pulse by pulse.
class AreaOfEffectHitSystem final : public System {
public:
    struct Deps {
        World& world;
        Random& random;
        AreaScanner& scanner;
        ElementalEffectApplier& elements;
        const GameplayConfig& config;
    };
    explicit AreaOfEffectHitSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;

private:
    using Zones = Filter<AreaOfEffectComponent, AreaOfEffectDamageComponent, PulsatingComponent>;

    void ProcessOneShotAOEHits();
    void ProcessSingleAOEHit(Entity area, const AreaOfEffectDamageComponent& damage,
                             const AOEBatchBufferComponent& buffer);

    void ProcessPurgeAOEHits(float deltaTime);
    void MarkEnemiesInAura(const AreaCatch& caught);
    [[nodiscard]] DamageContext RollPurgeDamage(Entity aura);

    void ProcessZoneHits(const Zones& zones, float deltaTime);
    /// Unlike a blast, a pulse also carries the zone's elements to those that it hits.
    void Pulse(Entity zone, const AreaCatch& caught, const DamageContext& damage);
    [[nodiscard]] AreaCatch Scan(Entity area);

    Deps _deps;
    Filter<MovementComponent> _hero{_world, With<PlayerTagComponent>};
    Filter<AreaOfEffectDamageComponent> _oneShotAreas{
        _world, With<AreaOfEffectComponent, AreaOfEffectHitOnceTagComponent>, Without<RotTagComponent>};
    Zones _purgeZones{_world, Without<MeteorStrikeRotComponent, BulletRainRotComponent>};
    Zones _craters{_world, With<MeteorStrikeRotComponent>};
    Zones _bulletRains{_world, With<BulletRainRotComponent>};
    Filter<WeakenedComponent> _weakened{_world};
};

} // namespace vg
