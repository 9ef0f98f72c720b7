#pragma once

#include "combat/components/Lifecycle.h"
#include "combat/components/OffScreen.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/System.h"

#include <vector>

namespace vg {

class Camera;
class IViewSpawner;
struct OffScreenTrackableIconsSo;

/// Gives an arrow at the edge of the screen to each thing that matters and is out of sight, as far as the arrows go.
class OffScreenIndicatorSystem final : public System {
public:
    static constexpr int IndicatorCount = 10;

    struct Deps {
        World& world;
        const Camera& camera;
        IViewSpawner& views;
        const OffScreenTrackableIconsSo& icons;
    };
    explicit OffScreenIndicatorSystem(Deps deps) : System(deps.world), _deps(deps) {}
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    struct Unseen {
        Vec2 offset; ///< From the middle of the screen, in screens.
        TrackableType type = TrackableType::None;
    };

    void FindUnseen();
    void Point(OffScreenViewIndicatorComponent& arrow, const Unseen& unseen) const;

    Deps _deps;
    Filter<OffScreenTrackableComponent> _tracked{_world, Without<IsDestroyedComponent>};
    Filter<OffScreenViewIndicatorComponent> _arrows{_world};
    std::vector<Unseen> _unseen;
};

} // namespace vg
