#include "engine/ui/LayoutItem.h"

#include "engine/ui/ILayoutElement.h"

#include <cstddef>
#include <typeinfo>
#include <unordered_map>

namespace vg {

ILayoutElement* LayoutElementOf(const Node& node) {
    // Casting across from a behaviour to the interface searches the class's bases by their names, and the screen's
    // layout would do it for every behaviour of every node on it, each frame. A class's answer never changes: whether
    // it is an element, and how far that part of it lies from its behaviour part.
    struct Part {
        bool isElement = false;
        std::ptrdiff_t offset = 0;
    };
    thread_local std::unordered_map<const std::type_info*, Part> parts;
    for (Behaviour* behaviour : node.Behaviours()) {
        auto [found, isNew] = parts.try_emplace(&typeid(*behaviour));
        Part& part = found->second;
        if (isNew) {
            if (auto* element = dynamic_cast<ILayoutElement*>(behaviour))
                part = {.isElement = true,
                        .offset = reinterpret_cast<char*>(element) - reinterpret_cast<char*>(behaviour)};
        }
        if (part.isElement) return reinterpret_cast<ILayoutElement*>(reinterpret_cast<char*>(behaviour) + part.offset);
    }
    return nullptr;
}

float LayoutItem::FixedSize(int axis) const {
    if (Stretches(axis)) return 0;
    // A size other than the one last assigned was set from outside, and holds.
    const float size = GetNode().Size()[axis];
    return size != _assigned[axis] ? size : _fixed[axis];
}

float LayoutItem::PreferredWidth() const {
    if (!IsAutomatic(0)) return FixedSize(0);
    const auto* content = LayoutElementOf(GetNode());
    return Limit(0, content ? content->MeasureWidth() : 0);
}

float LayoutItem::PreferredHeight(float width) const {
    if (!IsAutomatic(1)) return FixedSize(1);
    const auto* content = LayoutElementOf(GetNode());
    return Limit(1, content ? content->MeasureHeight(width) : 0);
}

void LayoutItem::Assign(Vec2 size) {
    _fixed = {FixedSize(0), FixedSize(1)};
    Node& node = GetNode();
    if (node.Size() != size) node.SetSize(size);
    _assigned = node.Size();
}

Vec2 LayoutItem::PositionFor(const Rect& slot) const {
    const Node& node = GetNode();
    const Vec2 anchor = node.AnchorMin() + (node.AnchorMax() - node.AnchorMin()) * node.Pivot();
    return slot.PointAt(node.Pivot()) - node.Parent()->LocalRect().PointAt(anchor);
}

void LayoutItem::FitToContent() {
    if (!fitsContent) return;
    Vec2 size = GetNode().Size();
    if (!Stretches(0)) size.x = PreferredWidth();
    if (!Stretches(1)) size.y = PreferredHeight(size.x);
    Assign(size);
}

} // namespace vg
