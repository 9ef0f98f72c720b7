#pragma once

#include "combat/components/Bullets.h"
#include "combat/components/Damage.h"
#include "combat/components/Elements.h"
#include "combat/components/Hero.h"
#include "engine/ecs/System.h"

#include <optional>
#include <vector>

namespace vg {

class EnemyFinder;
struct GameplayConfig;

/// Fans each hit on an enemy out into all that its source carries: splash, split shots, chains, knockback, elements,
/// slow and the hero's stacks. The damage itself takes another road. What the hits read of their sources and targets
/// and no hit changes is looked up for all of them first, and the effects then follow in the order of the hits.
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
    /// What a hit's effects need of its source and its target.
    struct Lookup {
        bool isOnEnemy = false;
        bool isFromLiving = false;
        EnemyHitEvent event;
        DamageContext damage; ///< With the source's bonus for distance.
        std::optional<BurningValues> burning;
        std::optional<FreezingValues> freezing;
        std::optional<ShockingValues> shocking;
        std::optional<PoisonValues> poison;
    };

    void LookUp(const EnemyHitRequest& hit, Lookup& lookup) const;
    void ApplyEffects(const EnemyHitRequest& hit, Lookup& lookup);
    void ApplySplash(const EnemyHitRequest& hit);
    void ApplyChain(const EnemyHitRequest& hit);
    void ApplyKnockback(const EnemyHitRequest& hit);
    template <class Values>
    void ApplyElement(const EnemyHitRequest& hit, const DamageContext& damage, const std::optional<Values>& values);
    void TriggerStacks(Entity bullet);

    Deps _deps;
    Filter<PlayerTagComponent> _hero{_world};
    Filter<HitByBulletComponent> _hitMarkers{_world};
    std::vector<Lookup> _lookups; ///< By hit, kept from frame to frame, so that the usual crowd needs no memory.
};

} // namespace vg
