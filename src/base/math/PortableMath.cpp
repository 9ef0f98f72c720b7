/*
 * Works out each function by bringing its argument into a small range, summing a series with a
 * fixed number of terms, and undoing the reduction. Sin and Cos share one quadrant switch, Atan2
 * and Acos both end in Atan, and Pow is Exp of y times Log. The helpers stay in double, and the
 * public float functions round once on return. Results repeat only in the rounding and subnormal
 * modes that EnsureFloatEnvironment sets, so it has to run before them.
 */
#include "base/math/PortableMath.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#endif

namespace vg::PortableMath {
namespace {

constexpr double TwoPi = 6.283185307179586476925;
constexpr double HalfPi = 1.570796326794896619231;
constexpr double Ln2 = 0.693147180559945309417;

/// Taylor series, enough terms for double precision on |x| <= π/4.
double SinSeries(double x) {
    const double x2 = x * x;
    double term = x;
    double sum = x;
    for (int n = 1; n <= 11; ++n) {
        // Each term is made from the last one, so no power or factorial is worked out by itself.
        term = -term * x2 / static_cast<double>((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

double CosSeries(double x) {
    const double x2 = x * x;
    double term = 1;
    double sum = 1;
    for (int n = 1; n <= 11; ++n) {
        term = -term * x2 / static_cast<double>((2 * n - 1) * (2 * n));
        sum += term;
    }
    return sum;
}

/// Sine (or cosine, with `cosine`) of any angle, through its quadrant.
double SinCos(double x, bool cosine) {
    if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
    const double turns = std::nearbyint(x / TwoPi);
    x -= turns * TwoPi;
    // For 3 radians the quadrant is 2 and r is about -0.1416, so the sine is -SinSeries(r), about
    // 0.1411.
    auto quadrant = static_cast<int>(std::nearbyint(x / HalfPi));
    const double r = x - static_cast<double>(quadrant) * HalfPi;
    // The cosine is the sine a quarter turn further on.
    if (cosine) ++quadrant;
    // The remainder of a negative number is negative in C++; adding 4 turns quadrant -1 into 3.
    switch (((quadrant % 4) + 4) % 4) {
    case 0: return SinSeries(r);
    case 1: return CosSeries(r);
    case 2: return -SinSeries(r);
    default: return -CosSeries(r);
    }
}

/// Arc tangent on [0, 1], halving the argument twice so that the series is short.
double AtanUnit(double x) {
    // Each pass halves the angle, since atan(x) = 2 atan(x / (1 + √(1 + x²))). An x of 1 shrinks
    // to 0.414 and then 0.199, and the factor 4 at the end makes up for both passes.
    for (int halving = 0; halving < 2; ++halving) x = x / (1 + std::sqrt(1 + x * x));
    const double x2 = x * x;
    double power = x;
    double sum = x;
    for (int n = 1; n <= 12; ++n) {
        power *= -x2;
        sum += power / static_cast<double>(2 * n + 1);
    }
    return 4 * sum;
}

double Atan(double x) {
    const bool negative = x < 0;
    x = negative ? -x : x;
    // Above 1 the angle is taken from the reciprocal, which keeps the series' argument in [0, 1].
    const double angle = x > 1 ? HalfPi - AtanUnit(1 / x) : AtanUnit(x);
    return negative ? -angle : angle;
}

/// Natural logarithm of x > 0: x = m × 2^e with m near 1, then the series of atanh.
double Log(double x) {
    int exponent = 0;
    double m = std::frexp(x, &exponent); // Exact: it only reads the bits.
    // Keeps m between √½ and √2, so that s stays small. For x = 8, frexp gives 0.5 and 4, which
    // become 1 and 3; s is then 0 and the result 3 × Ln2.
    if (m < 0.70710678118654752440) {
        m *= 2;
        --exponent;
    }
    const double s = (m - 1) / (m + 1);
    const double s2 = s * s;
    double power = s;
    double sum = s;
    for (int n = 1; n <= 14; ++n) {
        power *= s2;
        sum += power / static_cast<double>(2 * n + 1);
    }
    return 2 * sum + static_cast<double>(exponent) * Ln2;
}

double Exp(double x) {
    // Past these bounds a double overflows or vanishes anyway, and stopping here keeps k within an
    // int.
    if (x > 1000) return std::numeric_limits<double>::infinity();
    if (x < -1000) return 0;
    const double k = std::nearbyint(x / Ln2);
    const double r = x - k * Ln2;
    double term = 1;
    double sum = 1;
    for (int n = 1; n <= 16; ++n) {
        term *= r / static_cast<double>(n);
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(k)); // Exact: it only moves the exponent.
}

} // namespace

float Sin(float radians) { return static_cast<float>(SinCos(radians, false)); }
float Cos(float radians) { return static_cast<float>(SinCos(radians, true)); }

float Atan2(float y, float x) {
    const double dy = y;
    const double dx = x;
    if (dx > 0) return static_cast<float>(Atan(dy / dx));
    // Atan covers only the right half-plane, so half a turn is added or taken away: (-1, 1) gives
    // -π/4 + π = 3π/4.
    if (dx < 0) return static_cast<float>(dy >= 0 ? Atan(dy / dx) + 2 * HalfPi : Atan(dy / dx) - 2 * HalfPi);
    if (dy > 0) return static_cast<float>(HalfPi);
    if (dy < 0) return static_cast<float>(-HalfPi);
    return 0;
}

float Acos(float x) { return static_cast<float>(AcosWide(x)); }

double AcosWide(double x) {
    // Rounding can push a cosine slightly past 1, which would put a negative number under the
    // root.
    const double c = x < -1 ? -1.0 : x > 1 ? 1.0 : x;
    const double s = std::sqrt(1 - c * c);
    if (c > 0) return Atan(s / c);
    if (c < 0) return Atan(s / c) + 2 * HalfPi;
    return HalfPi;
}

float Pow(float x, float y) {
    if (y == 0) return 1;
    // Log needs x above 0, so zero is answered before it is reached.
    if (x == 0) return y > 0 ? 0.f : std::numeric_limits<float>::infinity();
    if (x < 0 || !std::isfinite(x) || !std::isfinite(y)) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(Exp(static_cast<double>(y) * Log(x)));
}

bool EnsureFloatEnvironment() {
    // These modes belong to the calling thread, so a check on one thread says nothing about
    // another.
    bool sound = true;
    if (std::fegetround() != FE_TONEAREST) {
        std::fesetround(FE_TONEAREST);
        sound = false;
    }
#if defined(__x86_64__) || defined(__i386__)
    constexpr unsigned FlushAndZeroBits = 0x8040; // Flush-to-zero and denormals-are-zero.
    if (const unsigned csr = _mm_getcsr(); csr & FlushAndZeroBits) {
        _mm_setcsr(csr & ~FlushAndZeroBits);
        sound = false;
    }
#elif defined(__aarch64__)
    // Flush-to-zero, and the flushing of inputs where the processor has it; a library of a phone may leave either on.
    constexpr std::uint64_t FlushBits = (std::uint64_t{1} << 24) | 1;
    std::uint64_t control = 0;
    asm volatile("mrs %0, fpcr" : "=r"(control));
    if (control & FlushBits) {
        asm volatile("msr fpcr, %0" : : "r"(control & ~FlushBits));
        sound = false;
    }
#endif
    // Half the smallest normal float is subnormal, so a zero means that it was flushed. The
    // volatile keeps the division at run time. On a processor with no branch above, this reports
    // flushing but can't switch it off.
    volatile float smallest = std::numeric_limits<float>::min();
    if (smallest / 2 == 0) sound = false;
    return sound;
}

} // namespace vg::PortableMath
