/*
 * Pins the edge cases of the number, transform, curve, colour, random and small-vector helpers,
 * each test on its own values with no shared fixture.
 */
#include "base/containers/SmallVector.h"
#include "base/math/Affine.h"
#include "base/math/Color.h"
#include "base/math/Curve.h"
#include "base/math/Random.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace vg {
namespace {

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    // A half goes to its even neighbour, so 1.5 and 2.5 both give 2. Values past an int's range
    // stop at its ends, and NaN gives 0.
    for (const auto [value, rounded] :
         {std::pair{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-1.5f, -2}, {3e9f, INT_MAX}, {-3e9f, INT_MIN}, {NAN, 0}})
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(SaturatingMultiply(INT_MAX, -2), INT_MIN);
    EXPECT_EQ(SaturatingCast(std::int64_t{1} << 40), INT_MAX);
    EXPECT_EQ(Normalized({1e-5f, 0}), Vec2{});
}

TEST(Math, AnAffineInverseUndoesItUnlessItIsFlat) {
    const Affine pose = Affine::FromPose({3, 4}, 30, {2, -1});
    EXPECT_LT(Distance(pose.Inverse()->Point(pose.Point({5, 6})), {5, 6}), 1e-4f);
    // A scale of 0 flattens one axis, which nothing can undo, so the inverse is empty.
    EXPECT_FALSE(Affine::FromPose({}, 0, {0, 1}).Inverse());
}

TEST(Math, CurvesAndColours) {
    // A quarter of the way from 1 to 3, so 10 + 10 / 4 = 12.5.
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(2), 1);
    EXPECT_EQ(Color::Parse("#1d153380")->ToHex(), "#1d153380");
    EXPECT_EQ(Color::Parse("#fff"), Colors::White);
    EXPECT_FALSE(Color::Parse("#12345g"));
}

TEST(Random, IntegerRangesExcludeTheirUpperEnd) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(SmallVector, KeepsItsItemsWhenItOutgrowsItsInlineRoom) {
    SmallVector<std::string, 2> items{std::string(30, 'a'), "b"};
    // The argument lies in the room that this growth replaces, so it must be copied before the old
    // items go.
    items.emplace_back(items[0]);
    auto moved = std::move(items);
    moved.erase(moved.begin());
    items = moved;
    EXPECT_THAT(items, testing::ElementsAre("b", std::string(30, 'a')));
}

TEST(SmallVector, ReusesTheRoomThatAnotherOneGaveBack) {
    const void* room = nullptr;
    {
        SmallVector<int, 2> first{1, 2, 3, 4};
        room = first.data();
    }
    // Three items don't fit the inline room of two either, so this one needs a room from the heap
    // too.
    SmallVector<int, 2> second{6, 7, 8};
    second.emplace_back(9);
    EXPECT_EQ(second.data(), room);
    EXPECT_THAT(second, testing::ElementsAre(6, 7, 8, 9));
}

} // namespace
} // namespace vg
