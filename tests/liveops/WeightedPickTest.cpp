#include "liveops/events/EventWeightedPick.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace vg {
namespace {

struct Row {
    int weight;
    char name;
};

/// The names of the rows that picks from one seed choose, '-' for none, and the draws that they left.
std::pair<std::string, std::int32_t> Picks(const std::vector<Row>& rows, int count) {
    SeededRandomService random(11);
    std::string names;
    for (int i = 0; i < count; ++i) {
        const Row* row = PickWeighted(rows, [](const Row& row) { return row.name != 'x'; }, random);
        names += row ? row->name : '-';
    }
    return {names, random.Draw()};
}

TEST(WeightedPick, DrawsOnceForAPickAndNeverForRowsThatCantBeChosen) {
    constexpr int Most = std::numeric_limits<int>::max();
    // Weights that a saved season's board was drawn with pick as they always did: one draw a pick, walked in order.
    const auto [ordinary, afterOrdinary] = Picks({{1, 'a'}, {0, 'z'}, {5, 'x'}, {3, 'b'}}, 12);
    SeededRandomService replay(11);
    std::string expected;
    for (int i = 0; i < 12; ++i) expected += replay.Next(4) < 1 ? 'a' : 'b';
    EXPECT_EQ(ordinary, expected);
    EXPECT_EQ(afterOrdinary, replay.Draw());

    const std::int32_t untouched = SeededRandomService(11).Draw();
    const struct {
        const char* name;
        std::vector<Row> rows;
        std::string picks;
        bool draws;
    } cases[] = {
        {"weights whose sum passes an int", {{Most, 'a'}, {Most, 'b'}}, "---", false},
        {"a negative weight is no weight", {{-5, 'a'}, {3, 'b'}}, "bbb", true},
        {"only weights of nothing", {{0, 'a'}, {Most, 'x'}}, "---", false},
        {"the largest weight alone", {{Most, 'a'}}, "aaa", true},
    };
    for (const auto& test : cases) {
        const auto [picks, next] = Picks(test.rows, 3);
        EXPECT_EQ(picks, test.picks) << test.name;
        EXPECT_EQ(next == untouched, !test.draws) << test.name;
    }
}

} // namespace
} // namespace vg
