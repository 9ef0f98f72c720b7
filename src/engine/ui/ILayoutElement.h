#pragma once

namespace vg {

class Node;

/// A behaviour that knows how much room its content needs, and may place its node's children. Widths are settled
/// before heights, because a text's height depends on where it wraps.
class ILayoutElement {
public:
    virtual float MeasureWidth() const = 0;
    virtual float MeasureHeight(float width) const = 0;

    /// Places the children inside the node's present rectangle.
    virtual void Arrange() {}
    /// Whether `Arrange` decides this child's rectangle.
    virtual bool Places(const Node& /*child*/) const { return false; }

protected:
    ~ILayoutElement() = default;
};

/// The first of the node's behaviours that is a layout element, as `node.TryGet<ILayoutElement>()` finds it, but asked
/// of each class of behaviour once rather than of each behaviour at every layout.
ILayoutElement* LayoutElementOf(const Node& node);

} // namespace vg
