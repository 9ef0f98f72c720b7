/*
 * Fits a canvas of fixed width and clamped height into the window. Resize sets the canvas and
 * viewport sizes, from which both conversions take their scale.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

/// Taller than any phone; beyond it the window gets bars above and below.
constexpr float MaxCanvasHeight = 3400;

int Scaled(int pixels, float factor) { return std::max(1, static_cast<int>(std::lround(float(pixels) * factor))); }

} // namespace

void Screen::Resize(PixelSize window) {
    if (window.IsEmpty()) return;
    _window = window;
    _size.y = std::clamp(CanvasWidth * float(window.height) / float(window.width), CanvasHeight, MaxCanvasHeight);
    // Aspect() reads the height just set, so that has to come first. A window of 1920x1080 has its
    // 810 clamped up to 2560, which gives a viewport of 608x1080.
    _viewport.width = std::min(window.width, Scaled(window.height, Aspect()));
    _viewport.height = std::min(window.height, Scaled(window.width, 1 / Aspect()));
}

Rect Screen::DeviceRect() const {
    const Vec2 half = Vec2{float(_window.width), float(_window.height)} * (CanvasWidth / float(_viewport.width) / 2);
    return {_size / 2.0f - half, _size / 2.0f + half};
}

Vec2 Screen::WindowToScreen(Vec2 pixel) const {
    const Vec2 fromCentre{pixel.x - float(_window.width) / 2, float(_window.height) / 2 - pixel.y};
    return _size / 2.0f + fromCentre * (CanvasWidth / float(_viewport.width));
}

} // namespace vg
