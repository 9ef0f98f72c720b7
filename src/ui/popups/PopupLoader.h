#pragma once

#include "base/container/EntryPoints.h"
#include "base/containers/OrderedMap.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKeys.h"

namespace vg {

class Input;

/// Makes each popup from its prefab on first request, and keeps it on the popup layer for the rest of the run. A
/// popup's `Deps` come from the root scope. It also hands the 'back' key to the popup in front.
class PopupLoader final : public ITickable {
public:
    struct Deps {
        Stage& stage;
        const Input& input;
    };
    explicit PopupLoader(Deps deps) : _deps(deps) {}

    /// Null when the popup can't be loaded, which is logged. The pointer holds for the whole run.
    template <class T> T* GetOrLoad(std::string_view key) {
        return dynamic_cast<T*>(GetOrLoad(key, [](Node& node) -> Popup& { return node.Add<T>(); }));
    }

    /// Loads, shows, and waits until closed. False when the popup could not be loaded or was showing already.
    /// Cancelling the task hides the popup.
    template <class T> Task<bool> ShowUntilClosed(std::string key, typename T::PopupData data) {
        T* popup = GetOrLoad<T>(key);
        if (!popup) co_return false;
        co_return co_await popup->ShowUntilClosed(std::move(data));
    }

    /// The same, for a caller who doesn't wait.
    template <class T> bool Show(std::string_view key, typename T::PopupData data) {
        T* popup = GetOrLoad<T>(key);
        return popup && popup->Show(std::move(data));
    }

    /// Loads the popup in one of the coming frames, one popup a frame, so that its first opening is quick.
    template <class T> void Preload(std::string key) {
        _preloads.push_back([this, key] { GetOrLoad<T>(key); });
    }

    bool IsCached(std::string_view key) const { return _cache.ValueOr(key).IsAlive(); }
    /// Null unless it has been loaded.
    Popup* FindCached(std::string_view key) const { return _cache.ValueOr(key).Get(); }
    /// A popup counts until its hide animation is over.
    bool HasAnyActivePopup() const { return FrontPopup() != nullptr; }
    /// The one in front of those that are showing and not on their way out, or null.
    Popup* FrontShowingPopup() const;

    void Tick() override;

private:
    Popup* GetOrLoad(std::string_view key, Popup& (*addBehaviour)(Node&));
    Popup* FrontPopup() const;

    Deps _deps;
    Handle<Node> _layer;
    OrderedMap<std::string, Handle<Popup>> _cache;
    std::vector<std::function<void()>> _preloads;
};

} // namespace vg
