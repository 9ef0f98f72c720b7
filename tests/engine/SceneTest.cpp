/*
 * Drives a stage by hand and checks the life of its nodes: when behaviours hear of being woken,
 * updated and destroyed, when memory goes back, and where nodes stand. Small behaviours write what
 * they hear into one shared trace, which a test takes and empties between steps. Waking and
 * sleeping are heard inside the call that causes them, starts and updates in Stage::Update, and
 * destruction is completed in Stage::EndFrame. Poses are compared with ones worked out anew from
 * the root, and prefabs are judged by the nodes they build or the error they throw.
 */
#include "base/Error.h"
#include "base/Guard.h"
#include "base/container/Scope.h"
#include "base/containers/SpareBlocks.h"
#include "base/files/AssetFiles.h"
#include "base/tasks/Scheduler.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Stage.h"

#include <gmock/gmock.h>

#include <random>

namespace vg {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Notes each callback under its node's name, so that one trace shows the order across several
// nodes.
class Witness final : public Behaviour {
public:
    // Filled from the scope, where the fixture registers its trace. All witnesses of a test
    // therefore write into the same list.
    struct Deps {
        Trace& trace;
    };
    // The task is started in the constructor, before the node has woken, so even a witness that is
    // never enabled has one.
    Witness(Node& node, Deps deps) : Behaviour(node), _trace(deps.trace) { Spawn(Linger()); }

    std::function<void()> onUpdate;

private:
    void Note(std::string what) { _trace.push_back(GetNode().Name() + " " + what); }
    void OnAwake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // Notes first and calls the hook after, so whatever the hook causes stands behind the update
    // in the trace.
    void OnUpdate() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
    Task<> Linger() {
        // Lives in the coroutine's frame and notes the end however the task ends, also when it is
        // dropped in the middle of its wait. It uses the behaviour and its node, so both must
        // still exist then.
        const Guard leave([this] { Note("task ends"); });
        // Outlasts every test here, so a noted end means that the behaviour's end cut the task
        // short.
        co_await Delay(100);
    }

    Trace& _trace;
};

// Hears only of being disabled, which a base that does nothing on enable must not stop.
class Sleeper final : public Behaviour {
public:
    struct Deps {
        Trace& trace;
    };
    Sleeper(Node& node, Deps deps) : Behaviour(node), _trace(deps.trace) {}

private:
    void OnDisable() override { _trace.push_back(GetNode().Name() + " sleeps"); }

    Trace& _trace;
};

// Rings whenever its clock has run for a period, and leaves the stage to wind the clock on in between.
class Alarm final : public Behaviour {
public:
    static constexpr float Period = 0.05f;
    struct Deps {
        Trace& trace;
    };
    Alarm(Node& node, Deps deps) : Behaviour(node), _trace(deps.trace) { KeepClock(); }

    std::function<void()> onRing;
    // Counts the updates really received, which shows whether the stage left the alarm alone while
    // its clock ran.
    int calls = 0;

private:
    void OnUpdate() override {
        ++calls;
        // Armed on every call, since each call is followed by a wait.
        ArmClock(Period);
        // The call adds the current frame's time itself. With frames of 0.02 the clock reads 0.02,
        // 0.04 and 0.06, so the alarm rings in every third frame.
        if ((ClockTime() += DeltaTime()) < Period) return;
        // Starts from nothing rather than keeping the 0.01 that ran over, so the next ring again
        // takes three frames.
        ClockTime() = 0;
        _trace.push_back(GetNode().Name() + " rings");
        if (onRing) onRing();
    }

    Trace& _trace;
};

struct SceneTest : testing::Test {
    SceneTest() {
        files.AddOverlay(*files.PathOf("fixtures/scene"));
        scope.AddInstance(trace);
        scope.AddInstance(files);
        scope.Add<PrefabLibrary>();
    }
    // Behaviours may still write to the trace while the stage shuts down. It happens here, before
    // any member goes, and the trace, declared first, goes last.
    ~SceneTest() override { stage.Shutdown(); }

    // Empties the trace as it returns it, so each expectation covers only what happened since the
    // last one.
    Trace Taken() { return std::exchange(trace, {}); }

    Trace trace;
    AssetFiles files;
    Scheduler scheduler;
    Scope scope{scheduler};
    Stage stage{{scheduler, scope}};
    Node& root = stage.PersistentScene().Root();
};

TEST_F(SceneTest, ActivationReachesDescendantsInsideTheCallAndStartComesOnce) {
    Node& parent = root.CreateChild("a", false);
    // Added below a sleeping parent, the witness hears nothing yet, not even that it awakes.
    parent.CreateChild("b").Add<Witness>();
    EXPECT_THAT(Taken(), ElementsAre());
    parent.SetActive(true);
    EXPECT_THAT(Taken(), ElementsAre("b awake", "b enable"));
    // The start waits for the first update and comes right before it. The update made while the
    // parent sleeps adds nothing, and the second waking brings neither awake nor start again.
    stage.Update();
    parent.SetActive(false);
    stage.Update();
    parent.SetActive(true);
    stage.Update();
    EXPECT_THAT(Taken(), ElementsAre("b start", "b update", "b disable", "b enable", "b update"));
}

// Children switched while their parent slept: a parent of many keeps what it knows of them apart from them.
TEST_F(SceneTest, WakingAParentWakesTheChildrenThatAreActiveThemselvesAsTheyAreNow) {
    for (const int children : {3, 40}) {
        Node& parent = root.CreateChild("p", false);
        for (int index = 0; index < children; ++index)
            parent.CreateChild(fmt::format("n{}", index), index != 1).Add<Witness>();
        Node& first = *parent.Children()[0];
        Node& second = *parent.Children()[1];
        // Swaps the two while the parent sleeps: n0 was to wake with it and n1 was not, and now it
        // is the other way round.
        first.SetActive(false);
        second.SetActive(true);
        parent.SetActive(true);
        const Trace woken = Taken();
        // All but n0 wake with two notes each: 4 for three children, 78 for forty. The first two
        // come from n1, as n0 is passed over.
        EXPECT_EQ(woken.size(), 2u * static_cast<std::size_t>(children - 1)) << children;
        EXPECT_THAT(std::vector(woken.begin(), woken.begin() + 2), ElementsAre("n1 awake", "n1 enable")) << children;
        EXPECT_FALSE(first.IsActiveInHierarchy());
        first.SetActive(true);
        EXPECT_THAT(Taken(), ElementsAre("n0 awake", "n0 enable")) << children;
        parent.SetActive(false);
        EXPECT_EQ(Taken().size(), static_cast<std::size_t>(children)) << children;
        // Clears the ground for the next round, as the destroyed children leave notes of their
        // own.
        parent.Destroy();
        stage.EndFrame();
        Taken();
    }
}

TEST_F(SceneTest, ABehaviourHearsOfEachChangeThatItOverridesAloneEveryTime) {
    Node& node = root.CreateChild("c");
    node.Add<Sleeper>();
    for (int turn = 0; turn < 3; ++turn) {
        node.SetActive(false);
        node.SetActive(true);
    }
    EXPECT_THAT(Taken(), ElementsAre("c sleeps", "c sleeps", "c sleeps"));
}

// Between its rings the alarm is not called, and yet it rings in its own place among the updates: what it puts to
// sleep after it is not updated in that frame. Put to sleep and woken again while its clock runs, it keeps its place
// and the time its clock has run.
TEST_F(SceneTest, AnArmedClockRunsWithoutItsBehaviourWhichStillUpdatesInItsPlace) {
    Node& first = root.CreateChild("a");
    first.Add<Witness>();
    Node& timed = root.CreateChild("t");
    Alarm& alarm = timed.Add<Alarm>();
    Node& last = root.CreateChild("b");
    last.Add<Witness>();
    // The alarm stands between the two witnesses, so b must lose its update in the very frame of
    // the ring, while a has already had its own.
    alarm.onRing = [&] { last.SetActive(false); };
    const auto frame = [&] {
        scheduler.Step(0.02f);
        stage.Update();
    };
    // The alarm's first call: it only arms the clock and adds 0.02.
    frame();
    Taken();

    frame();
    frame();
    EXPECT_THAT(Taken(), ElementsAre("a update", "b update", "a update", "t rings", "b disable"));
    // Two calls for three frames: the second frame passed without one.
    EXPECT_EQ(alarm.calls, 2);

    last.SetActive(true);
    alarm.onRing = nullptr;
    frame();
    // The clock has run for 0.02 here. If the nap reset it, the ring would come a frame late, and
    // if the alarm lost its place, it would ring after b's update.
    timed.SetActive(false);
    timed.SetActive(true);
    frame();
    frame();
    EXPECT_THAT(Taken(), ElementsAre("b enable", "a update", "b update", "a update", "b update", "a update", "t rings",
                                     "b update"));
    EXPECT_EQ(alarm.calls, 4);
}

TEST_F(SceneTest, ANodeCanDestroyItselfAndItsParentFromItsUpdate) {
    Node& parent = root.CreateChild("a");
    Node& child = parent.CreateChild("b");
    // A handle rather than a reference, as it can be asked whether the witness is still there.
    const Handle<Witness> witness = child.Add<Witness>();
    // Added after the child's witness, so the child updates first and can destroy the parent
    // before its turn.
    parent.Add<Witness>();
    stage.Update();
    witness->onUpdate = [&] {
        child.Destroy();
        parent.Destroy();
    };
    Taken();

    stage.Update();
    EXPECT_FALSE(witness);
    // The parent has no update: it was destroyed before its turn came. Both are disabled at once,
    // but their destroy notes wait for the end of the frame.
    EXPECT_THAT(Taken(), ElementsAre("b update", "b disable", "a disable"));
    stage.EndFrame();
    stage.Update();
    // All tasks end before the first destroy note, the parent's first, while the destroying goes
    // from the child up.
    EXPECT_THAT(Taken(), ElementsAre("a task ends", "b task ends", "b destroy", "a destroy"));
    EXPECT_TRUE(root.Children().empty());
}

TEST_F(SceneTest, ASceneGoesWithItsScope) {
    Scope& battle = scope.CreateChild();
    const Handle<Witness> witness = stage.CreateScene("Battle", battle).Root().CreateChild("b").Add<Witness>();
    battle.End();
    stage.EndFrame();
    EXPECT_FALSE(witness);
    EXPECT_EQ(stage.Scenes().size(), 1u);
}

// Nodes come from blocks of a pool; a battle fills thousands, which are of no use to the lobby after it.
TEST_F(SceneTest, ASceneThatGoesGivesBackTheNodeRoomThatNoNodeHoldsAnyMore) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "under the address sanitizer every node comes from the heap";
#endif
#endif
    // Clears what earlier tests left in the pool, so that the amounts below come from this test
    // alone.
    Node::GiveBackFreeRoom();
    Scope& battle = scope.CreateChild();
    Node& battleRoot = stage.CreateScene("Battle", battle).Root();
    std::vector<Node*> survivors;
    for (int index = 0; index < 5000; ++index) {
        battleRoot.CreateChild("view");
        // Five survivors, at 0, 1000 and so on to 4000, are created among the scene's nodes so
        // that they share the pool with them.
        if (index % 1000 == 0) survivors.push_back(&root.CreateChild("survivor " + std::to_string(index)));
    }
    battle.End();
    stage.EndFrame();
    EXPECT_EQ(Node::GiveBackFreeRoom(), 0u) << "the scene's going gave back its room already";

    // The blocks that a survivor holds stay, and go once it has gone too.
    for (std::size_t index = 0; index < survivors.size(); ++index) {
        // The name is read back to show that the room under a survivor was left untouched.
        EXPECT_EQ(survivors[index]->Name(), "survivor " + std::to_string(index * 1000));
        survivors[index]->Destroy();
    }
    stage.EndFrame();
    EXPECT_GT(Node::GiveBackFreeRoom(), 0u);
    // Fills the pool anew, to show that it still serves nodes after its blocks were given back.
    for (int index = 0; index < 5000; ++index) root.CreateChild(std::to_string(index));
    ASSERT_EQ(root.Children().size(), 5000u);
    EXPECT_EQ(root.Children().back()->Name(), "4999");
}

// What a battle's lists outgrew waits on a shelf for the next list, spread over all the room the battle had.
TEST_F(SceneTest, ASceneThatGoesGivesBackTheSpareBlocksItsListsLeft) {
    SpareBlocks::GiveBackAll();
    Scope& battle = scope.CreateChild();
    Node& battleRoot = stage.CreateScene("Battle", battle).Root();
    for (int view = 0; view < 100; ++view) {
        // Eight children, added one at a time, make the parent's list outgrow its room and leave
        // smaller blocks behind.
        Node& parent = battleRoot.CreateChild("view");
        for (int part = 0; part < 8; ++part) parent.CreateChild("part");
    }
    battle.End();
    stage.EndFrame();
    EXPECT_EQ(SpareBlocks::GiveBackAll(), 0u) << "the scene's going gave back the spare blocks already";

    // While no scene goes, a list's block waits for the next.
    SpareBlocks::Give(SpareBlocks::Take(100), 100);
    stage.EndFrame();
    // The ask for 100 counts as at least 128, the next power of two: a block is kept by its full
    // room, not by what was asked for.
    EXPECT_GE(SpareBlocks::GiveBackAll(), 128u);
}

TEST_F(SceneTest, ReparentingKeepsTheLocalOrTheWorldPose) {
    Node& turned = root.CreateChild();
    turned.SetPosition({10, 0});
    turned.SetRotation(90);
    turned.SetScale(2);
    Node& node = root.CreateChild();
    node.SetPosition({1, 0});

    node.SetParent(turned);
    // The local pose stays, so the node moves in the world: (1, 0) doubled is (2, 0), turned by 90
    // degrees (0, 2), and from (10, 0) that gives (10, 2).
    EXPECT_LT(Distance(node.WorldPosition(), {10, 2}), 1e-4f);
    node.SetParent(root, KeepPose::World);
    EXPECT_LT(Distance(node.Position(), {10, 2}), 1e-4f);
    EXPECT_NEAR(node.Rotation(), 90, 1e-3f);
    EXPECT_NEAR(node.Scale().y, 2, 1e-4f);
}

// From the anchors, the pivot and the parent's rectangle as they stand, and nothing kept.
Affine WorldPoseFromScratch(const Node& node) {
    const Rect parentRect = node.Parent() ? node.Parent()->LocalRect() : Rect{};
    // The pivot picks the point between the two anchors: anchors 0 and 1 with a pivot of 0.5 give
    // the middle of the parent's rectangle. A node without a parent is measured against an empty
    // rectangle.
    const Vec2 anchor = parentRect.PointAt(node.AnchorMin() + (node.AnchorMax() - node.AnchorMin()) * node.Pivot());
    const Affine local = Affine::FromPose(anchor + node.Position(), node.Rotation(), node.Scale());
    // The parent's pose stands on the left, so a point passes through the node's own pose first
    // and the root's last.
    return node.Parent() ? WorldPoseFromScratch(*node.Parent()) * local : local;
}

void ExpectWhereItIs(const Node& node) {
    const Affine expected = WorldPoseFromScratch(node);
    const Affine& seen = node.LocalToWorld();
    EXPECT_LT(Distance(seen.origin, expected.origin), 1e-3f) << node.Name();
    EXPECT_LT(Distance(seen.xAxis, expected.xAxis) + Distance(seen.yAxis, expected.yAxis), 1e-3f) << node.Name();
}

// Moving a node tells only the awake nodes below it; a sleeping one must still know where it is, and again once woken.
TEST_F(SceneTest, SleepingNodesKnowWhereTheyAreWhenMovedWokenOrReparented) {
    Node& anchor = root.CreateChild("anchor");
    Node& sleeper = anchor.CreateChild("sleeper");
    Node& leaf = sleeper.CreateChild("leaf");
    Node& other = root.CreateChild("other");
    // Every call below passes another x, so a pose left over from an earlier move can't match by
    // chance.
    const auto moveTo = [](Node& node, float x) {
        node.SetPosition({x, x / 2});
        node.SetRotation(x * 10);
    };
    ExpectWhereItIs(leaf);
    sleeper.SetActive(false);
    moveTo(anchor, 3);
    ExpectWhereItIs(leaf);
    // Nobody looks between this move and the waking, so the waking itself must not trust the pose
    // seen before.
    moveTo(anchor, 4);
    sleeper.SetActive(true);
    ExpectWhereItIs(leaf);

    sleeper.SetActive(false);
    moveTo(sleeper, 5);
    moveTo(anchor, 6);
    sleeper.SetActive(true);
    ExpectWhereItIs(leaf);

    ExpectWhereItIs(other);
    sleeper.SetActive(false);
    // Out of a sleeping parent the leaf goes to an awake one and then back below the sleeper,
    // whose anchor moves on before it wakes.
    leaf.SetParent(other);
    moveTo(other, 7);
    ExpectWhereItIs(leaf);
    leaf.SetParent(sleeper);
    moveTo(anchor, 8);
    sleeper.SetActive(true);
    ExpectWhereItIs(leaf);
}

// Any mix of moves, new rectangles, naps and new parents, each followed by a look at one node, so that stale poses get
// a chance to be trusted.
TEST_F(SceneTest, EveryNodeKnowsWhereItIsAfterAnyMixOfMovesResizesNapsAndNewParents) {
    std::vector<Node*> nodes{&root};
    // Each node gets up to two children: 0 and 1 go below the root, 2 and 3 below 0, 4 and 5 below
    // 1.
    for (int i = 0; i < 12; ++i) nodes.push_back(&nodes[i / 2]->CreateChild(std::to_string(i)));
    // A fixed seed, so a failure comes back at the same step.
    std::mt19937 random(7);
    // From 1 it leaves out the root, which is never changed itself but may be looked at or become
    // a parent.
    const auto pick = [&](std::size_t from) { return nodes[from + random() % (nodes.size() - from)]; };
    const auto number = [&] { return static_cast<float>(random() % 200) / 20 - 5; };
    const auto fraction = [&] { return static_cast<float>(random() % 5) / 4; };
    for (int step = 0; step < 4000; ++step) {
        Node& node = *pick(1);
        switch (random() % 9) {
        case 0: node.SetPosition({number(), number()}); break;
        case 1: node.SetRotation(number() * 30); break;
        // Stays between 0.5 and 1.5, so no scale comes to zero and flattens what is below.
        case 2: node.SetScale(1 + number() / 10); break;
        case 3: node.SetActive(!node.IsActiveSelf()); break;
        case 4:
            // A parent picked from below the node would close a loop, so such a pick is passed
            // over.
            if (Node& parent = *pick(0); !parent.IsInside(node)) node.SetParent(parent);
            break;
        case 5: node.SetPivot({fraction(), fraction()}); break;
        case 6: node.SetSizeDelta({number() + 5, number() + 5}); break;
        case 7: {
            const Vec2 min{fraction(), fraction()};
            // The upper anchor lies between the lower one and 1: a lower 0.5 and a fraction of 0.5
            // give 0.5 + 0.5 * 0.5 = 0.75.
            node.SetAnchors(min, min + Vec2{fraction(), fraction()} * (Vec2{1, 1} - min));
            break;
        }
        default: break;
        }
        ExpectWhereItIs(*pick(0));
        // The helper's expectations don't end the test themselves. Stopping here names the first
        // bad step instead of burying it under those that follow.
        if (HasFailure()) FAIL() << "at step " << step;
    }
}

TEST_F(SceneTest, KitTagsTakeParametersSlotsAndStyles) {
    Node& window = root.Instantiate("framed");
    EXPECT_EQ(window.Rotation(), 0);
    EXPECT_EQ(window.Find("body").Size(), Vec2(380, 360));
    EXPECT_EQ(window.Find("foot").WorldRect().max, Vec2(192, -172));
    EXPECT_EQ(window.Find("body/picture").Alpha(), 0.25f);
    EXPECT_EQ(window.Find("body/picture").Tint(), (Color{0, 1, 0}));
    EXPECT_NE(window.TryFind("foot/signature/hello"), nullptr);
    EXPECT_EQ(window.Children().size(), 2u);

    window.SetSize({200, 200});
    // Both coordinates come 100 nearer to the middle, from 192 to 92 and from -172 to -72: the
    // foot keeps to the window's edges when the size changes.
    EXPECT_EQ(window.Find("foot").WorldRect().max, Vec2(92, -72));
}

TEST_F(SceneTest, ALazyNodeIsBuiltWhenFirstShownAndOnlyOnce) {
    Node& folded = root.Instantiate("folded");
    Node& fold = folded.Find("fold");
    // The lazy node's own attributes hold before its content is built, so it can be placed and
    // found while still empty.
    EXPECT_EQ(fold.Position(), Vec2(10, 0));
    EXPECT_TRUE(fold.Children().empty());
    EXPECT_NE(folded.TryFind("open/inner"), nullptr);

    fold.SetActive(true);
    EXPECT_EQ(fold.Find("inner").Alpha(), 0.5f);
    EXPECT_TRUE(fold.Find("inner").IsActiveInHierarchy());
    fold.SetActive(false);
    fold.SetActive(true);
    // A second build would leave two children here.
    EXPECT_EQ(fold.Children().size(), 1u);
}

TEST_F(SceneTest, ABrokenPrefabNamesFileAndLineAndLeavesNothingBehind) {
    for (const std::string place : {"misspelt.xml:2", "bad_value.xml:3", "malformed.xml:3", "endless.xml:2"}) {
        // The prefab's name is the part before the dot, so "misspelt.xml:2" asks for "misspelt",
        // and the error must carry the whole text with the line.
        const auto instantiate = [&] { root.Instantiate(place.substr(0, place.find('.'))); };
        EXPECT_THAT(instantiate, testing::ThrowsMessage<Error>(testing::HasSubstr(place)));
    }
    // Destroyed nodes leave at the end of a frame, so only after it can the root be expected
    // empty.
    stage.EndFrame();
    EXPECT_TRUE(root.Children().empty());
}

} // namespace
} // namespace vg
