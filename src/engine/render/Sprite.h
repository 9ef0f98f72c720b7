#pragma once

#include "base/math/Rect.h"
#include "base/math/Vec2.h"

#include <limits>
#include <string>

namespace vg {

/// Sprite pixels in one world unit. In the UI a sprite pixel is one canvas unit.
inline constexpr float PixelsPerUnit = 100;

/// The borders of a sliced sprite, which keep their size while the middle stretches.
struct SpriteSlice {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// What is known of a picture without rasterising it. The `SpriteLibrary` owns all sprites for as long as the engine
/// runs, so they are held as `const Sprite*`, with null for 'none'.
struct Sprite {
    std::string name;
    /// In pixels: the size of the view box.
    Vec2 size{0, 0};
    /// As a share of the size, from the bottom left.
    Vec2 pivot{0.5f, 0.5f};
    SpriteSlice slice;
    /// The most pixels of the target that one of the sprite's is rasterised for; drawn larger, it is stretched. A
    /// picture that is only ever seen in passing needs no more.
    float sharpest = std::numeric_limits<float>::infinity();
    /// The SVG document.
    std::string source;
    /// Counts up from 0 in the order of loading, so that caches can be plain arrays.
    int index = 0;

    bool IsSliced() const { return slice.left + slice.top + slice.right + slice.bottom > 0; }
};

} // namespace vg
