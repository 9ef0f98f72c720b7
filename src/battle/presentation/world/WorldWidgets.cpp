#include "battle/presentation/world/WorldWidgets.h"

#include "base/tasks/Scheduler.h"
#include "engine/render/Screen.h"
#include "engine/world/Camera.h"

namespace vg {
namespace {

/// 1 for a view of the canvas's own shape, and less for a narrower one.
float RelativeWidth(const Camera& camera) { return camera.Aspect() / (Screen::CanvasWidth / Screen::CanvasHeight); }

} // namespace

void WorldSpacePopupScaler::OnEnable() {
    GetNode().SetScale(_camera.OrthographicSize() / _referenceOrthoSize * RelativeWidth(_camera));
}

void WorldSpaceScreenFitterRuntime::Fit() { GetNode().SetScale(std::min(RelativeWidth(_camera), 1.f)); }

void ObjectRotator::OnUpdate() {
    const double angle = _synchronized ? _degreesPerSecond * GetScheduler().UnscaledTime()
                                       : GetNode().Rotation() + _degreesPerSecond * UnscaledDeltaTime();
    GetNode().SetRotation(static_cast<float>(std::fmod(angle, 360)));
}

} // namespace vg
