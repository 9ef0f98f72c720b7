#pragma once

// Functions that give the same bits on every build and every CPU. The system's own sin, cos and the rest differ
// between library versions and by CPU, so whatever must replay the same (a PvP match) uses these: they are made of
// + - × ÷ and the square root alone, which IEEE 754 rounds exactly, worked in double precision and rounded once to
// float at the end.

namespace vg::PortableMath {

inline constexpr float Pi = 3.14159265358979323846f;

float Sin(float radians);
float Cos(float radians);
/// The angle of (x, y) in (-π, π]; 0 for (0, 0).
float Atan2(float y, float x);
/// In [0, π]; the argument is clamped to [-1, 1].
float Acos(float x);
/// The same, for an argument and a result that keep double precision.
double AcosWide(double x);
/// x to the power y for x > 0, 0 to any positive power, and any x to the power 0. NaN otherwise.
float Pow(float x, float y);

/// Whether floats round to nearest and keep their subnormals, as every replay assumes. When they don't, puts both
/// right and says false.
bool EnsureFloatEnvironment();

} // namespace vg::PortableMath
