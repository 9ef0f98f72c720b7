#pragma once

#include "base/math/Math.h"
#include "base/math/Vec2.h"

/// Points on curves, for things that fly along an arc. A `t` outside [0, 1] extrapolates.
namespace vg::BezierUtils {

inline Vec2 QuadraticBezier(Vec2 start, Vec2 control, Vec2 end, float t) {
    return LerpUnclamped(LerpUnclamped(start, control, t), LerpUnclamped(control, end, t), t);
}

inline Vec2 CubicBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    return LerpUnclamped(QuadraticBezier(start, control1, control2, t), QuadraticBezier(control1, control2, end, t), t);
}

inline Vec2 CalculateArcControlPoint(Vec2 start, Vec2 end, Vec2 offset) { return (start + end) / 2.f + offset; }

} // namespace vg::BezierUtils
