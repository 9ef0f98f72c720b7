#pragma once

#include "base/math/Rect.h"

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

    /// The part that notches, round corners and system bars leave free.
    Rect SafeArea() const { return {_unsafeLow, _size - _unsafeHigh}; }
    /// In canvas units: what is covered at the left and bottom, and at the right and top.
    void SetUnsafeMargins(Vec2 low, Vec2 high) {
        _unsafeLow = low;
        _unsafeHigh = high;
    }

    /// The whole window in canvas units. The canvas lies in its middle, and a window of another shape reaches past it:
    /// what is drawn beyond the canvas fills the bars.
    Rect DeviceRect() const;

    PixelSize WindowPixels() const { return _window; }
    PixelSize ViewportPixels() const { return _viewport; }

    /// An empty size, which minimised windows report, is ignored.
    void Resize(PixelSize window);
    /// `pixel` counts from the window's top left.
    Vec2 WindowToScreen(Vec2 pixel) const;

private:
    Vec2 _size{CanvasWidth, CanvasHeight};
    Vec2 _unsafeLow{0, 0};
    Vec2 _unsafeHigh{0, 0};
    PixelSize _window{540, 960};
    PixelSize _viewport{540, 960};
};

} // namespace vg
