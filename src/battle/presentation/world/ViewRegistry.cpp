/*
 * Registers a view under an id only while that id's handle is empty, as it is after Unregister.
 */
#include "battle/presentation/world/ViewRegistry.h"

#include "base/log/GameLogger.h"

namespace vg {

void ViewRegistry::Register(const std::string& viewId, Node& view) {
    Handle<Node>& holder = _views[viewId];
    if (holder)
        GameLogger::LogWarning("UI", "ViewRegistry: A view with the ID '{}' is already registered.", viewId);
    else
        holder = view;
}

} // namespace vg
