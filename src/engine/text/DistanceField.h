#pragma once

#include "engine/render/Bitmap.h"

#include <vector>

namespace vg {

/// Room for the work of a field. Made ready for the largest bitmap in advance, the work itself allocates nothing, and
/// so may run on a thread whose allocations the rest of the program would never reuse.
struct DistanceFieldRoom {
    std::vector<float> outside;
    std::vector<float> inside;
    std::vector<float> values;
    std::vector<float> heights;
    std::vector<int> roots;
    std::vector<float> starts;

    /// Grows to hold the work for a bitmap of this size.
    void Reserve(PixelSize size);
};

/// Turns the coverage in a bitmap's alpha into signed distances to the shape's edge: one half on the edge, 1 at
/// `spread` pixels inside it and 0 at as many outside.
void ConvertToDistanceField(Bitmap& bitmap, int spread, DistanceFieldRoom& room);
void ConvertToDistanceField(Bitmap& bitmap, int spread);

} // namespace vg
