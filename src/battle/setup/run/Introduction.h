#pragma once

#include "base/tasks/Task.h"
#include "combat/components/Hero.h"
#include "combat/components/Movement.h"
#include "engine/ecs/Filter.h"

namespace vg {

struct GameplayConfig;
class IBattleHud;
class IHeroPresenter;
class IPauseController;
class Random;
class Router;
class Scheduler;

/// The first moments of a new player's first run: how to move, and a ring of gems to move to.
class Introduction final {
public:
    struct Deps {
        World& world;
        const GameplayConfig& config;
        IBattleHud& hud;
        IHeroPresenter& hero;
        IPauseController& pause;
        Random& random;
        Scheduler& scheduler;
        Router& router;
    };
    explicit Introduction(Deps deps) : _deps(deps) {}

    Task<> ShowIntroductionAsync();

private:
    void SpawnTutorialXp();

    Deps _deps;
    Filter<MovementComponent> _hero{_deps.world, With<PlayerTagComponent>};
};

} // namespace vg
