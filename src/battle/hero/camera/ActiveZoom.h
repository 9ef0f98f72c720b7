#pragma once

#include "combat/components/Waves.h"
#include "engine/ecs/Filter.h"

namespace vg {

/// Distances that must reach past the edge of the screen go by the zoom of the wave that is running.
class ActiveZoom final {
public:
    explicit ActiveZoom(World& world) : _waves(world) {}

    /// The zoom level times `factor`, or `fallback` between waves.
    [[nodiscard]] float Scaled(float factor, float fallback) const {
        for (auto [entity, wave] : _waves)
            if (wave.IsActive()) return wave.zoomLevel * factor;
        return fallback;
    }

private:
    Filter<EnhancedWaveStateComponent> _waves;
};

} // namespace vg
