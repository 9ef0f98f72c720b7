#pragma once

#include "base/Lifetime.h"
#include "core/messages/SceneMessages.h"

#include <map>
#include <string>

namespace vg {

class Scene;
class Stage;

/// Knows how each of the game's scenes is made. A scene is a child scope and a tree of nodes, which end together.
/// Features don't call this: they send a `SceneTransitionCommand`.
class SceneLoader final {
public:
    /// Registers the scene's services. The scope already offers the scene, as `Scene`, and is started afterwards.
    using Installer = std::function<void(Scope&)>;

    struct Deps {
        Stage& stage;
        Scope& root;
    };
    explicit SceneLoader(Deps deps) : _deps(deps) {}

    void Register(SceneIndex index, std::string name, Installer install);
    bool IsRegistered(SceneIndex index) const { return _entries.contains(index); }

    /// Under `parent`, or the root scope. When it throws, nothing of the scene is left.
    Scene& Load(SceneIndex index, Scope* parent = nullptr);
    /// The scene is freed at the end of the frame.
    void Unload(SceneIndex index);
    /// Null while it isn't loaded.
    Scene* Find(SceneIndex index) const;

private:
    struct Entry {
        std::string name;
        Installer install;
        Handle<Scene> loaded;
    };

    Deps _deps;
    std::map<SceneIndex, Entry> _entries;
};

} // namespace vg
