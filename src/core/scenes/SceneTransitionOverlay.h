#pragma once

#include "engine/scene/Behaviour.h"

#include <functional>

namespace vg {

/// An iris over the whole screen, which takes every tap while it shows. It moves on real time, so a paused battle
/// doesn't hold it up.
class SceneTransitionOverlay final : public Behaviour {
public:
    static constexpr const char* Prefab = "app/transition";

    explicit SceneTransitionOverlay(Node& node);

    /// Closes the iris, and leaves the screen covered.
    Task<> PlayZoomOutAnimation();
    /// Opens it, and hides the overlay.
    Task<> PlayZoomInAnimation();

private:
    using Opening = std::function<float(float progress)>;

    Task<> Zoom(Opening openingAt);

    Node& _iris = Find("iris");
    Vec2 _openSize = _iris.Size();
    float _duration;
};

} // namespace vg
