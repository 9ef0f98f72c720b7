#pragma once

#include "base/containers/OrderedMap.h"
#include "engine/scene/Behaviour.h"

namespace vg {

/// Finds views by id, for code that can't be handed them. A view is listed for as long as its node exists.
class ViewRegistry final {
public:
    /// The first view of an id keeps it; a second is logged.
    void Register(const std::string& viewId, Node& view);
    void Unregister(const std::string& viewId) { _views[viewId] = nullptr; }

    /// The first `T` on or below the view, or null.
    template <class T> T* GetView(std::string_view viewId) const {
        const Handle<Node> view = _views.ValueOr(viewId);
        return view ? view->TryGetInChildren<T>() : nullptr;
    }

private:
    OrderedMap<std::string, Handle<Node>> _views;
};

} // namespace vg
