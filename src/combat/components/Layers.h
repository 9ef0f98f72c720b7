#pragma once

#include "engine/physics/LayerMask.h"

namespace vg {

/// The physics layers of a battle. A prefab puts a collider on one by name: layer="Enemy".
struct Layers {
    static constexpr LayerMask Player = 1 << 0;
    /// Enemies, bosses and breakable boxes: all that the hero's weapons hit.
    static constexpr LayerMask Enemy = 1 << 1;
    /// Shots that a shield can stop. They touch nothing by themselves.
    static constexpr LayerMask EnemyBullet = 1 << 2;
    /// A boss's shots that bounce off the walls and hurt by contact.
    static constexpr LayerMask BouncingBullet = 1 << 3;
    static constexpr LayerMask Wall = 1 << 4;
};

} // namespace vg
