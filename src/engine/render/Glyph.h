#pragma once

#include "base/math/Rect.h"
#include "engine/render/Bitmap.h"

namespace vg {

/// A character's shape, as the atlas needs it. It is kept as a field of distances to its edge, which stays crisp at any
/// size and gives outlines for nothing.
struct Glyph {
    /// Pixels of the field for each em.
    static constexpr int FieldEm = 72;
    /// How far, in those pixels, the field reaches to either side of the edge.
    static constexpr int FieldSpread = 16;

    /// Counts up from 0 in the order of loading.
    int index = 0;
    /// Where the field lies around the pen, in ems. Empty for a blank.
    Rect bounds;

    virtual ~Glyph() = default;
    /// Alpha is one half on the edge and rises inwards.
    virtual Bitmap DistanceField() const = 0;
};

} // namespace vg
