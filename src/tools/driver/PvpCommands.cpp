/*
 * Starts and ends PvP matches for driver scripts. StartPvp writes the script's arguments into the
 * shared PvpSceneRequest, then asks for the scene over the event bus and waits out the change.
 * EndPvp reaches the running match through that scene's own scope.
 */
#include "tools/driver/PvpCommands.h"

#include "base/Error.h"
#include "base/container/Scope.h"
#include "core/messages/EventBus.h"
#include "core/messages/SceneMessages.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/SceneTransitionController.h"
#include "engine/scene/Scene.h"
#include "pvp/scene/PvpSceneRequest.h"
#include "pvp/scene/PvpSceneStarter.h"
#include "pvp/sim/PvpMatch.h"
#include "tools/driver/Driver.h"
#include "tools/driver/ScriptLine.h"

#include <string>

namespace vg {
namespace {

constexpr float TransitionTimeout = 10;

// Throwing tells Retry that the change is still going on; the message surfaces only if the time
// runs out.
void WaitForTransition(Driver& driver) {
    driver.Retry(TransitionTimeout, [&driver] {
        if (driver.Root().Get<SceneTransitionController>().IsTransitioning())
            throw Error("the change of scene never ended");
    });
}

} // namespace

void StartPvp(Driver& driver, const ScriptLine& line) {
    driver.WaitUntilReady();
    // A change already under way could make the check below out of date.
    WaitForTransition(driver);
    Scope& root = driver.Root();
    if (root.Get<SceneLoader>().Find(SceneIndex::Pvp)) throw Error("a match is running already");

    PvpSceneRequest& request = root.Get<PvpSceneRequest>();
    for (std::size_t index = 0; index < line.ArgumentCount(); ++index) {
        const std::string& word = line.Word(index);
        if (word == "--seed") {
            // In "name --seed 7" the flag is at index 1 of 3, so a number follows; as the last
            // word it has none.
            if (index + 1 >= line.ArgumentCount()) throw Error("--seed needs a number");
            // The increment also steps past the number, which would otherwise be taken for a file
            // name.
            request.seed = static_cast<int>(line.Number(++index));
        } else {
            request.fileName = word;
        }
    }
    EventBus::Publish(SceneTransitionCommand{SceneIndex::Pvp});
    WaitForTransition(driver);
}

void EndPvp(Driver& driver, const ScriptLine& line) {
    const Scene* scene = driver.Root().Get<SceneLoader>().Find(SceneIndex::Pvp);
    // A missing scene and a scene without a match both end in the same error.
    PvpMatch* match = scene ? scene->GetScope().Get<PvpSceneStarter>().Match() : nullptr;
    if (!match) throw Error("no match is running");
    const bool isWin = line.Switch(1, "win", "lose");
    if (line.Switch(0, "match", "round"))
        match->DebugEndMatch(isWin);
    else
        match->DebugEndRound(isWin);
    driver.RunFrames();
}

} // namespace vg
