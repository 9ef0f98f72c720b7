#pragma once

#include "engine/render/Drawable.h"

#include <optional>

namespace vg {

class Camera;

/// Shows, over its node's rectangle, the texture that a camera draws.
class CameraView final : public Drawable {
public:
    using Drawable::Drawable;

    void SetCamera(Camera* camera);
    /// Once its camera stops, it goes on showing the last picture that the camera drew, where it would otherwise show
    /// nothing, until the camera runs again.
    void HoldLastPicture(bool hold) { _holdsLastPicture = hold; }

    /// Where a point of the screen lies in the picture, from (0, 0) at its bottom left to (1, 1); not clamped.
    std::optional<Vec2> ScreenToViewport(Vec2 point) const;
    /// The point of the camera's world that is seen there.
    std::optional<Vec2> ScreenToWorld(Vec2 point) const;
    std::optional<Vec2> WorldToScreen(Vec2 point) const;

    void Draw(DrawList& list, Color tint) override;

private:
    Handle<Camera> _camera;
    bool _holdsLastPicture = false;
};

} // namespace vg
