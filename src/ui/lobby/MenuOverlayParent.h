#pragma once

#include "base/Lifetime.h"
#include "engine/scene/Node.h"

namespace vg {

/// The node that holds the menu's header, where overlays of the menu go so that they stand and hide with it. The
/// menu's canvas names itself when it is built; until then, and with no menu at all, there is none.
class MenuOverlayParent final {
public:
    void Set(Node& parent) { _parent = parent; }
    [[nodiscard]] Node* Get() const { return _parent.Get(); }

private:
    Handle<Node> _parent;
};

} // namespace vg
