#pragma once

#include "combat/areas/SplashGrid.h"
#include "combat/components/Hero.h"
#include "combat/components/HeroSkills.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"

#include <string_view>

namespace vg {

class BaseWaveGameMode;
class IViewSpawner;
class Random;
class Router;
struct GameplayConfig;

/// Places the areas that hit once. Splashes that land close together wait a moment and become one area, and in the
/// most crowded mode so do corpse explosions.
class SplashSpawner final {
public:
    struct Deps {
        World& world;
        Router& router;
        Random& random;
        IViewSpawner& views;
        const GameplayConfig& config;
        const BaseWaveGameMode& mode;
    };
    explicit SplashSpawner(Deps deps) : _deps(deps), _world(deps.world) {}

    /// Once an update.
    void ProcessRequests();

private:
    void Route(const SpawnAreaOfEffectRequest& request);
    void FlushReadyCells(AOEBatchBufferComponent* buffer);
    void FlushReadyCorpseCells(AOEBatchBufferComponent* buffer);
    [[nodiscard]] int AgeOf(const GridCellBatch& cell) const { return _world.Frame() - cell.firstFrame; }

    /// False, with nothing spawned, when the buffer is full.
    bool TrySpawnBatched(std::string_view viewId, const GridCellBatch& cell, AOEBatchBufferComponent& buffer,
                         AoeBatchKind kind);
    void SpawnArea(std::string_view viewId, const AreaOfEffectComponent& area,
                   const AreaOfEffectDamageComponent& damage, Entity spared = {});
    void PlaySplashSound();

    Deps _deps;
    World& _world;
    Filter<AOEBatchBufferComponent> _heroBuffer{_world, With<PlayerTagComponent>};
    Filter<ShadowModeComponent> _heroShadow{_world, With<PlayerTagComponent>};
    SplashGrid _splashes;
    SplashGrid _corpses;
    float _lastSplashSoundTime = 0;
};

} // namespace vg
