#pragma once

#include "combat/components/Hero.h"
#include "combat/components/Movement.h"
#include "engine/ecs/Filter.h"
#include "engine/scene/Behaviour.h"

#include <optional>

namespace vg {

class Camera;
class IPlayableAreaService;

/// Glides the camera after the hero, and eases it to the zoom of each new wave group. The camera's prefab gives the
/// "data-follow-rate" and "data-zoom-rate", and as "data-edge-margin" how much may be seen beyond the level's walls.
class CameraFollow final : public Behaviour {
public:
    struct Deps {
        World& world;
        const IPlayableAreaService& area;
    };
    CameraFollow(Node& node, Deps deps);

private:
    void OnUpdate() override;
    /// The share of the remaining way to cover in this frame, the same at any frame rate.
    [[nodiscard]] float Approach(float rate) const;
    [[nodiscard]] Vec2 KeptInLevel(Vec2 position) const;

    Camera& _camera;
    const IPlayableAreaService& _area;
    Filter<MovementComponent> _hero;
    float _followRate;
    float _zoomRate;
    Vec2 _edgeMargin;
    std::optional<float> _targetZoom;
};

} // namespace vg
