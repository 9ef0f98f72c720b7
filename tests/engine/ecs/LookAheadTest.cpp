/*
 * Checks walks that run fetch stages a set number of steps ahead of each visit, over a bare index
 * range and over a container. Logging the calls pins their order as well as the stop at the end.
 */
#include "engine/ecs/LookAhead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vg {
namespace {

std::vector<std::string> Walk(std::size_t begin, std::size_t end) {
    std::vector<std::string> log;
    const auto far = Ahead<3>([&](std::size_t next) { log.push_back("far " + std::to_string(next)); });
    const auto near = Ahead<1>([&](std::size_t next) { log.push_back("near " + std::to_string(next)); });
    for (std::size_t index : LookAheadIndices(begin, end, far, near)) log.push_back("visit " + std::to_string(index));
    return log;
}

TEST(LookAhead, EachStageFetchesItsLeadAheadOfTheTurnAndNeverPastTheEnd) {
    // Index 10 is preceded by fetches of 13 and 11. From index 12 on, 12 + 3 is the end itself, so
    // the far stage falls silent.
    EXPECT_EQ(Walk(10, 15), (std::vector<std::string>{"far 13", "near 11", "visit 10", "far 14", "near 12", "visit 11",
                                                      "near 13", "visit 12", "near 14", "visit 13", "visit 14"}));
    EXPECT_EQ(Walk(0, 2), (std::vector<std::string>{"near 1", "visit 0", "visit 1"}));
    EXPECT_TRUE(Walk(4, 4).empty());
}

TEST(LookAhead, HandsOutTheItemsThemselves) {
    std::vector<int> items{1, 2, 3};
    std::vector<int> fetched;
    for (int& item : LookAhead(items, Ahead<2>([&](const int& next) { fetched.push_back(next); }))) item *= 10;
    EXPECT_EQ(items, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(fetched, (std::vector<int>{3}));
}

} // namespace
} // namespace vg
