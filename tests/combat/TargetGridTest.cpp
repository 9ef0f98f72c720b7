/*
 * Compares the target grid with a plain scan over the same targets, for the nearest one and for
 * those within a radius. The second test narrows a filled grid with Select and demands the same
 * answers, in the same order, as filtering the whole grid during the search. Fixed seeds make the
 * layouts repeatable, and a grid is refilled from one layout to the next, so leftovers of the
 * previous one would show.
 */
#include "combat/targets/TargetGrid.h"

#include "base/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vg {
namespace {

TEST(TargetGridTest, AgreesWithLookingAtEveryTarget) {
    Random random(3);
    TargetGrid grid;
    // The layouts run from crowded to empty: 400 targets within 15 units must share places or lie
    // at equal distances, 60 are scattered widely, 30 stand on one point, and the last two have
    // one target and none.
    for (const auto& [count, spread] : {std::pair{400, 15.f}, {60, 900.f}, {30, 0.f}, {1, 5.f}, {0, 1.f}}) {
        // On whole numbers, so that there are ties.
        const auto somewhere = [&](float reach) {
            return Vec2{std::round(random.Range(-reach, reach)), std::round(random.Range(-reach, reach))};
        };
        std::vector<Target> targets;
        for (int index = 1; index <= count; ++index)
            targets.push_back({{static_cast<std::uint32_t>(index)}, somewhere(spread)});
        grid.Rebuild(targets);

        for (int query = 0; query < 200; ++query) {
            // Points reach past the targets' own area, to 33 units for a spread of 15, so searches
            // also start outside what the grid covers. The added 3 keeps them moving when the
            // spread is 0.
            const Vec2 point = somewhere(spread * 2 + 3);
            const float limit = query % 2 == 0 ? TargetGrid::NoLimit : 5;
            const auto accept = [](Entity entity) { return entity.index % 3 != 0; };
            const auto distance = [&](const Target& target) { return SqrDistance(point, target.position); };

            const Target* expected = nullptr;
            // The limit itself is within reach, and the strict comparison keeps the earliest of
            // equally near targets. The grid must settle ties the same way, by the order of the
            // list it was built from.
            for (const Target& target : targets)
                if (accept(target.entity) && distance(target) <= limit * limit &&
                    (!expected || distance(target) < distance(*expected)))
                    expected = &target;
            const Target* found = grid.Nearest(point, limit, accept);
            // Indices start at 1, so 0 can stand for finding nothing.
            ASSERT_EQ(found ? found->entity.index : 0, expected ? expected->entity.index : 0);

            int within = 0;
            grid.ForEachWithin(point, 5, [&](const Target&) { ++within; });
            // 25 is the squared radius of 5, and a target exactly on the edge counts.
            ASSERT_EQ(within,
                      std::ranges::count_if(targets, [&](const Target& target) { return distance(target) <= 25; }));
        }
    }
}

TEST(TargetGridTest, ASelectionIsSearchedInTheWholeGridsOrder) {
    Random random(5);
    TargetGrid whole, selection;
    for (const auto& [count, spread] : {std::pair{400, 15.f}, {60, 900.f}, {30, 0.f}, {0, 1.f}}) {
        const auto somewhere = [&](float reach) {
            return Vec2{std::round(random.Range(-reach, reach)), std::round(random.Range(-reach, reach))};
        };
        std::vector<Target> targets;
        for (int index = 1; index <= count; ++index)
            targets.push_back({{static_cast<std::uint32_t>(index)}, somewhere(spread)});
        whole.Rebuild(targets);
        const auto isKept = [](Entity entity) { return entity.index % 3 != 0; };
        selection.Select(whole, [&](const Target& target) { return isKept(target.entity); });

        for (int query = 0; query < 200; ++query) {
            const Vec2 point = somewhere(spread * 2 + 3);
            std::vector<std::uint32_t> expected, found;
            whole.ForEachWithin(point, 6, [&](const Target& target) {
                if (isKept(target.entity)) expected.push_back(target.entity.index);
            });
            selection.ForEachWithin(point, 6, [&](const Target& target) { found.push_back(target.entity.index); });
            // The lists are compared unsorted, so the order of visits matters as well as the set.
            // Code that acts on targets as they come gets the same result from a selection as from
            // the filtered whole.
            ASSERT_EQ(found, expected);

            const Target* nearest = whole.Nearest(point, TargetGrid::NoLimit, isKept);
            // The selection has already dropped the rejected targets, so it accepts whatever it
            // finds, while the whole grid needs the filter. Ties must still go to the same target.
            const Target* nearestKept = selection.Nearest(point, TargetGrid::NoLimit, [](Entity) { return true; });
            ASSERT_EQ(nearestKept ? nearestKept->entity.index : 0, nearest ? nearest->entity.index : 0);
        }
    }
}

} // namespace
} // namespace vg
