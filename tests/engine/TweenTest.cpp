/*
 * Checks the easing curves on their own, then runs tweens on a node frame by frame and compares
 * its state with figures worked out by hand. The fixture steps 60 frames to a second, so frame
 * counts stand for times. Callbacks from Note and the coroutine in Await write into one shared
 * trace, which shows the order of completing, stopping and resuming.
 */
#include "base/records/EnumNames.h"
#include "base/tasks/Scheduler.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/support/EngineFixture.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

using testing::ElementsAre;

constexpr float Near = 1e-3f;

struct TweenTest : EngineFixture {
    Task<> Await(Tween tween) {
        co_await tween;
        trace.emplace_back("resumed");
    }
    std::function<void()> Note(std::string text) {
        return [this, text] { trace.push_back(text); };
    }

    Node& node = Root().CreateChild("node");
    std::vector<std::string> trace;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>) {
        // Step jumps by nature, so the limit of 0.05 for a thousandth of the way can't hold for
        // it.
        if (ease == Ease::Step) continue;
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(ApplyEase(ease, i / 1000.f), ApplyEase(ease, (i + 1) / 1000.f), 0.05f) << EnumName(ease) << i;
    }
    EXPECT_FLOAT_EQ(ApplyEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(ApplyEase(Ease::OutBack, 0.58f), 1.1f, Near);
    EXPECT_NEAR(ApplyEase(Ease::OutBounce, 1 / 2.75f), 1, Near);
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEndsOnTimeEvenWhenInactive) {
    node.SetActive(false);
    const Task<> waiter =
        Await(Tweens::Rotate(node, 820, 1).Eased(Ease::Linear).Delayed(0.5f).OnComplete(Note("done")));
    // The tween is still in its delay, so it has to start from this 100: after 60 frames it has
    // moved for half a second, and 100 + 720 * 0.5 = 460.
    node.SetRotation(100);
    RunFrames(60);
    EXPECT_NEAR(node.Rotation(), 460, 0.01f);
    RunFrames(30);
    EXPECT_EQ(node.Rotation(), 820);
    EXPECT_THAT(trace, ElementsAre("done", "resumed"));
}

TEST_F(TweenTest, OnlyUnscaledAndUnpausedTweensMoveWhileTimeStandsStill) {
    Get<Scheduler>().SetTimeScale(0);
    Tweens::MoveX(node, 1, 0.1f);
    // A fade of no length reaches its end even while scaled time stands still, so alpha becomes 0
    // although x stays at 0.
    Tweens::Fade(node, 0, 0);
    const Tween paused = Tweens::MoveY(node, 1, 0.1f).Unscaled();
    paused.Pause();
    RunSeconds(1);
    EXPECT_EQ(node.Position(), Vec2(0, 0));
    EXPECT_EQ(node.Alpha(), 0);
    paused.Resume();
    RunSeconds(1);
    EXPECT_EQ(node.Position(), Vec2(0, 1));
}

TEST_F(TweenTest, LoopModes) {
    const struct {
        LoopMode mode;
        float inSecondCycle, atEnd;
    } cases[] = {{LoopMode::Restart, 1, 4}, {LoopMode::Yoyo, 3, 0}, {LoopMode::Incremental, 5, 8}};
    for (const auto& [mode, inSecondCycle, atEnd] : cases) {
        node.SetPosition({});
        const Tween tween = Tweens::MoveX(node, 4, 1).Eased(Ease::Linear).Forever(mode);
        // This is a quarter into the second cycle, or 1 of 4 units: Restart is at 0 + 1, Yoyo at 4
        // - 1, Incremental at 4 + 1. Complete then jumps to the end of that cycle, though the loop
        // is endless.
        RunFrames(75);
        EXPECT_NEAR(node.Position().x, inSecondCycle, Near);
        tween.Complete();
        EXPECT_EQ(node.Position().x, atEnd);
        EXPECT_FALSE(tween.IsAlive());
    }
}

TEST_F(TweenTest, StopResumesWaitersAndDestructionCancelsThemAndNeitherCallsBack) {
    const Tween stopped = Tweens::Fade(node, 0, 1).OnComplete(Note("done"));
    const Task<> resumed = Await(stopped);
    Tweens::StopInside(Root());
    EXPECT_THAT(trace, ElementsAre("resumed"));

    const Task<> cancelled = Await(Tweens::Fade(node, 0, 1).OnComplete(Note("done")));
    node.Destroy();
    RunSeconds(2);
    stopped.Complete();
    EXPECT_THAT(trace, ElementsAre("resumed"));
    EXPECT_FALSE(cancelled.IsPending());
    EXPECT_EQ(Get<TweenService>().Count(), 0u);
}

TEST_F(TweenTest, ASequenceHandsAPropertyFromStepToStepAndReplaysInEachCycle) {
    Tweens::MoveX(node, 2, 1)
        .With(Tweens::Fade(node, 0, 0.5f))
        .Call(Note("there"))
        .Wait(1)
        .Then(Tweens::MoveX(node, 6, 1).Eased(Ease::Linear))
        .Looped(2)
        .OnComplete(Note("done"));
    // One cycle takes 3 seconds. At 2.5 the second move is half way from 2 to 6; 31 frames later
    // the next cycle has just begun, with x and alpha back near their first values.
    RunFrames(150);
    EXPECT_NEAR(node.Position().x, 4, Near);
    EXPECT_EQ(node.Alpha(), 0);
    RunFrames(31);
    EXPECT_LT(node.Position().x, 0.1f);
    EXPECT_GT(node.Alpha(), 0.9f);
    Tweens::Complete(node);
    EXPECT_EQ(node.Position().x, 6);
    EXPECT_THAT(trace, ElementsAre("there", "there", "done"));
}

TEST_F(TweenTest, AStepMayStopItsSequenceOrLoseItsNode) {
    Node& other = Root().CreateChild("other");
    const Tween sequence = Tweens::Sequence(node);
    sequence.Then(Tweens::Fade(other, 0, 1))
        .Call(Note("first"))
        .Call([sequence] { sequence.Stop(); })
        .Call(Note("never"));
    other.Destroy();
    RunSeconds(2);
    EXPECT_THAT(trace, ElementsAre("first"));
}

TEST_F(TweenTest, PunchesThatInterruptEachOtherDontDrift) {
    for (int i = 0; i < 5; ++i) {
        // Each new punch starts with the scale at 1.4. If it took that for the resting scale, the
        // next peak would be 1.8.
        Tweens::PunchScale(node, 0.4f, 0.3f);
        RunFrames(3);
        EXPECT_NEAR(node.Scale().x, 1.4f, Near);
    }
    RunSeconds(1);
    EXPECT_EQ(node.Scale(), Vec2(1, 1));

    const Tween shaking = Tweens::Shake(node, {9, 9}, 0.3f).Wait(1).Forever();
    // Shake and wait last 1.3 seconds, or 78 frames, so frame 80 falls into the second shake.
    RunFrames(80);
    EXPECT_NE(node.Position(), Vec2(0, 0));
    shaking.Stop();
    EXPECT_EQ(node.Position(), Vec2(0, 0));
}

TEST_F(TweenTest, TenThousandAtOnceWhoseCallbacksStartMore) {
    int completed = 0;
    for (int i = 0; i < 10'000; ++i)
        Tweens::MoveX(node, 1, 0.5f).OnComplete([&] { Tweens::Delay(node, 0).OnComplete([&] { ++completed; }); });
    RunSeconds(1);
    EXPECT_EQ(completed, 10'000);
}

} // namespace
} // namespace vg
