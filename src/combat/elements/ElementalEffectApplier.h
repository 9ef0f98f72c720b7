#pragma once

#include "core/enums/ItemEnums.h"
#include "engine/ecs/Entity.h"

namespace vg {

class World;

/// Hands a hero's elements on to whatever deals its damage. An element that the dealer has already keeps its values.
class ElementalEffectApplier final {
public:
    struct Deps {
        World& world;
    };
    explicit ElementalEffectApplier(Deps deps) : _world(deps.world) {}

    /// Gives `dealer` the elements of `owner`'s bullets, and the one that its looks show.
    void Apply(Entity owner, Entity dealer) const;
    /// Gives `bullet` the one element of the orbital that fired it.
    void ApplyByOrbitalType(Entity orbital, Entity bullet, OrbitalEffectType type) const;
    void RemoveFrom(Entity dealer) const;

private:
    World& _world;
};

} // namespace vg
