#pragma once

#include "base/containers/SmallVector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/PrefabElement.h"
#include "engine/ui/ILayoutElement.h"

namespace vg {

class LayoutItem;

/// Places a node's active children. It moves a child only when the child's place changes, so a tween may shake or fly
/// one without being fought.
class LayoutGroup : public Behaviour, public ILayoutElement {
public:
    LayoutGroup(Node& node, Insets padding) : Behaviour(node), _padding(padding) {}

    const Insets& Padding() const { return _padding; }
    void SetPadding(Insets padding) { _padding = padding; }

    void Arrange() final;
    bool Places(const Node& child) const final;

protected:
    using Items = SmallVector<LayoutItem*, 16>;
    using Slots = SmallVector<Rect, 16>;

    /// One rectangle for each item, inside `area`.
    virtual Slots FindSlots(const Items& items, const Rect& area) const = 0;
    /// False for a child whose anchors say that it has a place of its own.
    virtual bool AcceptsAnchors(const Node& child) const = 0;
    /// Takes a child to its new place.
    virtual void MoveChild(Node& child, Vec2 position) { child.SetPosition(position); }

    Items GatherItems() const;
    Vec2 PaddingSize() const { return {_padding.left + _padding.right, _padding.top + _padding.bottom}; }
    /// The next pass moves every child, also those whose place is the same.
    void ForgetPlaces() { ++_pass; }
    void OnDisable() override { ForgetPlaces(); }

private:
    Insets _padding;
    int _pass = 0;
};

} // namespace vg
