/*
 * Declares the roll made between wave groups, which reads the mode, the waves and the hero's rune
 * and answers through the world.
 */
#pragma once

#include "combat/components/Hero.h"
#include "engine/ecs/Filter.h"

namespace vg {

class ActiveWaves;
class BaseWaveGameMode;
class IFTUEService;
class Random;

/// Decides after each wave group whether the bargainer comes.
class BargainerRoll final {
public:
    struct Deps {
        World& world;
        const BaseWaveGameMode& mode;
        const ActiveWaves& waves;
        IFTUEService& ftue;
        Random& random;
    };
    explicit BargainerRoll(Deps deps) : _deps(deps) {}

    void TrySpawnBargainer(int completedWaveGroup);

private:
    void SpawnBargainer(std::string_view spawnReason);

    Deps _deps;
    // Initialised from _deps.world, so it must stay declared after _deps.
    Filter<> _hero{_deps.world, With<PlayerTagComponent>};
};

} // namespace vg
