#pragma once

#include "combat/components/Enemies.h"
#include "combat/components/Pickups.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/System.h"

namespace vg {

class ActiveWaves;
class BaseWaveGameMode;
class IViewSpawner;
class Random;

/// Shares the chapter's chests out among its bosses, drops them, and counts those that reach the hero. They are opened
/// when the run ends.
class InGameChestSystem final : public System {
public:
    struct Deps {
        World& world;
        IViewSpawner& views;
        const ActiveWaves& waves;
        const BaseWaveGameMode& mode;
        Random& random;
    };
    explicit InGameChestSystem(Deps deps);
    void OnUpdate(float deltaTime) override;

private:
    void AssignChests(Entity boss, Entity wave);
    void Scatter(const DropChestRequest& drop);
    void SpawnChest(const SpawnChestRequest& request);
    void Count(ChestTier tier);

    Deps _deps;
    ChestCollectionComponent& _collection;
    /// The blobs of the bouncing boss carry nothing: its last worm does.
    Filter<FreshlySpawnedComponent> _freshBosses{_world, With<BossTagComponent>, Without<BouncerBossComponent>};
};

} // namespace vg
