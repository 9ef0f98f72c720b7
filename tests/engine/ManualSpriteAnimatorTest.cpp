#include "engine/animation/ManualSpriteAnimator.h"

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "tests/engine/support/EngineFixture.h"

namespace vg {
namespace {

class ManualSpriteAnimatorTest : public EngineFixture {
protected:
    ManualSpriteAnimatorTest() {
        for (const char* name : {"a", "b", "c"})
            AddAsset(std::string("art/") + name + ".svg", R"(<svg viewBox="0 0 8 8"/>)");
    }

    /// What the node shows now and in the frames that follow, with a dash while it is hidden.
    std::string Watch(const Node& node, int frames) {
        std::string seen;
        for (; frames > 0; --frames, RunFrames())
            seen += node.IsActiveSelf() ? node.Get<ISpriteHolder>().GetSprite()->name : "-";
        return seen;
    }
};

TEST_F(ManualSpriteAnimatorTest, LoopsOrEndsAsItsPrefabSays) {
    const std::pair<std::string, std::string> cases[]{
        {R"(fps="40")", "aabbccaa"},
        {R"(fps="500")", "abcabcab"},
        {R"(fps="0")", "aaaaaaaa"},
        {R"(fps="40" mode="single")", "aabbcc--"},
        {R"(fps="40" mode="single" keep-node="true")", "aabbcccc"},
    };
    for (const auto& [attributes, expected] : cases)
        EXPECT_EQ(Watch(Build(R"(<sprite><frames src="a b c" )" + attributes + "/></sprite>"), 8), expected)
            << attributes;
}

TEST_F(ManualSpriteAnimatorTest, ResumesWhereItStoppedAndStartsOverWhenShownAgain) {
    Node& node = Build(R"(<sprite><frames src="a b c" fps="40" mode="single"/></sprite>)");
    auto& animator = node.Get<ManualSpriteAnimator>();
    RunFrames(3);
    animator.StopAnimation();
    EXPECT_EQ(Watch(node, 3), "bbb");
    animator.ResumeAnimation();
    EXPECT_EQ(Watch(node, 5), "bbcc-");
    node.SetActive(true);
    EXPECT_EQ(Watch(node, 3), "aab");
}

} // namespace
} // namespace vg
