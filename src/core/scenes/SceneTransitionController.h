#pragma once

#include "base/signals/Signal.h"
#include "base/tasks/Task.h"
#include "core/messages/SceneMessages.h"

namespace vg {

class Router;
class SceneLoader;
class SceneTransitionOverlay;
class Stage;
class TaskScope;

/// Carries out the two scene commands behind the overlay, one at a time.
class SceneTransitionController final {
public:
    struct Deps {
        SceneLoader& scenes;
        Stage& stage;
        Router& router;
        TaskScope& tasks;
    };
    explicit SceneTransitionController(Deps deps);

    bool IsTransitioning() const { return _isTransitioning; }

    /// The menu stays loaded under a battle. These tell it when to stop drawing and taking input, and to start again.
    Signal<bool> OnMenuVisibleChanged;
    Signal<bool> OnMenuInteractableChanged;

private:
    Task<> ExecuteSceneTransition(SceneTransitionCommand command);
    Task<> ExecuteSceneUnload(SceneUnloadTransitionCommand command);
    SceneTransitionOverlay& Overlay();

    Deps _deps;
    SceneTransitionOverlay* _overlay = nullptr;
    bool _isTransitioning = false;
};

} // namespace vg
