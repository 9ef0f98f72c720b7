#pragma once

#include "base/tasks/Task.h"

namespace vg {

class ActionManager;
class BaseWaveGameMode;
class IStartingChoices;
class Router;
class Scheduler;
struct GameplayConfig;

/// What a new run offers at its start, a moment after the hero stands: the meta items, then the cards and bargains
/// that the mode sets; a score race then says what it is about once they are chosen.
class RunStartingItems final {
public:
    struct Deps {
        const BaseWaveGameMode& mode;
        const GameplayConfig& config;
        IStartingChoices& startingChoices;
        const ActionManager& actions;
        Scheduler& scheduler;
        Router& router;
    };
    explicit RunStartingItems(Deps deps) : _deps(deps) {}

    Task<> StartingItemsAsync();

private:
    void QueueStartingActions();

    Deps _deps;
};

} // namespace vg
