#pragma once

#include "base/math/Vec2.h"

namespace vg {

/// The picture that a camera draws for the UI to show. The GPU's copy is known by this object's address.
struct RenderTexture {
    /// In canvas units: its pixels are as fine as the window's.
    Vec2 size;
};

} // namespace vg
