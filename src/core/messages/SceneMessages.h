#pragma once

#include <functional>

// The only way to change scenes. The menu stays loaded for the whole run, and a battle is laid over it.
// A command that arrives during a transition is dropped.

namespace vg {

class Scope;

/// The scenes that the app shows, one at a time.
enum class SceneIndex { MainMenu, Gameplay, Pvp };

struct SceneTransitionCommand {
    SceneIndex sceneIndex = SceneIndex::Gameplay;
    /// The parent of the scene's scope; the root scope when null.
    Scope* parentScope = nullptr;
    /// Both run while the overlay covers the screen.
    std::function<void()> onBeforeLoad = {};
    std::function<void()> onAfterLoad = {};
};

struct SceneUnloadTransitionCommand {
    SceneIndex sceneIndex = SceneIndex::Gameplay;
    /// Both run while the overlay covers the screen.
    std::function<void()> onBeforeUnload = {};
    std::function<void()> onAfterUnload = {};
};

} // namespace vg
