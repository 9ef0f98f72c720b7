/*
 * Draws a camera's texture over the node, and converts points between the screen and the camera's
 * world by way of fractions of the node's rectangle.
 */
#include "engine/ui/CameraView.h"

#include "engine/render/DrawList.h"
#include "engine/world/Camera.h"

namespace vg {

void CameraView::SetCamera(Camera* camera) { _camera = camera; }

std::optional<Vec2> CameraView::ScreenToViewport(Vec2 point) const {
    const Rect rect = GetNode().LocalRect();
    const auto local = GetNode().ToLocal(point);
    // An empty rectangle must be turned away before the division by its size. In one from (-50,
    // -50) to (50, 50), the local point (0, 25) gives (0.5, 0.75).
    if (!local || rect.IsEmpty()) return std::nullopt;
    return (*local - rect.min) / rect.Size();
}

std::optional<Vec2> CameraView::ScreenToWorld(Vec2 point) const {
    const auto viewport = ScreenToViewport(point);
    return viewport && _camera ? std::optional(_camera->ViewportToWorld(*viewport)) : std::nullopt;
}

std::optional<Vec2> CameraView::WorldToScreen(Vec2 point) const {
    if (!_camera) return std::nullopt;
    return GetNode().ToWorld(GetNode().LocalRect().PointAt(_camera->WorldToViewport(point)));
}

void CameraView::Draw(DrawList& list, Color tint) {
    if (_camera && (_camera->IsRunning() || _holdsLastPicture) && _camera->Texture())
        list.DrawTexture(*_camera->Texture(), GetNode().LocalRect(), tint);
}

} // namespace vg
