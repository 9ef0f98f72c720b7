#pragma once

#include "combat/components/Damage.h"
#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "engine/ecs/System.h"

namespace vg {

struct SheetDatabase;

/// All the health that must be taken off a boss that splits: every generation of blobs, and then their worms.
std::int64_t BouncerEncounterHealth(const BouncerBossComponent& blob, std::int64_t maxHealth);

/// Turns the experience bar into a boss's health bar for as long as the fight lasts.
class BarSwapSystem final : public System {
public:
    struct Deps {
        World& world;
        const SheetDatabase& tables;
    };
    explicit BarSwapSystem(Deps deps) : System(deps.world), _tables(deps.tables) {}

    void OnUpdate(float deltaTime) override;

private:
    void ShowBoss(BarDisplayComponent& bar, Entity boss) const;
    bool IsFightOver(const BarDisplayComponent& bar) const;
    void FillForSingleBoss(BarDisplayComponent& bar) const;
    void FillForBouncer(BarDisplayComponent& bar) const;

    const SheetDatabase& _tables;
    Filter<BarDisplayComponent> _bar{_world, With<PlayerTagComponent>};
    Filter<FreshlySpawnedComponent> _freshBosses{_world, With<BossTagComponent>};
    Filter<HealthComponent> _blobs{_world, With<BouncerBossComponent, BossTagComponent>, Without<IsDestroyedComponent>};
    Filter<HealthComponent> _worms{_world, With<BouncerWormComponent, BossTagComponent>, Without<IsDestroyedComponent>};
};

} // namespace vg
