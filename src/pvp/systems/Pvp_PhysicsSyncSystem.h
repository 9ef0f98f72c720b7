#pragma once

#include "engine/ecs/System.h"

namespace vg {

/// The point in the step from which hit tests see this step's positions. The fighters' circles are read straight
/// from their components, so there is nothing to copy; the place stays, for the order of the table.
class Pvp_PhysicsSyncSystem final : public System {
public:
    using System::System;
    void OnUpdate(float) override {}
};

} // namespace vg
