#pragma once

#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"

namespace vg {

/// One rule of a game, applied to a world over and over by a SystemGroup. Filters are declared as members, on
/// `_world`. A system that needs nothing but the world inherits the constructor: `using System::System;`.
class System {
public:
    struct Deps {
        World& world;
    };
    explicit System(Deps deps) : _world(deps.world) {}
    explicit System(World& world) : _world(world) {}
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// Called once, before the first update of any system of the group.
    virtual void OnAwake() {}
    virtual void OnUpdate(float deltaTime) = 0;
    /// Called once, when the world is torn down, for a system that woke: to undo what it set up outside the world.
    virtual void OnDispose() {}

protected:
    World& _world;
};

} // namespace vg
