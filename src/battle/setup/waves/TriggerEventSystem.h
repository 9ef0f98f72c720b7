#pragma once

#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Waves.h"
#include "engine/ecs/System.h"

#include <vector>

namespace vg {

class BaseWaveGameMode;
class IPlayableAreaService;
class Random;
struct TriggerEvent;

/// One scripted event, from the activation of its wave group to the end of the battle.
struct TriggerEventComponent {
    const TriggerEvent* row = nullptr;
    Entity parentWaveEntity;
    Vec2 flyDirection;
    bool hasTriggered = false;
    int spawnedCount = 0;
    float eventElapsedTime = 0;
    float lastSpawnTime = 0;
};

/// Names the event that sent an enemy.
struct TriggerEnemyComponent {
    Entity triggerEntity;
};

/// Runs the scripted events: once a group has seen enough kills, an elite and a stream of extra enemies come, and
/// those of a timed event leave again when its time is up.
class TriggerEventSystem final : public System {
public:
    struct Deps {
        World& world;
        const BaseWaveGameMode& mode;
        const IPlayableAreaService& area;
        Random& random;
    };
    explicit TriggerEventSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;

private:
    void CreateEventsOf(int waveGroup);
    void Update(Entity trigger, TriggerEventComponent& event, float deltaTime);
    bool IsDue(const TriggerEvent& row) const;
    void Fire(Entity trigger, TriggerEventComponent& event);
    void Run(Entity trigger, TriggerEventComponent& event, float deltaTime);
    void SpawnRegular(Entity trigger, TriggerEventComponent& event);
    void Spawn(Entity trigger, const TriggerEventComponent& event, bool isElite);

    Deps _deps;
    Filter<EnhancedWaveProgressComponent> _progress{_world};
    Filter<EnhancedWaveStateComponent> _waves{_world};
    Filter<TriggerEventComponent> _events{_world};
    Filter<TriggerEnemyComponent> _eventEnemies{_world, Without<IsDestroyedComponent>};
    Filter<FreshlySpawnedComponent> _freshEnemies{_world};
    Filter<MovementComponent> _hero{_world, With<PlayerTagComponent>};
    int _lastPreparedGroup = 0;
    std::vector<Entity> _createdEvents;
};

} // namespace vg
