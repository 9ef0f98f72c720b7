/*
 * Checks the geometry that finds what an attack meets: segments, circles and rounded capsules
 * against lists of round bodies, then the choice of opponents among fighters. Bodies are placed by
 * hand so that ties, touching edges and near misses fall on known numbers. Where a test hands over
 * a span for the results, its size limits the count returned.
 */
#include "combat/targets/HitTests.h"

#include "combat/targets/OpponentQuery.h"

#include <gtest/gtest.h>

#include <array>

namespace vg {
namespace {

Entity E(std::uint32_t index) { return Entity{index, 1}; }

TEST(HitTests, ASegmentMeetsCirclesNearestFirstAtTheirEdgeAndKeepsTheNearestWhenFull) {
    // E(2) and E(4), half a unit to either side of the line, are both entered at 2 - sqrt(1 -
    // 0.25), about 1.13, and E(1) at 6 - 1 = 5. E(3) lies 3 away from the line and E(5) begins at
    // 19.
    const std::array circles{CircleBody{E(1), {6, 0}, 1}, CircleBody{E(2), {2, 0.5f}, 1}, CircleBody{E(3), {4, 3}, 1},
                             CircleBody{E(4), {2, -0.5f}, 1}, CircleBody{E(5), {20, 0}, 1}};
    std::array<CastHit, 3> hits{};
    ASSERT_EQ(HitTests::CastSegment({0, 0}, {10, 0}, circles, hits), 3);
    EXPECT_EQ(hits[0].entity, E(2)) << "two at one distance come in the circles' order";
    EXPECT_EQ(hits[1].entity, E(4));
    EXPECT_EQ(hits[2].entity, E(1));
    EXPECT_FLOAT_EQ(hits[2].distance, 5);
    EXPECT_FLOAT_EQ(hits[2].point.x, 5);

    // With room for one, E(1) comes first in the list, yet the nearer E(2) must take its place.
    std::array<CastHit, 1> nearest{};
    EXPECT_EQ(HitTests::CastSegment({0, 0}, {10, 0}, circles, nearest), 1);
    EXPECT_EQ(nearest[0].entity, E(2));
}

TEST(HitTests, ASegmentMissesWhatLiesBehindBesideOrBeyondItAndMeetsWhatHoldsItsStartAtOnce) {
    // E(3) begins at x = 11, one past the end. E(4) spans -0.5 to 1.5 and so holds the start.
    const std::array circles{CircleBody{E(1), {-3, 0}, 1}, CircleBody{E(2), {5, 2.5f}, 1}, CircleBody{E(3), {12, 0}, 1},
                             CircleBody{E(4), {0.5f, 0}, 1}};
    std::array<CastHit, 10> hits{};
    ASSERT_EQ(HitTests::CastSegment({0, 0}, {10, 0}, circles, hits), 1);
    EXPECT_EQ(hits[0].entity, E(4));
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[0].point, (Vec2{0, 0}));
    EXPECT_EQ(HitTests::CastSegment({3, 3}, {3, 3}, circles, hits), 0) << "a segment of no length";
}

TEST(HitTests, OverlapsCountTouchingAndFillNoMoreThanAsked) {
    // The reach is the sum of the radii: 2 + 1 = 3 and 2 + 0.5 = 2.5 touch exactly and count, 3.01
    // against 3 does not.
    const std::array circles{CircleBody{E(1), {3, 0}, 1}, CircleBody{E(2), {0, 2.5f}, 0.5f},
                             CircleBody{E(3), {0, -3.01f}, 1}};
    std::array<Entity, 32> found{};
    EXPECT_EQ(HitTests::OverlapCircle({0, 0}, 2, circles, found), 2);
    EXPECT_EQ(found[0], E(1));
    EXPECT_EQ(found[1], E(2));
    EXPECT_EQ(HitTests::OverlapCircle({0, 0}, 2, circles, std::span(found).first(1)), 1);

    // A blade two wide and six long, standing along y from (0, 0): its ends are rounded.
    const Capsule blade = Capsule::Sized({0, 0}, {2, 6}, {0, 1});
    // The inner line runs from y = -2 to 2 with a radius of 1. This body is 1.9 from it against a
    // reach of 2; the one past the corner is about 2.12 from (0, 2) against 1.5.
    EXPECT_TRUE(HitTests::Overlaps(blade, {E(1), {1.9f, 1.9f}, 1}));
    EXPECT_FALSE(HitTests::Overlaps(blade, {E(1), {2.1f, 0}, 1}));
    EXPECT_TRUE(HitTests::Overlaps(blade, {E(1), {0, 3.9f}, 1}));
    EXPECT_FALSE(HitTests::Overlaps(blade, {E(1), {1.5f, 3.5f}, 0.5f})) << "past the rounded corner";
    const Capsule turned = Capsule::Sized({0, 0}, {2, 6}, {1, 0});
    EXPECT_TRUE(HitTests::Overlaps(turned, {E(1), {3.9f, 0}, 1}));
    EXPECT_EQ(Capsule::Sized({0, 0}, {2, 1}, {0, 1}).halfLength, 0) << "never shorter than wide";
}

TEST(OpponentQuery, FindsTheNearestOtherSideFighterByDistanceThenHeroIndexWithItsFlags) {
    // E(4) stands 0.005 from the origin, squared 0.000025, which is under the 0.0001 that some of
    // the queries set as their minimum.
    const std::array fighters{
        FighterBody{E(1), {3, 0}, 0.5f, 1, 2},       FighterBody{E(2), {0, 3}, 0.5f, 1, 1},
        FighterBody{E(3), {1, 0}, 0.5f, 0, 0},       FighterBody{E(4), {0.005f, 0}, 0.5f, 1, 0},
        FighterBody{E(5), {0, 1}, 0.5f, 1, 0, true},
    };
    const OpponentQuery query(fighters);
    EXPECT_EQ(query.Nearest({.from = {0, 0}, .team = 0, .minSqrDistance = 0.0001f})->entity, E(2))
        << "the lower hero index of two equally near; the one standing on the point and the reviving one left out";
    EXPECT_EQ(query.Nearest({.from = {0, 0}, .team = 0})->entity, E(4));
    EXPECT_EQ(query.Nearest({.from = {0, 0}, .team = 0, .includeReviving = true, .minSqrDistance = 0.0001f})->entity,
              E(5));
    const std::array excluded{E(2), E(4)};
    EXPECT_EQ(query.Nearest({.from = {0, 0}, .team = 0, .excluded = excluded})->entity, E(1));
    EXPECT_EQ(query.Nearest({.from = {0, 0}, .team = 1})->entity, E(3)) << "the other side's view";

    std::array<FighterBody, 32> found{};
    // The fighters' own radii count: 2.6 + 0.5 reaches 3.1, so the two at distance 3 are in.
    ASSERT_EQ(query.Touching({.from = {0, 0}, .team = 0}, 2.6f, found), 3);
    EXPECT_EQ(found[0].entity, E(4));
    EXPECT_EQ(found[1].entity, E(2)) << "the same distance as E(1), with the lower hero index";
    EXPECT_EQ(found[2].entity, E(1));
    // Unlike the segment cast, a full span does not keep the nearest: E(4) comes later in the list
    // and is lost.
    ASSERT_EQ(query.Touching({.from = {0, 0}, .team = 0}, 2.6f, std::span(found).first(2)), 2);
    EXPECT_EQ(found[0].entity, E(2)) << "the first two in the list's order, then sorted";
    EXPECT_EQ(found[1].entity, E(1));
}

} // namespace
} // namespace vg
