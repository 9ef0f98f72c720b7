#pragma once

#include "engine/ecs/Entity.h"

namespace vg {

class Collider;
class World;

/// Turns what a physics query found into entities. Nothing needs registering: a collider stands for the entity that
/// its node has at the moment.
class ColliderEntityRegistry final {
public:
    struct Deps {
        World& world;
    };
    explicit ColliderEntityRegistry(Deps deps) : _world(deps.world) {}

    /// The enemy or boss behind a collider. The null entity for anything else, breakable boxes included.
    [[nodiscard]] Entity TryGetEntity(const Collider& collider) const;

private:
    World& _world;
};

/// The entity behind a collider, whatever it is, or the null entity.
[[nodiscard]] Entity EntityOf(const Collider& collider);

} // namespace vg
