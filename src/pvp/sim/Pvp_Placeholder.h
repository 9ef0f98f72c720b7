#pragma once

#include "engine/ecs/System.h"

namespace vg {

/// Stands in a place of the table whose rules are not built yet. A PvP world keeps every request until it is read,
/// so it reads and drops those that its system would have taken.
template <class... Dropped> class Pvp_Placeholder final : public System {
public:
    template <class... Inputs> explicit Pvp_Placeholder(World& world, Inputs&&...) : System(world) {}

    void OnUpdate(float) override { (_world.Consume<Dropped>(), ...); }
};

} // namespace vg
