#include "engine/physics/CrowdSpacing.h"

#include "base/math/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace vg {
namespace {

constexpr float Step = 0.02f;

/// A packed crowd, some of its members held.
std::vector<CrowdSpacing::Member> PackedCrowd(int count, std::uint64_t seed) {
    Random dice(seed);
    std::vector<CrowdSpacing::Member> crowd;
    for (int index = 0; index < count; ++index)
        crowd.push_back({.center = dice.InsideUnitCircle() * 6.f,
                         .velocity = -dice.InsideUnitCircle() * 2.f,
                         .radius = dice.Range(0.35f, 0.95f),
                         .inverseMass = dice.Chance(0.4f) ? 0 : dice.Range(0.25f, 2.f),
                         .layer = 1,
                         .touches = 1});
    return crowd;
}

std::vector<Vec2> PushedSpeeds(CrowdSpacing& spacing, std::vector<CrowdSpacing::Member> crowd) {
    spacing.Push(crowd, Step);
    std::vector<Vec2> speeds;
    for (const CrowdSpacing::Member& member : crowd) speeds.push_back(member.velocity);
    return speeds;
}

// The spacing keeps its lists from crowd to crowd: whatever it spaced before, the pushes are those of a fresh one, to
// the bit.
TEST(CrowdSpacingTest, PushesTheSameWhateverCrowdItSpacedBefore) {
    const std::vector<CrowdSpacing::Member> crowd = PackedCrowd(300, 1);
    CrowdSpacing fresh;
    const std::vector<Vec2> expected = PushedSpeeds(fresh, crowd);

    std::vector<CrowdSpacing::Member> reversed(crowd.rbegin(), crowd.rend());
    std::vector<CrowdSpacing::Member> walkedOn = crowd;
    for (CrowdSpacing::Member& member : walkedOn) member.center += member.velocity * Step;
    const struct {
        const char* name;
        std::vector<CrowdSpacing::Member> before;
    } cases[] = {
        {"the same crowd", crowd},
        {"the crowd a step later", walkedOn},
        {"its members the other way round", reversed},
        {"another crowd of as many", PackedCrowd(300, 2)},
        {"a larger crowd", PackedCrowd(500, 3)},
    };
    for (const auto& [name, before] : cases) {
        CrowdSpacing spacing;
        (void)PushedSpeeds(spacing, before);
        EXPECT_EQ(PushedSpeeds(spacing, crowd), expected) << "after " << name;
    }
}

// A member far from the rest, which no other touches, makes the crowd's cells too many to sort one by one: sorted
// otherwise, the rest come out in the same order, and so with the same pushes.
TEST(CrowdSpacingTest, AStrayFarAwayChangesNothingForTheRest) {
    const std::vector<CrowdSpacing::Member> crowd = PackedCrowd(300, 5);
    CrowdSpacing spacing;
    const std::vector<Vec2> expected = PushedSpeeds(spacing, crowd);
    for (const Vec2& far : {Vec2{1e4f, 1e4f}, Vec2{-1e4f, 0}, Vec2{0, -1e9f}}) {
        std::vector<CrowdSpacing::Member> strayed = crowd;
        strayed.push_back(
            {.center = far, .velocity = {1, 0}, .radius = 0.5f, .inverseMass = 1, .layer = 1, .touches = 1});
        std::vector<Vec2> speeds = PushedSpeeds(spacing, strayed);
        EXPECT_EQ(speeds.back(), Vec2(1, 0));
        speeds.pop_back();
        EXPECT_EQ(speeds, expected) << "with one at " << far.x << ", " << far.y;
    }
}

} // namespace
} // namespace vg
