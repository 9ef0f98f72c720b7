#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

/// Switches that hold for a node and everything below it. They are independent of each other and of the node's alpha:
/// an invisible panel still blocks taps.
class PanelGroup final : public Behaviour {
public:
    using Behaviour::Behaviour;

    /// While off, the controls below swallow taps without answering them.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// While off, taps pass through to whatever lies behind.
    bool BlocksTaps() const { return _blocksTaps; }
    void SetBlocksTaps(bool blocks) { _blocksTaps = blocks; }

    /// Drains the colour from the pictures below.
    bool IsGreyed() const { return _greyed; }
    void SetGreyed(bool greyed) { _greyed = greyed; }

private:
    bool _interactable = true;
    bool _blocksTaps = true;
    bool _greyed = false;
};

/// Confines the drawing of a node's children, and taps on them, to its rectangle.
class ClipRect final : public Behaviour {
public:
    using Behaviour::Behaviour;
};

/// Whether a group on `node` or above has a switch in this state: `AnyGroup(node, &PanelGroup::IsGreyed, true)`.
inline bool AnyGroup(const Node& node, bool (PanelGroup::*setting)() const, bool state) {
    const PanelGroup* group = node.TryGet<PanelGroup>();
    if (group && (group->*setting)() == state) return true;
    return node.Parent() && AnyGroup(*node.Parent(), setting, state);
}

} // namespace vg
