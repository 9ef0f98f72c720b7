#include "battle/presentation/hud/HUDContainer.h"

#include "base/math/Math.h"
#include "engine/scene/PrefabElement.h"
#include "engine/world/Camera.h"

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

/// The HUD's prefab is drawn in canvas units as the group looks on the reference screen with the construction
/// defaults: there a unit of the group spans 0.5 x 0.8 world units, and the camera shows a world unit over
/// 2560 / (2 x 10) canvas units.
constexpr float CanvasUnitsPerGroupUnit = 0.5f * 0.8f * Screen::CanvasHeight / (2 * 10.f);

/// A change of the camera's half-height smaller than this leaves the scale as it is.
constexpr float OrthoSizeTolerance = 0.01f;

} // namespace

HUDContainer::Settings HUDContainer::Settings::Read(const PrefabElement* source) {
    Settings settings;
    if (!source) return settings;
    settings.anchor = source->Choice("data-hud-anchor", settings.anchor,
                                     {{"Top", AnchorType::Top},
                                      {"TopLeft", AnchorType::TopLeft},
                                      {"TopRight", AnchorType::TopRight},
                                      {"Center", AnchorType::Center},
                                      {"Bottom", AnchorType::Bottom},
                                      {"BottomLeft", AnchorType::BottomLeft},
                                      {"BottomRight", AnchorType::BottomRight},
                                      {"Left", AnchorType::Left},
                                      {"Right", AnchorType::Right}});
    settings.screenOffsetPercentage = source->Vector("data-screen-offset", settings.screenOffsetPercentage);
    settings.useSafeArea = source->Bool("data-use-safe-area", settings.useSafeArea);
    settings.baseScale = source->Float("data-base-scale", settings.baseScale);
    settings.scaleMultiplier = source->Float("data-scale-multiplier", settings.scaleMultiplier);
    settings.referenceResolution = source->Vector("data-reference-resolution", settings.referenceResolution);
    settings.referenceOrthoSize = source->Float("data-reference-ortho-size", settings.referenceOrthoSize);
    settings.maintainScreenSize = source->Bool("data-maintain-screen-size", settings.maintainScreenSize);
    return settings;
}

HUDContainer::HUDContainer(Node& node, Deps deps, Settings settings)
    : Behaviour(node), _deps(deps), _settings(settings) {
    Vec2& offset = _settings.screenOffsetPercentage;
    offset = {std::clamp(offset.x, -100.f, 100.f), std::clamp(offset.y, -100.f, 100.f)};
    Vec2& reference = _settings.referenceResolution;
    reference = {std::max(reference.x, 100.f), std::max(reference.y, 100.f)};
}

void HUDContainer::UpdateHUD() {
    UpdatePosition();
    UpdateScale();
}

void HUDContainer::OnLateUpdate() {
    const PixelSize screen = _deps.screen.WindowPixels();
    const float orthoSize = _deps.camera.OrthographicSize();
    if (screen != _lastScreen || std::abs(orthoSize - _lastOrthoSize) > OrthoSizeTolerance) {
        _scaleDirty = true;
        _lastScreen = screen;
        _lastOrthoSize = orthoSize;
    }
    if (_settings.useSafeArea) {
        if (const Rect safeArea = SafeArea(); safeArea != _lastSafeArea) {
            _lastSafeArea = safeArea;
            UpdateHUD();
            _scaleDirty = false;
            return;
        }
    }
    UpdatePosition();
    if (std::exchange(_scaleDirty, false)) UpdateScale();
}

// The device's screen is the whole window, which may reach past the canvas at its sides; the parts that notches and
// system bars cover are measured from the canvas's edges.
Rect HUDContainer::SafeArea() const {
    const Rect device = _deps.screen.DeviceRect();
    const Rect safe = _deps.screen.SafeArea();
    return {device.min + safe.min, device.max - (_deps.screen.Size() - safe.max)};
}

Rect HUDContainer::ScreenArea() const { return _settings.useSafeArea ? SafeArea() : _deps.screen.DeviceRect(); }

Vec2 HUDContainer::GetViewportAnchorPosition(const Rect& screenArea) const {
    const Rect device = _deps.screen.DeviceRect();
    const Vec2 size = device.Size();
    const float left = (screenArea.min.x - device.min.x) / size.x;
    const float right = (screenArea.max.x - device.min.x) / size.x;
    const float bottom = (screenArea.min.y - device.min.y) / size.y;
    const float top = (screenArea.max.y - device.min.y) / size.y;
    const Vec2 centre{(left + right) / 2, (top + bottom) / 2};
    switch (_settings.anchor) {
    case AnchorType::Top: return {centre.x, top};
    case AnchorType::TopLeft: return {left, top};
    case AnchorType::TopRight: return {right, top};
    case AnchorType::Center: return centre;
    case AnchorType::Bottom: return {centre.x, bottom};
    case AnchorType::BottomLeft: return {left, bottom};
    case AnchorType::BottomRight: return {right, bottom};
    case AnchorType::Left: return {left, centre.y};
    case AnchorType::Right: return {right, centre.y};
    }
    return {0.5f, 1};
}

void HUDContainer::UpdatePosition() {
    const Rect area = ScreenArea();
    const Rect device = _deps.screen.DeviceRect();
    Vec2 offset = _settings.screenOffsetPercentage / 100.f;
    if (_settings.useSafeArea) offset *= area.Size() / device.Size();
    // The canvas's coordinates are the screen's, so the point of the screen is where the group stands.
    GetNode().SetWorldPosition(device.PointAt(GetViewportAnchorPosition(area) + offset));
}

void HUDContainer::UpdateScale() {
    const PixelSize screen = _deps.screen.WindowPixels();
    const Vec2 reference = _settings.referenceResolution;
    float aspect = (float(screen.width) / float(screen.height)) / (reference.x / reference.y);
    // Wider and narrower screens than the reference both shrink the group.
    if (std::abs(aspect - 1) <= 0.01f)
        aspect = 1;
    else if (aspect > 1)
        aspect = 1 / aspect;
    const float orthoSize = _deps.camera.OrthographicSize();
    if (_settings.maintainScreenSize) aspect *= orthoSize / _settings.referenceOrthoSize;
    _lastCalculatedScale = _settings.baseScale * aspect * _settings.scaleMultiplier;
    // What the camera would show of that scale in the world, in the canvas's units.
    const float canvasUnitsPerWorldUnit = _deps.screen.Size().y / (2 * orthoSize);
    GetNode().SetScale(_lastCalculatedScale * canvasUnitsPerWorldUnit / CanvasUnitsPerGroupUnit);
}

HUDElement::HUDElement(Node& node, bool useCustomScale, float customScaleMultiplier)
    : Behaviour(node), _useCustomScale(useCustomScale), _customScaleMultiplier(customScaleMultiplier) {}

void HUDElement::SetCustomScale(bool enable, float multiplier) {
    _useCustomScale = enable;
    _customScaleMultiplier = multiplier;
    if (enable)
        ApplyCustomScale();
    else
        GetNode().SetScale(1);
}

void HUDElement::ApplyCustomScale() { GetNode().SetScale(_customScaleMultiplier); }

} // namespace vg
