/*
 * Drives scene changes by publishing commands on the event bus and running two seconds of frames
 * to play them out. Menu signals, the callbacks in a command and the scene's own builder append to
 * one list of steps, so a single comparison proves their order. A load that throws must still end
 * with the menu shown and unlocked.
 */
#include "base/Error.h"
#include "base/tasks/TaskScope.h"
#include "core/audio/AudioManager.h"
#include "core/messages/EventBus.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/SceneTransitionController.h"
#include "engine/scene/Scene.h"
#include "tests/core/support/CoreFixture.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

using testing::ElementsAre;

class SceneTransitions : public CoreFixture {
protected:
    SceneTransitions() {
        scope.Start();
        auto& transitions = Get<SceneTransitionController>();
        scope.Tasks().Listen(transitions.OnMenuVisibleChanged,
                             [this](bool on) { steps.push_back(on ? "show" : "hide"); });
        scope.Tasks().Listen(transitions.OnMenuInteractableChanged,
                             [this](bool on) { steps.push_back(on ? "unlock" : "lock"); });
    }

    auto Step(std::string name) {
        return [this, name] { steps.push_back(name); };
    }
    bool OverlayShows() { return Root().Find("iris").IsActiveInHierarchy(); }

    std::vector<std::string> steps;
    // Taken before the constructor's body runs, and so before scope.Start().
    SceneLoader& scenes = Get<SceneLoader>();
};

TEST_F(SceneTransitions, ABattleComesAndGoesBehindTheOverlayEvenWhilePaused) {
    scenes.Register(SceneIndex::Gameplay, "Battle", [this](Scope&) { steps.push_back("load"); });
    // With game time stopped, the transition can finish only if it runs on unscaled time.
    Get<Scheduler>().SetTimeScale(0);

    EventBus::Publish(SceneTransitionCommand{.onBeforeLoad = Step("before"), .onAfterLoad = Step("after")});
    // Comes while the load is still under way and is ignored: its step is missing from the list
    // below.
    EventBus::Publish(SceneUnloadTransitionCommand{.onBeforeUnload = Step("dropped")});
    EXPECT_TRUE(OverlayShows());
    RunSeconds(2);
    EXPECT_THAT(std::exchange(steps, {}), ElementsAre("lock", "hide", "before", "load", "after"));
    EXPECT_FALSE(OverlayShows());

    const Handle<Scene> battle = scenes.Find(SceneIndex::Gameplay);
    ASSERT_TRUE(battle);
    EventBus::Publish(SceneUnloadTransitionCommand{.onBeforeUnload = Step("before"), .onAfterUnload = Step("after")});
    RunSeconds(2);
    EXPECT_THAT(steps, ElementsAre("show", "before", "after", "unlock"));
    EXPECT_FALSE(battle);
    EXPECT_TRUE(Get<AudioManager>().MusicChannel().IsLooping());
}

TEST_F(SceneTransitions, AFailedLoadGivesTheMenuBack) {
    scenes.Register(SceneIndex::Gameplay, "Battle", [](Scope& battle) {
        // A child exists by the time of the throw, so a partly built scene has to be taken down
        // again.
        battle.Get<Scene>().Root().CreateChild("half built");
        throw Error("no waves");
    });
    EventBus::Publish(SceneTransitionCommand{});
    RunSeconds(2);

    EXPECT_THAT(steps, ElementsAre("lock", "hide", "show", "unlock"));
    EXPECT_FALSE(OverlayShows());
    EXPECT_FALSE(scenes.Find(SceneIndex::Gameplay));
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(testing::HasSubstr("no waves")));
}

} // namespace
} // namespace vg
