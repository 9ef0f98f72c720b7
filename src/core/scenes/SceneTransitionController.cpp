/*
 * Turns the scene commands into coroutines that close the overlay, swap what lies behind it and
 * open it again. Both share `_isTransitioning`, which the subscriptions check before they spawn
 * anything. The menu is hidden or shown only while the screen is covered, and gets its input back
 * only after the overlay has opened.
 */
#include "core/scenes/SceneTransitionController.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "core/messages/AudioMessages.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/SceneTransitionOverlay.h"
#include "engine/scene/Stage.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "UI";

/// A sender's failure must not leave the player behind the overlay.
void Notify(const std::function<void()>& callback) {
    if (callback) RunLogged(Tag, callback);
}

} // namespace

SceneTransitionController::SceneTransitionController(Deps deps) : _deps(deps) {
    _deps.tasks.Keep(_deps.router.Subscribe<SceneTransitionCommand>([this](const SceneTransitionCommand& command) {
        if (!_isTransitioning) _deps.tasks.Spawn(ExecuteSceneTransition(command));
    }));
    _deps.tasks.Keep(
        _deps.router.Subscribe<SceneUnloadTransitionCommand>([this](const SceneUnloadTransitionCommand& command) {
            if (!_isTransitioning) _deps.tasks.Spawn(ExecuteSceneUnload(command));
        }));
}

// Takes the command by value: the coroutine outlives the publisher's message, and still needs the
// callbacks after several waits.
Task<> SceneTransitionController::ExecuteSceneTransition(SceneTransitionCommand command) {
    // Leaves before the flag and the signals, so asking for a loaded scene changes nothing, and
    // neither callback runs.
    if (_deps.scenes.Find(command.sceneIndex)) co_return;

    // Lives in the coroutine's frame, so the flag drops however the coroutine ends.
    const Guard transitioning = Guard::Raise(_isTransitioning);
    OnMenuInteractableChanged.Emit(false);
    co_await Overlay().PlayZoomOutAnimation();
    OnMenuVisibleChanged.Emit(false);
    Notify(command.onBeforeLoad);

    // A failed load is logged rather than thrown on, since the overlay still has to open. The menu
    // then becomes visible here and takes input again at the end.
    const bool loaded = RunLogged(Tag, [&] { _deps.scenes.Load(command.sceneIndex, command.parentScope); });
    if (!loaded) OnMenuVisibleChanged.Emit(true);
    co_await _deps.stage.GetScheduler().NextFrame();
    // Also after a failure: this is where senders take their own covers down.
    Notify(command.onAfterLoad);
    co_await Overlay().PlayZoomInAnimation();
    if (!loaded) OnMenuInteractableChanged.Emit(true);
}

Task<> SceneTransitionController::ExecuteSceneUnload(SceneUnloadTransitionCommand command) {
    Scheduler& scheduler = _deps.stage.GetScheduler();
    const Guard transitioning = Guard::Raise(_isTransitioning);
    co_await Overlay().PlayZoomOutAnimation();
    // The menu is back, with a frame to itself, before the scene goes, so the opening overlay has
    // something to reveal.
    OnMenuVisibleChanged.Emit(true);
    co_await scheduler.NextFrame();

    Notify(command.onBeforeUnload);
    // Does nothing when the scene isn't loaded; the rest of the sequence runs all the same.
    _deps.scenes.Unload(command.sceneIndex);
    co_await scheduler.NextFrame();
    _deps.router.Publish(PlayMusicEvent{MusicId::Menu});
    Notify(command.onAfterUnload);
    co_await Overlay().PlayZoomInAnimation();
    OnMenuInteractableChanged.Emit(true);
}

SceneTransitionOverlay& SceneTransitionController::Overlay() {
    if (!_overlay) {
        // Made on first use and kept under the persistent scene, so that it outlasts the scenes it
        // covers.
        Node& node = _deps.stage.PersistentScene().Root().Instantiate(SceneTransitionOverlay::Prefab, false);
        _overlay = &node.Add<SceneTransitionOverlay>();
    }
    return *_overlay;
}

} // namespace vg
