#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace vg {

/// Unlike std::clamp it is defined when the bounds cross: the lower one is tested first.
template <class T> constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
/// 1 at zero.
constexpr float Sign(float value) { return value >= 0 ? 1.f : -1.f; }

template <class T> constexpr T LerpUnclamped(T from, T to, float t) { return from + (to - from) * t; }
template <class T> constexpr T Lerp(T from, T to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}
/// Wraps into [0, length].
inline float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }
inline float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }
/// The shorter turn between two angles, in degrees.
inline float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}
inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= std::fmax(1e-6f * std::fmax(std::abs(a), std::abs(b)), 1e-37f);
}

/// Truncates towards zero and stops at the type's limits; NaN gives 0.
template <std::signed_integral To = int, std::floating_point From> constexpr To SaturatingCast(From value) {
    using Limits = std::numeric_limits<To>;
    if (value != value) return 0;
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
    return static_cast<To>(value);
}
template <std::signed_integral To = int> constexpr To SaturatingCast(std::signed_integral auto value) {
    return static_cast<To>(Clamp<std::int64_t>(value, std::numeric_limits<To>::min(), std::numeric_limits<To>::max()));
}

template <std::signed_integral T> constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}
template <std::signed_integral T> constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// Halves go to the even neighbour. Like the two below, it saturates.
inline int RoundToInt(std::floating_point auto value) { return SaturatingCast(std::nearbyint(value)); }
inline int FloorToInt(std::floating_point auto value) { return SaturatingCast(std::floor(value)); }
inline int CeilToInt(std::floating_point auto value) { return SaturatingCast(std::ceil(value)); }

} // namespace vg
