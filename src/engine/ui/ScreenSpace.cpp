/*
 * Converts between a node's own space and the screen, and works out how much of a node can be
 * seen. The conversions share one transform, which adds the main camera's view for nodes in the
 * world and leaves it out for nodes under a canvas.
 */
#include "engine/ui/ScreenSpace.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelGroup.h"
#include "engine/world/Camera.h"

namespace vg {
namespace {

Affine LocalToScreen(const Node& node) {
    const Camera* camera = node.TryGetInParents<Canvas>() ? nullptr : node.Services().Get<Cameras>().Main();
    if (!camera) return node.LocalToWorld();
    const Vec2 origin = camera->WorldToScreen({0, 0});
    // The view is rebuilt from where the camera puts the origin and the two unit points, which is
    // enough as long as its mapping is affine.
    const Affine view{camera->WorldToScreen({1, 0}) - origin, camera->WorldToScreen({0, 1}) - origin, origin};
    return view * node.LocalToWorld();
}

} // namespace

bool IsShown(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent())
        if (const auto* canvas = above->TryGet<Canvas>(); canvas && !canvas->IsEnabled()) return false;
    return node.IsActiveInHierarchy();
}

Rect ScreenRect(const Node& node, const Rect& local) { return LocalToScreen(node).Bounds(local); }
Rect ScreenRect(const Node& node) { return ScreenRect(node, node.LocalRect()); }

Rect VisibleScreenRect(const Node& node) {
    Rect visible = ScreenRect(node).Intersection(node.Services().Get<Screen>().DeviceRect());
    for (const Node* below = &node; below->Parent(); below = below->Parent()) {
        // A layer canvas ends the walk before its parent is looked at, so clipping above the layer
        // has no effect. The node's own `ClipRect` isn't applied either, since only parents are
        // asked.
        if (const auto* canvas = below->TryGet<Canvas>(); canvas && canvas->IsLayer()) break;
        if (below->Parent()->TryGet<ClipRect>()) visible = visible.Intersection(ScreenRect(*below->Parent()));
    }
    return visible;
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 point) {
    const auto toLocal = LocalToScreen(node).Inverse();
    return toLocal ? std::optional(toLocal->Point(point)) : std::nullopt;
}

} // namespace vg
