/*
 * Checks the damage value a hit carries: its scaling by a multiplier, the flags that survive
 * scaling, and what its constructors set. The tests build a context directly and read its fields
 * back, so they need no world or fixture. Original and final damage are scaled separately, and are
 * therefore compared separately.
 */
#include "combat/components/DamageContext.h"

#include <gtest/gtest.h>

#include <climits>

namespace vg {
namespace {

TEST(DamageContextTest, AMultiplierRoundsBothDamagesUpAndStopsAtTheLimits) {
    struct Case {
        int original, final;
        float multiplier;
        int scaledOriginal, scaledFinal;
    };
    // Rounding is upwards, so 3 x 1.5 = 4.5 gives 5 and 1 x 0.01 still deals 1, while a multiplier
    // of 0 gives 0. The product has to be a float before it is rounded: 10 x 1.1f kept in double
    // is slightly above 11 and would become 12. The last row overflows an int and must stop at
    // INT_MAX.
    for (const Case& c : {
             Case{3, 3, 1.5f, 5, 5},
             Case{1, 1, 0.01f, 1, 1},
             Case{7, 9, 0, 0, 0},
             Case{16'777'216, 16'777'216, 1, 16'777'216, 16'777'216},
             Case{10, 21, 1.1f, 11, 24},
             Case{INT_MAX / 2, INT_MAX / 2, 10, INT_MAX, INT_MAX},
         }) {
        const DamageContext scaled =
            DamageContext(c.original, c.final, false, false, false).WithMultiplier(c.multiplier);
        EXPECT_EQ(scaled.originalDamage, c.scaledOriginal) << c.original << " x " << c.multiplier;
        EXPECT_EQ(scaled.finalDamage, c.scaledFinal) << c.final << " x " << c.multiplier;
    }
}

TEST(DamageContextTest, AScaledHitKeepsItsFlagsButIsNoLongerALinkSpread) {
    DamageContext hit = DamageContext::Default(4);
    hit.isCritical = hit.isSavage = hit.isAoe = hit.isFrozen = hit.isLinkSpread = true;
    const DamageContext scaled = hit.WithMultiplier(2);
    EXPECT_TRUE(scaled.isCritical && scaled.isSavage && scaled.isAoe && scaled.isFrozen);
    EXPECT_FALSE(scaled.isLinkSpread || scaled.isBurning || scaled.isDodged || scaled.isExecute);

    EXPECT_FALSE(DamageContext::Default(0).IsDoTDamage());
    // One flag is set at a time on a fresh context, so a flag left out of IsDoTDamage cannot hide
    // behind another.
    for (bool DamageContext::* flag : {&DamageContext::isBurning, &DamageContext::isPoisoned, &DamageContext::isFrozen,
                                       &DamageContext::isShocked, &DamageContext::isPurge}) {
        DamageContext tick = DamageContext::Default(1);
        tick.*flag = true;
        EXPECT_TRUE(tick.IsDoTDamage());
    }
}

TEST(DamageContextTest, EachConstructorSetsOnlyTheFlagsItNames) {
    const DamageContext split(4, 9, true, false, true);
    EXPECT_EQ(split.originalDamage, 4);
    EXPECT_EQ(split.finalDamage, 9);
    EXPECT_TRUE(split.isCritical && split.isBaseballBat);
    EXPECT_FALSE(split.isDodged || split.isBurning || split.isAoe || split.isSavage || split.IsDoTDamage());

    // This form takes a single amount, which fills both the original and the final damage.
    const DamageContext tick(6, false, false, true, true, true, false);
    EXPECT_EQ(tick.originalDamage, 6);
    EXPECT_EQ(tick.finalDamage, 6);
    EXPECT_TRUE(tick.isPoisoned && tick.isPurge && tick.isDodged);
    EXPECT_FALSE(tick.isCritical || tick.isBurning || tick.isBaseballBat || tick.isFrozen || tick.isShocked);
}

} // namespace
} // namespace vg
