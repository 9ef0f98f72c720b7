#pragma once

#include "combat/components/Lifecycle.h"
#include "engine/ecs/System.h"

namespace vg {

/// Runs out timed lives and releases destroyed entities: pooled views go back to their pools, the rest is removed.
class Pvp_CleanupSystem final : public System {
public:
    /// The most entities released in one pass; the rest wait for the next.
    static constexpr int BatchSize = 500;

    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    Filter<TimedDeathComponent> _timed{_world, Without<IsDeadTagComponent, IsDestroyedComponent>};
    Filter<IsDestroyedComponent> _destroyed{_world};
};

} // namespace vg
