#include "engine/animation/ManualSpriteAnimator.h"

#include "base/tasks/Scheduler.h"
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

// Frames of changing length, pauses among them, and code that stops the animation, resumes it and changes its rate:
// each picture turns in the very frame in which a timer that adds up every frame's time, as it passes, reaches it.
TEST_F(ManualSpriteAnimatorTest, TurnsInTheFrameThatTheTimeAddedUpFrameByFrameReachesAPicturesLength) {
    Node& node = Build(R"(<sprite><frames src="a b c" fps="12"/></sprite>)");
    auto& animator = node.Get<ManualSpriteAnimator>();
    Scheduler& scheduler = Get<Scheduler>();
    const float scales[]{1, 1, 1, 0, 1, 0.5f, 2, 1.3f, 1, 1, 0.1f};
    float frameRate = 12;
    float timer = 0;
    int shown = 0;
    bool playing = true;
    for (int frame = 0; frame < 400; ++frame) {
        if (frame % 97 == 50) {
            animator.StopAnimation();
            playing = false;
        } else if (frame % 97 == 60) {
            animator.ResumeAnimation();
            playing = true;
            timer = 0;
        } else if (frame % 131 == 70) {
            frameRate = frameRate == 12 ? 7 : 12;
            animator.SetFrameRate(frameRate);
        }
        scheduler.SetTimeScale(scales[(frame * 7 + frame / 5) % std::size(scales)]);
        RunFrames();
        if (playing && (timer += scheduler.DeltaTime()) >= 1 / frameRate) {
            timer = 0;
            shown = (shown + 1) % 3;
        }
        ASSERT_EQ(node.Get<ISpriteHolder>().GetSprite()->name, std::string(1, static_cast<char>('a' + shown)))
            << "frame " << frame;
    }
}

} // namespace
} // namespace vg
