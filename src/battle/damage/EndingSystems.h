#pragma once

#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/RevivalSource.h"
#include "engine/ecs/System.h"

#include <vector>

namespace vg {

class IDeathHandler;
class Random;

/// Runs out timed lives and the falls of the dead, and sends destroyed entities back to their pools.
class DeathSystem final : public System {
public:
    using System::System;
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    void ReleaseDestroyed();

    std::vector<Entity> _ending; ///< Kept from frame to frame, so that the usual frame needs no memory.
    Filter<TimedDeathComponent> _timed{_world, Without<IsDeadTagComponent, IsDestroyedComponent>};
    Filter<DeathFallComponent> _falling{_world, With<IsDeadTagComponent>, Without<IsDestroyedComponent>};
    Filter<> _destroyed{_world, With<IsDestroyedComponent>};
};

/// An enemy takes its minions, shots and zones along when it dies.
class OwnerCleanupSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    Filter<OwnerComponent> _owned{_world, Without<IsDestroyedComponent>};
    std::vector<Entity> _orphans;
};

/// Clears the field for a boss. The enemies just die: no loot, and no kills counted.
class EnemyClearSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    Filter<> _enemies{_world, With<EnemyTagComponent>,
                      Without<IsDeadTagComponent, IsDestroyedComponent, BossTagComponent>};
};

/// Reports the hero's death to the run, with the automatic revival that it has earned, and brings the hero back when
/// the run says so.
class ChapterEndSystem final : public System {
public:
    struct Deps {
        World& world;
        IDeathHandler& deathHandler;
        Random& random;
    };
    explicit ChapterEndSystem(Deps deps) : System(deps.world), _deps(deps) {}
    void OnUpdate(float deltaTime) override;

private:
    RevivalSource SpendRevival(Entity hero);
    void Resurrect(Entity hero, float health);

    Deps _deps;
    Filter<> _hero{_world, With<PlayerTagComponent>};
};

} // namespace vg
