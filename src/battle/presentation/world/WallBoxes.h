#pragma once

#include "base/math/Rect.h"

#include <array>

namespace vg {

/// The four boxes that frame a rectangle without overlapping: top, bottom, left and right.
inline std::array<Rect, 4> WallBoxes(const Rect& inside, float thickness) {
    const Rect outside = inside.Expanded(thickness);
    return {{{{outside.min.x, inside.max.y}, outside.max},
             {outside.min, {outside.max.x, inside.min.y}},
             {{outside.min.x, inside.min.y}, {inside.min.x, inside.max.y}},
             {{inside.max.x, inside.min.y}, {outside.max.x, inside.max.y}}}};
}

} // namespace vg
