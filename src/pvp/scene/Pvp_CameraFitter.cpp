/*
 * Works out the orthographic size and camera position that put an arena centred on the world's
 * origin into the free part of the screen. Fit stores the arena's size and applies a first fit;
 * until then the late update does nothing. After that, each late update measures the screen again
 * and either fits anew, when the screen has changed, or only moves the camera, when something else
 * has changed its size.
 */
#include "pvp/scene/Pvp_CameraFitter.h"

#include "base/log/GameLogger.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/world/Camera.h"
#include "pvp/scene/PvpHudRecords.h"

#include <algorithm>
#include <cmath>

namespace vg {

// The view is 2 * orthoSize high, so each axis needs its padded half size divided by its usable
// share, and the larger need wins. Take a 1000x2000 screen, all of it safe, with usableTop 0.9, a
// bottom margin of 0.02, padding 0.5 and an arena half size of 4x6. The usable height is 0.88, the
// height needs 6.5 / 0.88 = 7.39, the width needs 4.5 / (0.5 * 1) = 9, and so orthoSize is 9.
std::optional<Pvp_CameraFitter::FitResult> Pvp_CameraFitter::ComputeFit(const Screen& screen, Vec2 arenaHalfSize,
                                                                        const PvpUiFlowConfig& flow) {
    if (screen.size.x <= 0 || screen.size.y <= 0) return std::nullopt;
    const Viewport& safe = screen.safeArea;
    const float xMin = safe.x;
    const float yMin = safe.y;
    const float width = safe.width;
    const float safeTop = safe.y + safe.height;
    const float height = safe.height;

    FitResult fit;
    fit.safeViewport = {xMin, yMin, width, height};
    const float usableY = yMin + height * flow.cameraBottomMarginFraction;
    fit.usableViewport = {xMin, usableY, width, std::min(safeTop, screen.usableTop) - usableY};
    // A strip that leaves no room would divide by zero: the caller keeps the last fit instead.
    if (fit.usableViewport.height <= 0 || fit.usableViewport.width <= 0) return std::nullopt;

    fit.aspect = screen.size.x / screen.size.y;
    const float padding = flow.cameraWorldPadding;
    fit.orthoSize = std::max((arenaHalfSize.y + padding) / fit.usableViewport.height,
                             (arenaHalfSize.x + padding) / (fit.aspect * fit.usableViewport.width));
    const Viewport& usable = fit.usableViewport;
    // The camera moves opposite to the usable part's offset from the screen's centre. In the
    // example that part is centred at 0.46, so y is -0.04 * -2 * 9 = 0.72.
    fit.cameraPosition = {fit.aspect * (usable.x + usable.width * 0.5f - 0.5f) * -2 * fit.orthoSize,
                          (usable.y + usable.height * 0.5f - 0.5f) * -2 * fit.orthoSize};
    return fit;
}

Pvp_CameraFitter::Pvp_CameraFitter(Node& node, Deps deps, Camera& camera, const PvpUiFlowConfig& flow,
                                   const Node& topHud)
    : Behaviour(node), _deps(deps), _camera(camera), _flow(flow), _topHud(topHud) {}

void Pvp_CameraFitter::Fit(Vec2 arenaHalfSize) {
    _arenaHalfSize = arenaHalfSize;
    ApplyFit();
}

Pvp_CameraFitter::Screen Pvp_CameraFitter::MeasureScreen() const {
    Screen screen;
    screen.size = _deps.screen.Size();
    if (screen.size.x <= 0 || screen.size.y <= 0) return screen;
    const Rect safe = _deps.screen.SafeArea();
    screen.safeArea = {safe.min.x / screen.size.x, safe.min.y / screen.size.y, safe.Width() / screen.size.x,
                       safe.Height() / screen.size.y};
    // The strip's bottom left corner, as the HUD's canvas puts it on the screen.
    screen.usableTop = std::clamp(ScreenRect(_topHud).min.y / screen.size.y, 0.f, 1.f);
    return screen;
}

void Pvp_CameraFitter::ApplyFit() {
    if (!_arenaHalfSize) return;
    // Stored even if no fit comes of it, so an unusable screen is not tried again until it
    // changes.
    _lastScreen = MeasureScreen();
    const std::optional<FitResult> fit = ComputeFit(_lastScreen, *_arenaHalfSize, _flow);
    if (!fit) return;
    _fit = *fit;
    _camera.SetOrthographicSize(_fit.orthoSize);
    _lastOrtho = _fit.orthoSize;
    Position(_fit.orthoSize);
    GameLogger::Log("PVP", "[Pvp_CameraFitter] Fit ortho {0:.2f}, usable {1:.2f}x{2:.2f}, aspect {3:.2f}",
                    _fit.orthoSize, _fit.usableViewport.width, _fit.usableViewport.height, _fit.aspect);
    // At a zoom factor of 1.3, this warns for fits above about 18.46.
    if (_fit.orthoSize * _flow.introZoomFactor > BackgroundHalfExtent)
        GameLogger::LogWarning(
            "PVP", "[Pvp_CameraFitter] Intro zoom ({0:.2f} x {1:.2f}) sees past the {2}u background half-extent",
            _fit.orthoSize, _flow.introZoomFactor, BackgroundHalfExtent);
}

// The offset grows with the size: the example's 0.72 at size 9 becomes 0.94 at 11.7, which keeps
// the arena's centre at the same place on the screen during a zoom.
void Pvp_CameraFitter::Position(float orthoSize) {
    const Viewport& usable = _fit.usableViewport;
    const float aspect = _lastScreen.size.y > 0 ? _lastScreen.size.x / _lastScreen.size.y : 1;
    _camera.GetNode().SetWorldPosition({aspect * (usable.x + usable.width * 0.5f - 0.5f) * -2 * orthoSize,
                                        (usable.y + usable.height * 0.5f - 0.5f) * -2 * orthoSize});
}

void Pvp_CameraFitter::OnLateUpdate() {
    if (!_arenaHalfSize) return;
    const Screen screen = MeasureScreen();
    // The strip is measured too: the canvas may lay it out again for a new safe area only after this frame's check.
    const auto moved = [](const Viewport& a, const Viewport& b) {
        return a.x != b.x || a.y != b.y || a.width != b.width || a.height != b.height;
    };
    // A changed screen comes first, since ApplyFit sets both size and position and makes the zoom
    // step below needless.
    if (screen.size != _lastScreen.size || moved(screen.safeArea, _lastScreen.safeArea) ||
        screen.usableTop != _lastScreen.usableTop) {
        ApplyFit();
    } else if (std::abs(_camera.OrthographicSize() - _lastOrtho) > 0.001f) {
        _lastOrtho = _camera.OrthographicSize();
        Position(_lastOrtho);
    }
}

} // namespace vg
