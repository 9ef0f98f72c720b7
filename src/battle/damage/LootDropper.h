/*
 * Declares the dropper together with the live filters it consults on each death; it holds
 * references to its dependencies, which must outlive it.
 */
#pragma once

#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "engine/ecs/Filter.h"

namespace vg {

class BaseWaveGameMode;
class IPlayableAreaService;
class Random;
class World;
struct GameplayConfig;

/// Turns what a killed entity carries into requests for pickups.
class LootDropper final {
public:
    struct Deps {
        World& world;
        const GameplayConfig& config;
        const IPlayableAreaService& area;
        const BaseWaveGameMode& mode;
        Random& random;
    };
    explicit LootDropper(Deps deps) : _deps(deps) {}

    /// `victim` has been tagged dead already.
    void Drop(Entity victim);

private:
    void CheckAndAddBouncerMinionLoot(Entity victim);
    void TryDropXp(Entity victim, Vec2 spot);
    void TryDropMeat(Entity victim, Vec2 position);
    void TryDropCoin(Entity victim, Vec2 spot);
    void TryDropLuckyTrainChest(Entity victim, Vec2 position);
    Vec2 Scattered(Vec2 position);

    Deps _deps;
    // Members are initialised in the order of declaration: `_deps` must stay above this reference,
    // and this above the filters built from it.
    World& _world = _deps.world;
    Filter<> _hero{_world, With<PlayerTagComponent>};
    // Leaving out the dead is what lets the last victim see an empty filter while its entity still
    // exists.
    Filter<> _liveBouncers{_world, With<BouncerBossComponent>, Without<IsDeadTagComponent>};
    Filter<> _liveWorms{_world, With<BouncerWormComponent>, Without<IsDeadTagComponent>};
};

} // namespace vg
