#pragma once

#include "base/math/Rect.h"

#include <optional>

namespace vg {

/// Maps points from one space into another: the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine FromPose(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 right = degrees == 0 ? Vec2{1, 0} : FromAngle(degrees);
        return {right * scale.x, Perpendicular(right) * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return origin + Vector(p); }

    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 x = xAxis * rect.Width();
        const Vec2 y = yAxis * rect.Height();
        return Rect::FromCenter(Point(rect.Center()), {std::abs(x.x) + std::abs(y.x), std::abs(x.y) + std::abs(y.y)});
    }

    /// None when an axis is scaled to nothing.
    std::optional<Affine> Inverse() const {
        const float area = Cross(xAxis, yAxis);
        if (std::abs(area) < 1e-20f) return std::nullopt;
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
};

} // namespace vg
