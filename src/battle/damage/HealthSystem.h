/*
 * Declares the system that other systems reach through requests: they publish damage and heals,
 * and it alone consumes these here and answers with death tags, events and further requests.
 */
#pragma once

#include "combat/components/Damage.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Stats.h"
#include "engine/ecs/System.h"

namespace vg {

class LootDropper;
class Router;

/// Takes damage off health, kills what has none left, and heals the hero.
class HealthSystem final : public System {
public:
    struct Deps {
        World& world;
        LootDropper& loot;
        Router& router;
    };
    explicit HealthSystem(Deps deps) : System(deps.world), _deps(deps) {}
    void OnUpdate(float deltaTime) override;

private:
    void ApplyRedirected(const RedirectDamageRequest& request);
    void ApplyDamageDirectly(Entity target, const DamageContext& hit);
    void HurtHero(Entity hero, const DamageContext& hit);
    void PublishEnemyDamagedEvent(Entity target, const DamageContext& hit);
    void KillTheEntity(Entity victim, const DamageContext& hit);
    void ApplyHeals();

    Deps _deps;
    // `Single()` can give null, so each use checks it before counting.
    Filter<GameDataComponent> _statistics{_world, With<PlayerTagComponent>};
    Filter<> _hero{_world, With<HealthStatComponent>};
    // Leaves out the dead, so that a piece which died earlier isn't killed again along with its
    // pool.
    Filter<DamageRedirectComponent> _liveRedirectors{_world, Without<IsDeadTagComponent>};
};

} // namespace vg
