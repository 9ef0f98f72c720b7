/*
 * Holds the portable float functions to the system's within a small error, to exact values at
 * their edges and to fixed bits for a few inputs. The last test spoils the processor's rounding
 * and subnormal modes on purpose and expects EnsureFloatEnvironment to restore them, as the same
 * bits need the same modes.
 */
#include "base/math/PortableMath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#endif

namespace vg {
namespace {

using namespace PortableMath;

/// As a library that wants speed over subnormals may leave the processor.
void TurnOnFlushToZero() {
#if defined(__x86_64__) || defined(__i386__)
    // Bit 15 turns subnormal results into zero, and bit 6 reads subnormal inputs as zero.
    _mm_setcsr(_mm_getcsr() | 0x8040);
#elif defined(__aarch64__)
    std::uint64_t control = 0;
    asm volatile("mrs %0, fpcr" : "=r"(control));
    // Bit 24 is the flush-to-zero bit of this register.
    asm volatile("msr fpcr, %0" : : "r"(control | (std::uint64_t{1} << 24)));
#endif
}

TEST(PortableMathTest, AgreesWithTheSystemToAFewUnitsInTheLastPlace) {
    for (float x = -20; x <= 20; x += 0.137f) {
        EXPECT_NEAR(Sin(x), std::sin(x), 2e-7f) << x;
        EXPECT_NEAR(Cos(x), std::cos(x), 2e-7f) << x;
    }
    for (float y = -3; y <= 3; y += 0.25f)
        for (float x = -3; x <= 3; x += 0.25f) EXPECT_NEAR(Atan2(y, x), std::atan2(y, x), 3e-7f) << y << " " << x;
    for (float x = -1; x <= 1; x += 0.01f) EXPECT_NEAR(Acos(x), std::acos(x), 3e-7f) << x;
    // Compared as a quotient, since the results differ widely in size: 123.4 cubed is near 1.9
    // million, where an absolute bound of 2e-7 would be far below a float's step.
    for (float base : {0.5f, 1.f, 2.f, 10.f, 123.4f})
        for (float power : {-2.5f, -1.f, 0.f, 0.5f, 1.f, 3.f})
            EXPECT_NEAR(Pow(base, power) / std::pow(base, power), 1, 2e-7f) << base << "^" << power;
}

TEST(PortableMathTest, EdgesHaveTheirExactValues) {
    EXPECT_EQ(Sin(0), 0);
    EXPECT_EQ(Cos(0), 1);
    EXPECT_EQ(Atan2(0, 0), 0);
    EXPECT_EQ(Atan2(1, 0), Pi / 2);
    EXPECT_EQ(Acos(1), 0);
    // Input past the domain is held to its end, where std::acos would give NaN.
    EXPECT_EQ(Acos(2), 0);
    EXPECT_EQ(Pow(0, 2), 0);
    EXPECT_EQ(Pow(-1, 0), 1);
    EXPECT_TRUE(std::isnan(Pow(-2, 0.5f)));
    EXPECT_TRUE(std::isnan(Sin(INFINITY)));
}

/// The bits of a few values, as this build computes them. They must come out the same on every build and CPU that
/// plays a match: a change here changes every fight.
TEST(PortableMathTest, GivesTheSameBitsEverywhere) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(Sin(1)), std::bit_cast<std::uint32_t>(0.84147096f));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(Cos(2)), std::bit_cast<std::uint32_t>(-0.41614684f));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(Atan2(1, 2)), std::bit_cast<std::uint32_t>(0.4636476f));
}

TEST(PortableMathTest, PutsTheFloatEnvironmentRight) {
    // True means that the modes were right already, false that they had to be changed.
    EXPECT_TRUE(EnsureFloatEnvironment());
    std::fesetround(FE_UPWARD);
    EXPECT_FALSE(EnsureFloatEnvironment());
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);

    TurnOnFlushToZero();
    // Volatile keeps the division at run time, under the modes of the moment. Half of the smallest
    // normal float is subnormal, so it shows whether they are flushed.
    volatile float smallest = std::numeric_limits<float>::min();
    const bool flushed = smallest / 2 == 0;
    EXPECT_FALSE(EnsureFloatEnvironment());
    EXPECT_TRUE(flushed);
    EXPECT_GT(smallest / 2, 0) << "subnormals are kept again";
    EXPECT_TRUE(EnsureFloatEnvironment());
}

} // namespace
} // namespace vg
