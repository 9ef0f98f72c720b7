#pragma once

#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Pickups.h"
#include "engine/ecs/System.h"

#include <map>

namespace vg {

class BaseWaveGameMode;
class IViewSpawner;
class Random;
class Router;
struct GameplayConfig;
struct XPBatchConfig;

/// Is told the hero's total experience, every frame.
class IXpView {
public:
    virtual ~IXpView() = default;
    virtual void UpdateXp(float totalXp) = 0;
};

/// Turns dropped experience into gems, and collected gems into the hero's experience. To keep their number down, drops
/// are pooled once the field is full and, in the densest modes, poured into the gem that lies nearby.
class XpSystem final : public System {
public:
    struct Deps {
        World& world;
        IViewSpawner& views;
        IXpView& levels;
        const GameplayConfig& config;
        const BaseWaveGameMode& mode;
        Random& random;
        Router& router;
    };
    explicit XpSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnAwake() override { RollBatchThreshold(); }
    void OnUpdate(float deltaTime) override;

private:
    using Cell = std::pair<int, int>;

    void Accumulate(const SpawnXPRequest& drop);
    bool TrySpatialMerge(const SpawnXPRequest& drop);
    void MergeOrSpawn(const SpawnXPRequest& drop);
    bool RestsIn(Entity gem, Cell cell) const;
    void ReleaseBatch(const SpawnXPRequest& latestDrop);
    void RollBatchThreshold();
    Entity SpawnGem(const SpawnXPRequest& drop);
    void SetValue(XPComponent& gem, int xp) const;
    bool Collect(const CollectXPRequest& request);
    const XPBatchConfig& BatchConfig() const;
    Cell CellOf(Vec2 position) const;

    Deps _deps;
    Filter<XPLevelsComponent> _heroXp{_world};
    Filter<> _gems{_world, With<XPComponent>, Without<IsDestroyedComponent>};
    /// Includes this frame's gems, which the filter has yet to see.
    int _gemCount = 0;
    int _accumulatedXp = 0;
    int _batchThreshold = 0;
    int _runSpawnedXp = 0;
    bool _mergeActive = false;
    std::map<Cell, Entity> _xpCellOwners;
    float _lastXpCollectSoundTime = 0;
};

} // namespace vg
