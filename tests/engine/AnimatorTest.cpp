/*
 * Plays one small animated scene through its clips and checks poses, events, futures and pictures
 * after exact numbers of frames. BuildPuppet registers the pictures and the shared clips before it
 * builds the prefab that refers to both, then collects clip events in a list. Each test starts
 * with the looping idle clip set to play and no frame run yet.
 */
#include "engine/animation/Animator.h"

#include "base/Error.h"
#include "base/tasks/Scheduler.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "tests/engine/support/EngineFixture.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float Near = 1e-3f;

struct AnimatorTest : EngineFixture {
    Animator& BuildPuppet() {
        for (const char* frame : {"rest", "1", "2"})
            AddAsset(fmt::format("art/test/face_{}.svg", frame), R"(<svg viewBox="0 0 8 8"/>)");
        AddAsset("prefabs/test/shared.xml", R"(<node><animator>
            <clip name="idle" length="1" loop="true" ease="Linear">
              <track node="arm" y="0: 0 | 100%: 4"/>
              <track node="wing" y="0: 0 | 1: 4"/>
              <event time="0" name="step"/>
            </clip></animator></node>)");
        Animator& animator = Build(R"(<node><animator play="idle" use="test/shared">
            <clip name="attack" next="idle">
              <track node="arm" rotation="0: 0 | 1: 40 InQuad" scale="0: 1 | 1: 3 1 Linear"/>
              <event time="0.5" name="hit"/>
            </clip>
            <clip name="slow" from="attack" length="4"/>
            <clip name="die"><flipbook node="face" fps="2" frames="test/face_{1..2}"/></clip>
          </animator>
          <node name="arm" y="10" rotation="5" scale="2"/><sprite name="face" src="test/face_rest"/></node>)")
                                 .Get<Animator>();
        animator.Listen(animator.OnClipEvent, [this](const std::string& name) { events.push_back(name); });
        return animator;
    }
    const std::string& Face() { return Root().Find<ISpriteHolder>("face").GetSprite()->name; }

    // Members are made in this order: the listener that BuildPuppet adds writes to the list, and
    // the arm can be found once the scene is built.
    std::vector<std::string> events;
    Animator& animator = BuildPuppet();
    Node& arm = Root().Find("arm");
};

TEST_F(AnimatorTest, PosesAreRelativeShownAtOnceAndUndoneByTheNextClip) {
    // Ninety frames are 1.5 seconds, halfway through the second pass of idle: the arm stands 2
    // above its resting 10.
    RunFrames(90);
    EXPECT_NEAR(arm.Position().y, 12, Near);
    EXPECT_NEAR(animator.Progress(), 1.5f, Near);

    animator.Play("slow", 0.5f);
    EXPECT_EQ(arm.Position().y, 10);
    // Halfway between its keys, InQuad gives a quarter of 40, added to the resting 5. The scale,
    // (2, 1) there, multiplies the resting 2.
    EXPECT_EQ(arm.Rotation(), 15);
    EXPECT_EQ(arm.Scale(), Vec2(4, 2));
    EXPECT_EQ(animator.ClipLength("slow"), 4);
    EXPECT_EQ(animator.ClipLength("absent"), 0);
}

TEST_F(AnimatorTest, EventsComeOncePerPassAndAClipHandsOverToTheNext) {
    const Future<> done = animator.PlayToEnd("attack");
    RunFrames(59);
    EXPECT_TRUE(done.IsPending());
    // Of 149 frames attack takes 60; the 89 left to idle reach its event at 0 and again after one
    // second.
    RunFrames(90);
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(animator.CurrentClip(), "idle");
    EXPECT_THAT(events, ElementsAre("hit", "step", "step"));
}

TEST_F(AnimatorTest, AFlipBookHoldsItsLastFrameRunsBackwardsAndResetsForAPool) {
    animator.Play("die");
    EXPECT_EQ(Face(), "test/face_1");
    RunSeconds(2);
    EXPECT_EQ(Face(), "test/face_2");
    EXPECT_TRUE(animator.IsFinished());

    Get<Scheduler>().SetTimeScale(0);
    animator.SetSpeed(-2);
    // Played backwards the clip ends on its first picture, but with time scaled to zero it can't
    // get there until it runs unscaled.
    const Future<> done = animator.PlayToEnd("die");
    RunSeconds(1);
    EXPECT_TRUE(done.IsPending());
    animator.SetUnscaled(true);
    RunSeconds(1);
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(Face(), "test/face_1");

    animator.GetNode().SetActive(false);
    animator.GetNode().SetActive(true);
    EXPECT_EQ(Face(), "test/face_rest");
}

TEST_F(AnimatorTest, AMissingClipIsLoggedOnceAndHoldsNobodyUp) {
    animator.Play("absent");
    EXPECT_TRUE(animator.PlayToEnd("absent").IsCompleted());
    EXPECT_EQ(animator.CurrentClip(), "idle");
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("absent")));
}

TEST_F(AnimatorTest, MistakesNameTheirLine) {
    for (const char* mistake : {R"(<track node="nobody" x="0: 1"/>)", R"(<track spin="0: 1"/>)",
                                R"(<track x="1: 0 | 0: 1"/>)", R"(<track x="0: 1 OutSlow"/>)", R"(<track x="50%: 1"/>)",
                                R"(<track x="1"/>)", R"(<flipbook frames="test/face_1"/>)", R"(<event name="hit"/>)"}) {
        const auto xml = fmt::format("<node><animator><clip name=\"a\">\n{}</clip></animator></node>", mistake);
        EXPECT_THAT([&] { Build(xml); }, testing::ThrowsMessage<Error>(HasSubstr(".xml:2"))) << mistake;
    }
}

} // namespace
} // namespace vg
