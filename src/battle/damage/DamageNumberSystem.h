#pragma once

#include "base/container/Resolver.h"
#include "battle/damage/IDamageNumberRenderer.h"
#include "combat/components/Damage.h"
#include "combat/components/Hero.h"
#include "combat/components/Stats.h"
#include "engine/ecs/System.h"

namespace vg {

class CosmeticRandom;
class Router;

/// Keeps hundreds of hits a second readable: hits that land close together in place and time become one number, and
/// only those that must stand out are shown one by one. It also plays the sound of a hit.
class DamageNumberSystem final : public System {
public:
    struct Deps {
        World& world;
        List<IDamageNumberRenderer> renderers;
        Router& router;
        CosmeticRandom& random;
    };
    explicit DamageNumberSystem(Deps deps) : System(deps.world), _deps(deps) {}
    void OnUpdate(float deltaTime) override;

private:
    using Batches = std::vector<DamageBatch>;

    void Take(const DamageNumberRequest& request);
    void Accumulate(Batches& batches, const DamageBatch& hit);
    /// Shows the ripe ones, oldest first and at most `budget`, and gives how many.
    int Drain(Batches& batches, int budget, bool (*isRipe)(const DamageBatch&, float now));
    void PlayHitSound(const DamageNumberRequest& request);

    Deps _deps;
    Filter<DamageStatComponent> _hero{_world, With<PlayerTagComponent>};
    Batches _regularBatches;
    Batches _dotBatches;
    Batches _immediate;
    float _lastEnemyHitSoundTime = 0;
};

} // namespace vg
