/*
 * Keeps two corners and works out everything else from them. Nothing puts the corners in order, so
 * a negative size gives a max below min, which IsEmpty reports as empty.
 */
#pragma once

#include "base/math/Math.h"
#include "base/math/Vec2.h"

namespace vg {

/// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    static Rect FromCorner(Vec2 min, Vec2 size) { return {min, min + size}; }

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    /// (0, 0) is `min` and (1, 1) is `max`.
    Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }

    // The edges count as inside here but not in Overlaps: the point (1, 0) is in both (0, 0)-(1,
    // 1) and (1, 0)-(2, 1), yet those two don't overlap.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const {
        return other.max.x > min.x && other.min.x < max.x && other.max.y > min.y && other.min.y < max.y;
    }
    Vec2 ClosestPoint(Vec2 p) const { return {Clamp(p.x, min.x, max.x), Clamp(p.y, min.y, max.y)}; }

    // A negative margin shrinks, and may turn the rectangle inside out: -1 on a width of 1 leaves
    // a width of -1.
    Rect Expanded(float margin) const { return {min - margin, max + margin}; }
    Rect Including(Vec2 p) const {
        return {{std::fmin(min.x, p.x), std::fmin(min.y, p.y)}, {std::fmax(max.x, p.x), std::fmax(max.y, p.y)}};
    }
    /// Empty when the two don't overlap.
    Rect Intersection(const Rect& other) const { return {ClosestPoint(other.min), ClosestPoint(other.max)}; }

    bool operator==(const Rect&) const = default;
};

} // namespace vg
