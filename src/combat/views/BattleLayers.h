#pragma once

namespace vg {

class Physics;

/// Gives the physics layers of Layers.h their names, and says which of them bump into each other.
class BattleLayers final {
public:
    struct Deps {
        Physics& physics;
    };
    explicit BattleLayers(Deps deps);
};

} // namespace vg
