/*
 * Pins down how many random numbers the shot and damage rules draw, in which order, and what they
 * make of them. A rule that drew one number more or less would shift whatever is drawn after it
 * from the same generator. The first tests fix the generator itself, with known states and a twin
 * stepped beside it. The others run a rule on a counting wrapper and work out the expected result
 * from the same seed's numbers, taken from a separate generator.
 */
#include "base/math/PortableTurns.h"
#include "combat/common/Pvp_SeededRng.h"
#include "combat/components/Damage.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "combat/damage/CriticalRoll.h"
#include "combat/shots/Aim.h"
#include "combat/shots/ShotgunFan.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <vector>

namespace vg {
namespace {

/// The match's generator, counting what the rule under test draws from it.
class CountedDraws final : public RandomSource {
public:
    explicit CountedDraws(int seed) : _rng(seed) {}

    float Value() override { return Count(_rng.Value()); }
    // Overriding one Range hides the base class's other overloads, which the using declaration
    // brings back.
    int Range(int min, int max) override { return Count(_rng.Range(min, max)); }
    bool Chance(float probability) override { return Count(_rng.Chance(probability)); }
    using RandomSource::Range;

    int draws = 0;

private:
    // The draw has already happened when its result arrives here, so the count goes up once per
    // call whatever the value is.
    template <class T> T Count(T value) {
        ++draws;
        return value;
    }
    Pvp_SeededRng _rng;
};

/// The draws that a generator of that seed gives, one after the other.
std::vector<float> DrawsOf(int seed, int count) {
    // A generator of its own, so reading the expected numbers ahead does not advance the one under
    // test.
    Pvp_SeededRng rng(seed);
    std::vector<float> draws;
    for (int i = 0; i < count; ++i) draws.push_back(rng.NextFloat01());
    return draws;
}

constexpr int Seed = 20240611;

TEST(SeededDraws, TheGeneratorIsTheThirteenSeventeenFiveXorshiftOfTheSeedsBits) {
    // The first two states of each seed; a zero seed starts where its stand-in does, a negative one from its bits.
    const struct {
        int seed;
        std::uint32_t first, second;
    } cases[] = {{1, 270369u, 67634689u},
                 {0, 723471715u, 2497366906u},
                 {static_cast<int>(0x92D68CA2u), 723471715u, 2497366906u},
                 {-1, 253983u, 4228382207u}};
    for (const auto& [seed, first, second] : cases) {
        SCOPED_TRACE(seed);
        Pvp_SeededRng rng(seed);
        EXPECT_EQ(rng.NextUInt(), first);
        EXPECT_EQ(rng.NextUInt(), second);
    }
    // A range is its start plus the state's remainder, taken unsigned.
    Pvp_SeededRng rng(-1);
    rng.NextUInt();
    // The remainder is 3, so the result is -2 + 3 = 1. The same bits read as a signed number leave
    // -1, which would give -3, below the start of the range.
    EXPECT_EQ(rng.NextRange(-2, 2), -2 + static_cast<int>(4228382207u % 4));
}

TEST(SeededDraws, TheGeneratorServesEveryCallWithOneStepOfItsState) {
    Pvp_SeededRng rng(Seed);
    Pvp_SeededRng twin(Seed);
    RandomSource& source = rng;
    EXPECT_EQ(source.Value(), twin.NextFloat01());
    EXPECT_FALSE(source.Chance(0)) << "a chance of 0 still draws";
    // Steps the twin past the draw that Chance made, or the states would no longer match.
    twin.NextUInt();
    EXPECT_EQ(rng.State(), twin.State());
    // A generator seeded with the twin's state gives the twin's next number without moving the
    // twin, which is stepped by hand below.
    const float u = Pvp_SeededRng(static_cast<int>(twin.State())).NextFloat01();
    EXPECT_EQ(source.Range(2.f, 5.f), 2 + (5 - 2) * u);
    twin.NextUInt();
    EXPECT_EQ(source.Range(10, 17), twin.NextRange(10, 17));
    EXPECT_EQ(rng.State(), twin.State());
}

TEST(SeededDraws, AShotDrawsForAccuracyAlwaysAndForItsTurnOnlyWhenItStrays) {
    const auto draws = DrawsOf(Seed, 2);
    struct Case {
        float accuracy;
        int expectedDraws;
    };
    // An accuracy equal to the first draw still counts as a hit, so the shot strays only when the
    // draw is above its accuracy. Only then is a second number taken.
    for (const Case& test : {Case{1, 1}, Case{2, 1}, Case{draws[0], 1}, Case{0, 2}}) {
        CountedDraws random(Seed);
        const Vec2 aim = AccuracyDeviationResolver::Resolve({3, 0}, test.accuracy, 15, random);
        EXPECT_EQ(random.draws, test.expectedDraws) << "accuracy " << test.accuracy;
        if (test.expectedDraws == 2) {
            // The second draw is spread over -15 to 15 degrees: 0 turns fully one way, and 0.5
            // leaves the aim as it was.
            const Vec2 expected = PortableMath::Rotated(Vec2{3, 0}, draws[1] * (2 * 15.f) - 15);
            EXPECT_FLOAT_EQ(aim.x, expected.x);
            EXPECT_FLOAT_EQ(aim.y, expected.y);
        } else {
            EXPECT_EQ(aim, (Vec2{3, 0}));
        }
    }
    CountedDraws random(Seed);
    EXPECT_EQ(AccuracyDeviationResolver::Resolve({0, 0}, 0, 15, random), (Vec2{0, 0}));
    EXPECT_EQ(random.draws, 0) << "no aim, no draw";
}

TEST(SeededDraws, ADiagonalRollDrawsOnlyForARuneThatCanGiveOne) {
    const float first = DrawsOf(Seed, 1)[0];
    struct Case {
        float chance;
        float angle;
        int expectedDraws;
        bool rolled;
    };
    // A chance or an angle of 0 ends the roll before it draws. Otherwise there is one draw, and a
    // chance just under it loses while an equal one wins.
    for (const Case& test : {Case{0, 30, 0, false}, Case{0.5f, 0, 0, false}, Case{first, 30, 1, true},
                             Case{first * 0.999f, 30, 1, false}}) {
        CountedDraws random(Seed);
        PrimalRuneComponent rune;
        rune.extraDiagonalShotChance = test.chance;
        rune.diagonalShotAngle = test.angle;
        rune.diagonalShotDamageBonus = 0.2f;
        const DiagonalShots shots = RuneDiagonalRoller::TryRoll(rune, random);
        EXPECT_EQ(random.draws, test.expectedDraws);
        EXPECT_EQ(shots.angle > 0, test.rolled) << "the draw wins when it is not above the chance";
    }
}

TEST(SeededDraws, ACriticalRollDrawsNothingWithoutBothStatsOnceOrTwiceWithSavagery) {
    const auto draws = DrawsOf(Seed, 2);
    struct Case {
        bool hasStats;
        float chance;
        float savagery;
        int expectedDraws;
        bool isCritical;
    };
    // Here a draw equal to the chance is no critical hit, unlike in the diagonal roll, where it
    // wins. The savagery draw comes second, and only after a critical hit whose savagery chance is
    // above 0.
    for (const Case& test : {Case{false, 1, 1, 0, false}, Case{true, draws[0], 1, 1, false}, Case{true, 1, 0, 1, true},
                             Case{true, 1, 1, 2, true}}) {
        World world;
        const Entity owner = world.Create();
        if (test.hasStats) {
            world.Set(owner, CriticalHitChanceStatComponent{{.effective = test.chance}});
            world.Set(owner, CriticalHitDamageStatComponent{{.effective = 2}});
        }
        world.Set(owner, SavageryComponent{.chance = test.savagery, .multiplier = 1.5f});
        CountedDraws random(Seed);
        const DamageContext hit = CriticalRoll::RollHitContext(world, random, 10, owner);
        EXPECT_EQ(random.draws, test.expectedDraws);
        EXPECT_EQ(hit.isCritical, test.isCritical);
        if (test.expectedDraws == 2) EXPECT_EQ(hit.finalDamage, 30) << "savage: 10 × 2 × 1.5";
    }
    World world;
    CountedDraws random(Seed);
    (void)CriticalRoll::RollHitContext(world, random, 10, Entity{});
    EXPECT_EQ(random.draws, 0) << "a hit of no one";
}

TEST(SeededDraws, EveryPelletDrawsItsTurnThenItsSpeed) {
    ShotTuning tuning;
    tuning.shotgunAngleVariationDivisor = 2;
    tuning.shotgunSpeedVariationRange = 0.2f;
    const ShotgunFan fan{.bulletCount = 4, .spreadAngle = 30, .velocity = {10, 0}};
    const auto draws = DrawsOf(Seed, 8);
    CountedDraws random(Seed);
    for (int pellet = 0; pellet < 4; ++pellet) {
        const Vec2 velocity = fan.RollPellet(pellet, tuning, random);
        // Four pellets leave three gaps, so they stand 10 degrees apart from -15 to 15. The
        // divisor of 2 lets each stray by up to half a gap, 5 degrees either way.
        const float step = 30.f / 3;
        const float jitter = step / 2;
        const float angle =
            (step * static_cast<float>(pellet) - 30 * 0.5f) + ((2 * jitter) * draws[2 * pellet] - jitter);
        // The speed factor runs from 0.8 to 1.2. It takes the odd-numbered draw, so swapping the
        // two rolls inside RollPellet would fail here.
        const float speed = (1 - 0.2f) + draws[2 * pellet + 1] * ((0.2f + 1) - (1 - 0.2f));
        const Vec2 expected = PortableMath::Rotated(Vec2{10, 0}, angle) * speed;
        EXPECT_FLOAT_EQ(velocity.x, expected.x);
        EXPECT_FLOAT_EQ(velocity.y, expected.y);
    }
    EXPECT_EQ(random.draws, 8);

    // A lone pellet has no gap to divide the spread by, and the divisor is 0 as well. Both draws
    // must still be made, so that later draws do not depend on the tuning or the pellet count.
    tuning.shotgunAngleVariationDivisor = 0;
    CountedDraws lone(Seed);
    const Vec2 straight = ShotgunFan{.bulletCount = 1, .velocity = {10, 0}}.RollPellet(0, tuning, lone);
    EXPECT_EQ(lone.draws, 2) << "one pellet still draws both";
    EXPECT_EQ(straight.y, 0);
    EXPECT_FALSE(
        std::isnan(ShotgunFan{.bulletCount = 3, .spreadAngle = 20, .velocity = {10, 0}}.RollPellet(1, tuning, lone).x))
        << "a divisor of 0 gives no turn, not a NaN";
}

} // namespace
} // namespace vg
