#pragma once

#include "base/math/Vec2.h"

namespace vg {

/// A size in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelSize&) const = default;
};

/// The portrait viewport inside the window. Game code never sees pixels: screen positions are in canvas units, from
/// the bottom left with y up, whatever the window's size.
class Screen final {
public:
    static constexpr float CanvasWidth = 1440;
    static constexpr float CanvasHeight = 2560;

    /// Always `CanvasWidth` wide. A window narrower than 9:16 makes it taller; a wider one gets bars at the sides.
    Vec2 Size() const { return _size; }
    float Aspect() const { return _size.x / _size.y; }

    PixelSize WindowPixels() const { return _window; }
    PixelSize ViewportPixels() const { return _viewport; }

    /// An empty size, which minimised windows report, is ignored.
    void Resize(PixelSize window);
    /// `pixel` counts from the window's top left.
    Vec2 WindowToScreen(Vec2 pixel) const;

private:
    Vec2 _size{CanvasWidth, CanvasHeight};
    PixelSize _window{540, 960};
    PixelSize _viewport{540, 960};
};

} // namespace vg
