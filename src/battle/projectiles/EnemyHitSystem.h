#pragma once

#include "combat/components/Bullets.h"
#include "combat/components/Damage.h"
#include "combat/components/Hero.h"
#include "engine/ecs/System.h"

namespace vg {

class EnemyFinder;
struct GameplayConfig;

/// Fans each hit on an enemy out into all that its source carries: splash, split shots, chains, knockback, elements,
/// slow and the hero's stacks. The damage itself takes another road.
class EnemyHitSystem final : public System {
public:
    struct Deps {
        World& world;
        EnemyFinder& enemies;
        const GameplayConfig& config;
    };
    explicit EnemyHitSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;

private:
    void ApplyEffects(const EnemyHitRequest& hit);
    void ApplySplash(const EnemyHitRequest& hit);
    void ApplyChain(const EnemyHitRequest& hit);
    void ApplyKnockback(const EnemyHitRequest& hit);
    template <class Effect, class Request> void ApplyElement(const EnemyHitRequest& hit, const DamageContext& damage);
    void TriggerStacks(Entity bullet);

    Deps _deps;
    Filter<PlayerTagComponent> _hero{_world};
    Filter<HitByBulletComponent> _hitMarkers{_world};
};

} // namespace vg
