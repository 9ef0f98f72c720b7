#include "data/common/ClaimedSet.h"

#include "base/records/Records.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <vector>

namespace vg {
namespace {

using testing::ElementsAre;

struct Claims {
    ClaimedSet<std::string> ids;
    ClaimedSet<int> days;
};
BOOST_DESCRIBE_STRUCT(Claims, (), (ids, days))
VG_DESCRIBE_RANGES(Claims, {"ids", 0, 100'000}, {"days", 0, 3})

std::vector<std::string> Items(const ClaimedSet<std::string>& set) { return {set.begin(), set.end()}; }

TEST(ClaimedSets, KeepTheOrderOfTheirClaimsAndForgetWhatIsCut) {
    ClaimedSet<std::string> set;
    for (const std::string_view id : {"b", "a", "b", "c"}) set.insert(id);
    EXPECT_THAT(Items(set), ElementsAre("b", "a", "c"));
    EXPECT_TRUE(set.contains(std::string_view("a")));
    EXPECT_FALSE(set.insert("c"));

    // What is forgotten can be claimed again, and what stays can't.
    set.KeepNewest(2);
    EXPECT_THAT(Items(set), ElementsAre("a", "c"));
    EXPECT_FALSE(set.contains("b"));
    EXPECT_FALSE(set.insert("a"));
    EXPECT_TRUE(set.insert("b"));
    EXPECT_THAT(Items(set), ElementsAre("a", "c", "b"));
    set.clear();
    EXPECT_TRUE(set.insert("a"));
}

// A save changed by hand: a list longer than its range is cut as other lists are, keeping the first, and the claims
// that stay still refuse a second claim while those cut off are gone from the set as well as from the list.
TEST(ClaimedSets, AListOverItsRangeIsCutWhenReadAndWrittenBackAsCut) {
    Claims claims;
    std::vector<std::string> told;
    detail::ReadRoot(TypeOf<Claims>(), Json::Parse(R"({"ids":["q1","q1"],"days":[7,3,7,1,14,28]})", "claims"), &claims,
                     MissingKeys::Zero, "claims", &told);
    EXPECT_THAT(told, ElementsAre("days: 5 items are not from 0 to 3"));
    EXPECT_EQ(ToJsonText(claims), R"({"ids":["q1"],"days":[7,3,1]})");
    EXPECT_TRUE(claims.days.contains(1));
    EXPECT_FALSE(claims.days.contains(14));
    EXPECT_FALSE(claims.days.insert(7));
    EXPECT_TRUE(claims.days.insert(28));
}

// Each claim read was once checked against all those before it, which took most of a minute for a hundred thousand.
TEST(ClaimedSets, AHundredThousandDistinctClaimsAreReadInAMomentInTheirOrder) {
    std::string text = R"({"days":[],"ids":[)";
    for (int id = 100'000; id > 0; --id) text += fmt::format(R"("quest_{}"{})", id, id > 1 ? "," : "]}");
    const Json json = Json::Parse(text, "claims");
    Claims claims;
    const auto started = std::chrono::steady_clock::now();
    detail::ReadRoot(TypeOf<Claims>(), json, &claims, MissingKeys::Zero, "claims");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    ASSERT_EQ(claims.ids.size(), 100'000u);
    EXPECT_EQ(*claims.ids.begin(), "quest_100000");
    EXPECT_TRUE(claims.ids.contains("quest_1"));
    EXPECT_FALSE(claims.ids.insert("quest_50000"));
}

} // namespace
} // namespace vg
