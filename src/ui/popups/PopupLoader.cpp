/*
 * Builds each popup once per key, and finds the one in front by walking the layer's children from
 * the last, since a popup moves to the end when it opens. Each tick serves the back key first and
 * then runs at most one queued preload.
 */
#include "ui/popups/PopupLoader.h"

#include "base/log/GameLogger.h"
#include "engine/input/Input.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Stage.h"

namespace vg {

Popup* PopupLoader::GetOrLoad(std::string_view key, Popup& (*addBehaviour)(Node&)) {
    if (Popup* cached = _cache.ValueOr(key).Get()) return cached;
    const std::string prefab = fmt::format("popups/{}", key);
    if (!_deps.prefabs.Exists(prefab)) {
        GameLogger::LogError("POPUP", "Failed to instantiate popup: {0}", key);
        return nullptr;
    }
    try {
        if (!_layer) _layer = _deps.stage.PersistentScene().Root().Instantiate("ui/popup_layer");
        Node& node = _layer->Instantiate(prefab, false);
        // Destroys the node if a step below throws; otherwise the layer would keep a popup that
        // the cache doesn't know, and each new request would add another.
        Guard discard([&node] { node.Destroy(); });
        node.SetName(std::string(key));
        Popup& popup = addBehaviour(node);
        // The layer is also where popups rest while hidden.
        popup.SetHomeParent(*_layer);
        discard.Dismiss();
        _cache[std::string(key)] = popup;
        return &popup;
    } catch (const std::exception& error) {
        GameLogger::LogError("POPUP", "Error loading popup: {0}\n{1}", key, error.what());
        return nullptr;
    }
}

// Counts a popup that is still fading out. A back press in that time goes to it and is ignored, so
// the popup beneath doesn't close by surprise.
Popup* PopupLoader::FrontPopup() const {
    if (!_layer) return nullptr;
    const auto nodes = _layer->Children();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
        if (Popup* popup = (*node)->IsActiveSelf() ? (*node)->TryGet<Popup>() : nullptr) return popup;
    return nullptr;
}

Popup* PopupLoader::FrontShowingPopup() const {
    if (!_layer) return nullptr;
    const auto nodes = _layer->Children();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
        if (Popup* popup = (*node)->IsActiveSelf() ? (*node)->TryGet<Popup>() : nullptr; popup && popup->IsShowing())
            return popup;
    return nullptr;
}

void PopupLoader::Tick() {
    if (_deps.input.KeyWentDown(Key::Escape))
        if (Popup* popup = FrontPopup()) popup->OnBackPressed();

    if (_preloads.empty()) return;
    // Taken off the queue before it runs, because its callback may queue another preload and so
    // move the vector's elements.
    const auto preload = std::move(_preloads.front());
    _preloads.erase(_preloads.begin());
    preload();
}

} // namespace vg
