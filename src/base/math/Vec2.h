#pragma once

#include <glm/ext/vector_float2.hpp>

#include <cmath>

namespace vg {

using Vec2 = glm::vec2;

inline constexpr float Pi = 3.14159265f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
/// Positive when `b` lies counter-clockwise of `a`.
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float SqrLength(Vec2 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(SqrLength(v)); }
inline float SqrDistance(Vec2 a, Vec2 b) { return SqrLength(b - a); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
/// A quarter turn counter-clockwise.
inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
inline Vec2 Reflect(Vec2 v, Vec2 normal) { return v - 2 * Dot(v, normal) * normal; }

/// Zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2{};
}

inline Vec2 ClampLength(Vec2 v, float max) { return SqrLength(v) > max * max ? Normalized(v) * max : v; }

/// Never passes the target.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

/// The unit vector at an angle counter-clockwise from +x.
inline Vec2 FromAngle(float degrees) { return {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)}; }
/// Degrees counter-clockwise from +x, in [-180, 180].
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * RadToDeg; }
/// The shorter turn from one direction to another, in degrees.
inline float SignedAngle(Vec2 from, Vec2 to) { return AngleOf({Dot(from, to), Cross(from, to)}); }

inline Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 turn = FromAngle(degrees);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

} // namespace vg
