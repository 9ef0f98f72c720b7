#include "tools/driver/PvpCommands.h"

#include "base/Error.h"
#include "base/container/Scope.h"
#include "core/messages/EventBus.h"
#include "core/messages/SceneMessages.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/SceneTransitionController.h"
#include "pvp/scene/PvpSceneRequest.h"
#include "tools/driver/Driver.h"
#include "tools/driver/ScriptLine.h"

#include <string>

namespace vg {
namespace {

constexpr float TransitionTimeout = 10;

void WaitForTransition(Driver& driver) {
    driver.Retry(TransitionTimeout, [&driver] {
        if (driver.Root().Get<SceneTransitionController>().IsTransitioning())
            throw Error("the change of scene never ended");
    });
}

} // namespace

void StartPvp(Driver& driver, const ScriptLine& line) {
    driver.WaitUntilReady();
    WaitForTransition(driver);
    Scope& root = driver.Root();
    if (root.Get<SceneLoader>().Find(SceneIndex::Pvp)) throw Error("a match is running already");

    PvpSceneRequest& request = root.Get<PvpSceneRequest>();
    for (std::size_t index = 0; index < line.ArgumentCount(); ++index) {
        const std::string& word = line.Word(index);
        if (word == "--seed") {
            if (index + 1 >= line.ArgumentCount()) throw Error("--seed needs a number");
            request.seed = static_cast<int>(line.Number(++index));
        } else {
            request.fileName = word;
        }
    }
    EventBus::Publish(SceneTransitionCommand{SceneIndex::Pvp});
    WaitForTransition(driver);
}

} // namespace vg
