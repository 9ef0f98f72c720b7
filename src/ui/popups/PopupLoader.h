#pragma once

#include "base/container/EntryPoints.h"
#include "base/containers/OrderedMap.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>

namespace vg {

class Input;
class PrefabLibrary;

/// Makes each popup from its prefab on first request, and keeps it on the popup layer for the rest of the run. A
/// popup's `Deps` come from the root scope. It also hands the 'back' key to the popup in front.
class PopupLoader final : public ITickable {
public:
    struct Deps {
        Stage& stage;
        const Input& input;
        const PrefabLibrary& prefabs;
    };
    explicit PopupLoader(Deps deps) : _deps(deps) {}

    /// Null when the popup can't be loaded, which is logged. The pointer holds for the whole run.
    template <class T> T* GetOrLoad(PopupKey key) {
        return dynamic_cast<T*>(GetOrLoad(key, [](Node& node) -> Popup& { return node.Add<T>(); }));
    }
    template <KeyedPopup T> T* GetOrLoad() { return GetOrLoad<T>(T::Key); }

    /// Loads, shows, and waits until closed. False when the popup could not be loaded or was showing already.
    /// Cancelling the task hides the popup.
    template <class T> Task<bool> ShowUntilClosed(PopupKey key, typename T::PopupData data) {
        return ShowLoadedUntilClosed(GetOrLoad<T>(key), std::move(data));
    }
    template <KeyedPopup T> Task<bool> ShowUntilClosed(typename T::PopupData data) {
        return ShowUntilClosed<T>(T::Key, std::move(data));
    }

    /// The same, for a caller who doesn't wait.
    template <class T> bool Show(PopupKey key, typename T::PopupData data) {
        T* popup = GetOrLoad<T>(key);
        return popup && popup->Show(std::move(data));
    }
    template <KeyedPopup T> bool Show(typename T::PopupData data) { return Show<T>(T::Key, std::move(data)); }

    /// Loads the popup in one of the coming frames, one popup a frame, so that its first opening is quick.
    /// Makes the popup on a later frame; `loaded` then hears whether it could.
    template <class T> void Preload(PopupKey key, std::function<void(T*)> loaded = {}) {
        _preloads.push_back([this, key = std::string(key), loaded = std::move(loaded)] {
            T* popup = GetOrLoad<T>(key);
            if (loaded) loaded(popup);
        });
    }
    template <KeyedPopup T> void Preload(std::function<void(T*)> loaded = {}) { Preload<T>(T::Key, std::move(loaded)); }

    bool IsCached(std::string_view key) const { return _cache.ValueOr(key).IsAlive(); }
    /// Null unless it has been loaded.
    Popup* FindCached(std::string_view key) const { return _cache.ValueOr(key).Get(); }
    /// A popup counts until its hide animation is over.
    bool HasAnyActivePopup() const { return FrontPopup() != nullptr; }
    /// The one in front of those that are showing and not on their way out, or null.
    Popup* FrontShowingPopup() const;

    void Tick() override;

private:
    template <class T> static Task<bool> ShowLoadedUntilClosed(T* popup, typename T::PopupData data) {
        if (!popup) co_return false;
        co_return co_await popup->ShowUntilClosed(std::move(data));
    }
    Popup* GetOrLoad(PopupKey key, Popup& (*addBehaviour)(Node&));
    Popup* FrontPopup() const;

    Deps _deps;
    Handle<Node> _layer;
    OrderedMap<std::string, Handle<Popup>> _cache;
    std::vector<std::function<void()>> _preloads;
};

} // namespace vg
