#include "battle/hero/OffScreenIndicatorSystem.h"

#include "combat/views/IViewSpawner.h"
#include "config/visuals/OffScreenTrackableIconsSo.h"
#include "engine/world/Camera.h"

#include <algorithm>

namespace vg {
namespace {

// In screens.
constexpr float EdgePadding = 0.1f;
constexpr float DetectionMargin = 0.01f;
constexpr Vec2 ScreenCenter{0.5f, 0.5f};

/// The zoom at which an arrow has the size that it is drawn in.
constexpr float ReferenceOrthoSize = 15;

/// The half size of the square on whose edge the offset lies.
float ReachOf(Vec2 offset) { return std::max(std::abs(offset.x), std::abs(offset.y)); }

} // namespace

void OffScreenIndicatorSystem::OnAwake() {
    _unseen.reserve(IndicatorCount);
    // The arrows last the whole battle, and are handed out afresh every frame.
    for (int made = 0; made < IndicatorCount; ++made) _deps.views.SpawnView("off_screen_indicator");
}

void OffScreenIndicatorSystem::OnUpdate(float) {
    FindUnseen();
    auto next = _unseen.begin();
    for (auto [entity, arrow] : _arrows) {
        arrow.isActive = next != _unseen.end();
        if (arrow.isActive) Point(arrow, *next++);
    }
}

void OffScreenIndicatorSystem::FindUnseen() {
    _unseen.clear();
    for (auto [entity, tracked] : _tracked) {
        if (!tracked.trackedTransform) continue;
        const Vec2 offset = _deps.camera.WorldToViewport(tracked.trackedTransform->WorldPosition()) - ScreenCenter;
        if (ReachOf(offset) >= 0.5f + DetectionMargin) _unseen.push_back({offset, tracked.trackableType});
    }
}

void OffScreenIndicatorSystem::Point(OffScreenViewIndicatorComponent& arrow, const Unseen& unseen) const {
    const Vec2 onEdge = unseen.offset * ((0.5f - EdgePadding) / ReachOf(unseen.offset));
    arrow.indicatorPosition = _deps.camera.ViewportToWorld(ScreenCenter + onEdge);
    arrow.indicatorAngle = AngleOf(unseen.offset);
    arrow.distance = Length(unseen.offset);
    arrow.zoomCompensation = _deps.camera.OrthographicSize() / ReferenceOrthoSize;
    arrow.icon = _deps.icons.GetIcon(unseen.type);
}

} // namespace vg
