#include "base/Error.h"
#include "base/Guard.h"
#include "base/container/Scope.h"
#include "base/files/AssetFiles.h"
#include "base/tasks/Scheduler.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Stage.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Witness final : public Behaviour {
public:
    struct Deps {
        Trace& trace;
    };
    Witness(Node& node, Deps deps) : Behaviour(node), _trace(deps.trace) { Spawn(Linger()); }

    std::function<void()> onUpdate;

private:
    void Note(std::string what) { _trace.push_back(GetNode().Name() + " " + what); }
    void OnAwake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnUpdate() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
    Task<> Linger() {
        const Guard leave([this] { Note("task ends"); });
        co_await Delay(100);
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
    ~SceneTest() override { stage.Shutdown(); }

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
    parent.CreateChild("b").Add<Witness>();
    EXPECT_THAT(Taken(), ElementsAre());
    parent.SetActive(true);
    EXPECT_THAT(Taken(), ElementsAre("b awake", "b enable"));
    stage.Update();
    parent.SetActive(false);
    stage.Update();
    parent.SetActive(true);
    stage.Update();
    EXPECT_THAT(Taken(), ElementsAre("b start", "b update", "b disable", "b enable", "b update"));
}

TEST_F(SceneTest, ANodeCanDestroyItselfAndItsParentFromItsUpdate) {
    Node& parent = root.CreateChild("a");
    Node& child = parent.CreateChild("b");
    const Handle<Witness> witness = child.Add<Witness>();
    parent.Add<Witness>();
    stage.Update();
    witness->onUpdate = [&] {
        child.Destroy();
        parent.Destroy();
    };
    Taken();

    stage.Update();
    EXPECT_FALSE(witness);
    EXPECT_THAT(Taken(), ElementsAre("b update", "b disable", "a disable"));
    stage.EndFrame();
    stage.Update();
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

TEST_F(SceneTest, ReparentingKeepsTheLocalOrTheWorldPose) {
    Node& turned = root.CreateChild();
    turned.SetPosition({10, 0});
    turned.SetRotation(90);
    turned.SetScale(2);
    Node& node = root.CreateChild();
    node.SetPosition({1, 0});

    node.SetParent(turned);
    EXPECT_LT(Distance(node.WorldPosition(), {10, 2}), 1e-4f);
    node.SetParent(root, KeepPose::World);
    EXPECT_LT(Distance(node.Position(), {10, 2}), 1e-4f);
    EXPECT_NEAR(node.Rotation(), 90, 1e-3f);
    EXPECT_NEAR(node.Scale().y, 2, 1e-4f);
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
    EXPECT_EQ(window.Find("foot").WorldRect().max, Vec2(92, -72));
}

TEST_F(SceneTest, ABrokenPrefabNamesFileAndLineAndLeavesNothingBehind) {
    for (const std::string place : {"misspelt.xml:2", "bad_value.xml:3", "malformed.xml:3", "endless.xml:2"}) {
        const auto instantiate = [&] { root.Instantiate(place.substr(0, place.find('.'))); };
        EXPECT_THAT(instantiate, testing::ThrowsMessage<Error>(testing::HasSubstr(place)));
    }
    stage.EndFrame();
    EXPECT_TRUE(root.Children().empty());
}

} // namespace
} // namespace vg
