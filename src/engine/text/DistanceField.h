#pragma once

#include "engine/render/Bitmap.h"

namespace vg {

/// Turns the coverage in a bitmap's alpha into signed distances to the shape's edge: one half on the edge, 1 at
/// `spread` pixels inside it and 0 at as many outside.
void ConvertToDistanceField(Bitmap& bitmap, int spread);

} // namespace vg
