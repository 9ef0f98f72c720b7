/*
 * Checks where an enemy multiplier comes from: the chapter's override first, then the table of the
 * layout, then a plain 1. The config is filled before the service is built, because the service
 * reads it into a cache at that moment.
 */
#include "battle/setup/modes/DifficultyServices.h"
#include "config/remote/RemoteConfig.h"
#include "tests/base/support/LogCapture.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

TEST(WaveGroupMultiplierTest, AChapterOverridesOnlyTheGroupsItListsAndOnlyForItsOwnLayout) {
    RemoteConfig remote;
    // Repeated entries are settled in opposite ways. In a layout's table the later one wins, so
    // five Box entries make four groups; among the overrides the first wins.
    remote.waveGroupMultiplierConfig = {
        .openTypeMultipliers = {{1, 1.5f, 1.5f}},
        .boxTypeMultipliers = {{1, 2, 2}, {2, 3, 3}, {3, 4, 4}, {4, 5, 5}, {2, 3.5f, 3.25f}},
        .chapterOverrides = {{5, "Box", {{1, 9, 9}, {3, 7, 6}, {3, 1, 1}}}, {5, "Box", {{2, 8, 8}}}}};
    LogCapture log;
    const WaveGroupMultiplierService service({remote});
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("Cache initialized - Open:1 Box:4 Vertical:0"), std::string::npos) << log.lines[0];

    const struct {
        int chapter;
        const char* type;
        int group;
        EnemyMultipliers expected;
    } cases[] = {
        {5, "Box", 3, {7, 6}},        // the first entry of the first override of the chapter
        {5, "Box", 2, {3.5f, 3.25f}}, // not in that override: the layout's, its later entry
        {5, "Open", 1, {1.5f, 1.5f}}, // another layout ignores the override
        {6, "Box", 1, {2, 2}},        {5, "Vertical", 1, {1, 1}}, {5, "box", 1, {1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(service.GetMultipliers(c.chapter, c.type, c.group), c.expected) << c.chapter << c.type << c.group;
    // Both fallbacks give 1 but warn differently: Vertical is known and has no entry, while box in
    // lower case is no layout.
    ASSERT_EQ(log.warnings.size(), 2u);
    EXPECT_NE(log.warnings[0].find("No multiplier for type:Vertical waveGroup:1"), std::string::npos);
    EXPECT_NE(log.warnings[1].find("Unknown chapter type: box"), std::string::npos);
}

} // namespace
} // namespace vg
