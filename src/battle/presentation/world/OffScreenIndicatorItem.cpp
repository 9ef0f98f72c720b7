/*
 * Each late update copies the entity's indicator component onto the arrow's nodes, and hides them
 * while the component is missing or inactive.
 */
#include "battle/presentation/world/OffScreenIndicatorItem.h"

#include "engine/world/SpriteRenderer.h"

namespace vg {
namespace {

constexpr float MaxScale = 1.2f;
constexpr float MinScale = 0.9f;
constexpr float ScaleNearDist = 1;
constexpr float ScaleFarDist = 3;

} // namespace

void OffScreenIndicatorItem::OnLateUpdate() {
    const auto* arrow = TryGet<OffScreenViewIndicatorComponent>();
    _visualContainer.SetActive(arrow && arrow->isActive);
    if (!_visualContainer.IsActiveSelf()) return;

    const float farness = InverseLerp(ScaleNearDist, ScaleFarDist, arrow->distance);
    _visualContainer.SetWorldPosition(arrow->indicatorPosition);
    // At distance 2 the farness is 0.5 and the scale 1.05, before the zoom compensation.
    _visualContainer.SetScale(arrow->zoomCompensation * Lerp(MaxScale, MinScale, farness));
    _rotationPivot.SetRotation(arrow->indicatorAngle);
    // While the icon stays the same, the child lookup and the sprite change are skipped.
    if (arrow->icon == _shownIcon) return;
    _shownIcon = arrow->icon;
    Find<SpriteRenderer>("icon").SetSprite(_shownIcon);
}

} // namespace vg
