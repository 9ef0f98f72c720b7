#include "engine/animation/Animator.h"
#include "engine/render/SpriteLibrary.h"
#include "tests/engine/support/EngineFixture.h"

namespace vg {
namespace {

class ShippedArt : public EngineFixture {
protected:
    /// The names that the game knows the files by: without the root folder and the suffix.
    std::vector<std::string> NamesIn(const std::string& root, const std::string& folder, std::string_view suffix) {
        std::vector<std::string> names;
        for (const std::string& file : host.assets.List(root + folder, suffix))
            names.push_back(file.substr(root.size(), file.size() - root.size() - suffix.size()));
        EXPECT_FALSE(names.empty()) << folder;
        return names;
    }
};

TEST_F(ShippedArt, EveryEnemyHasAWholeWalk) {
    for (const std::string& enemy : NamesIn("art/", "enemies", "_0.svg"))
        for (const char* frame : {"_0", "_1", "_2"}) EXPECT_TRUE(Get<SpriteLibrary>().Get(enemy + frame));
}

// A missing piece, a misspelt attribute or a track for an absent node is thrown or logged, and fails the test.
TEST_F(ShippedArt, EveryPuppetBuildsAndMoves) {
    for (const std::string& name : NamesIn("prefabs/", "puppets", ".xml")) {
        if (name.starts_with("puppets/parts/")) continue;
        const std::vector<Animator*> animators = Root().Instantiate(name).GetAllInChildren<Animator>();
        EXPECT_FALSE(animators.empty()) << name;
        RunFrames(3);
        for (const Animator* animator : animators) EXPECT_GT(animator->Progress(), 0) << name;
    }
}

} // namespace
} // namespace vg
