#pragma once

#include "base/math/PortableMath.h"
#include "base/math/Vec2.h"

// The turns of Vec2.h, made of the functions that give the same bits everywhere, for the rules that a match shares.

namespace vg::PortableMath {

/// The unit vector at an angle counter-clockwise from +x.
inline Vec2 FromAngle(float degrees) { return {Cos(degrees * DegToRad), Sin(degrees * DegToRad)}; }
/// The same, for an angle in radians.
inline Vec2 FromRadians(float radians) { return {Cos(radians), Sin(radians)}; }
/// Degrees counter-clockwise from +x, in (-180, 180].
inline float AngleOf(Vec2 v) { return Atan2(v.y, v.x) * RadToDeg; }
/// The shorter turn from one direction to another, in degrees.
inline float SignedAngle(Vec2 from, Vec2 to) { return AngleOf({Dot(from, to), Cross(from, to)}); }
inline Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 turn = FromAngle(degrees);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

} // namespace vg::PortableMath
