#pragma once

#include "combat/components/Damage.h"
#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Stats.h"
#include "engine/ecs/System.h"

namespace vg {

struct GameplayConfig;

/// Scales a new boss's health so that the fight is neither over at once nor endless for the hero as it now stands.
class DynamicBossHpSystem final : public System {
public:
    struct Deps {
        World& world;
        const GameplayConfig& config;
    };
    explicit DynamicBossHpSystem(Deps deps) : System(deps.world), _config(deps.config) {}

    void OnUpdate(float deltaTime) override;

private:
    float MultiplierFor(std::int64_t bossHealth) const;

    const GameplayConfig& _config;
    Filter<DamageStatComponent, FireRateStatComponent, CriticalHitChanceStatComponent, CriticalHitDamageStatComponent>
        _hero{_world, With<PlayerTagComponent>};
    Filter<FreshlySpawnedComponent, HealthComponent, InitialHealthComponent> _freshBosses{_world,
                                                                                          With<BossTagComponent>};
};

} // namespace vg
