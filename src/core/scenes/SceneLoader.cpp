/*
 * Creates a registered scene with its own child scope, and ends both again. The handle in each
 * entry tells whether the scene is loaded, and `Load`, `Unload` and `Find` all go by it.
 */
#include "core/scenes/SceneLoader.h"

#include "base/Error.h"
#include "base/Guard.h"
#include "base/container/Scope.h"
#include "engine/scene/Stage.h"

namespace vg {

void SceneLoader::Register(SceneIndex index, std::string name, Installer install) {
    _entries[index] = {std::move(name), std::move(install), {}};
}

Scene& SceneLoader::Load(SceneIndex index, Scope* parent) {
    if (!IsRegistered(index)) throw Error("there is no scene {}", static_cast<int>(index));
    Entry& entry = _entries.at(index);
    if (entry.loaded) throw Error("the scene {} is already loaded", entry.name);

    Scope& scope = (parent ? *parent : _deps.root).CreateChild();
    Scene& scene = _deps.stage.CreateScene(entry.name, scope);
    entry.loaded = scene;
    // Covers a throw from the installer or from `Start`. `Unload` finds the scene through
    // `entry.loaded`, so that must be set before this guard exists.
    Guard undo([this, index] { Unload(index); });
    scope.AddInstance(scene);
    entry.install(scope);
    scope.Start();
    undo.Dismiss();
    return scene;
}

void SceneLoader::Unload(SceneIndex index) {
    Scene* scene = Find(index);
    if (!scene) return;
    scene->Unload();
    scene->GetScope().End();
}

// An index that was never registered and a scene that isn't loaded both give null.
Scene* SceneLoader::Find(SceneIndex index) const {
    const auto entry = _entries.find(index);
    return entry == _entries.end() ? nullptr : entry->second.loaded.Get();
}

} // namespace vg
