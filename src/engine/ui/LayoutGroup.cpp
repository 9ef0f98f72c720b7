#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutItem.h"

namespace vg {
namespace {

/// A place that has shifted by less than this is the same place.
constexpr float Tolerance = 0.01f;

} // namespace

void LayoutGroup::Arrange() {
    const Items items = GatherItems();
    const Rect rect = GetNode().LocalRect();
    const Rect area{rect.min + Vec2{_padding.left, _padding.bottom}, rect.max - Vec2{_padding.right, _padding.top}};
    const Slots slots = FindSlots(items, area);

    const int previousPass = _pass++;
    for (std::size_t i = 0; i < items.size(); ++i) {
        LayoutItem& item = *items[i];
        // Rounding in the slot's corners would otherwise make sizes flicker, and texts be set anew.
        const Vec2 size = item.GetNode().Size();
        item.Assign(Distance(size, slots[i].Size()) < Tolerance ? size : slots[i].Size());

        const Vec2 position = item.PositionFor(slots[i]);
        LayoutItem::Placement& last = item._placement;
        const bool known = last.group == this && last.pass == previousPass;
        const bool stays = known && Distance(last.position, position) <= Tolerance;
        last = {this, _pass, stays ? last.position : position};
        if (!stays) MoveChild(item.GetNode(), position);
    }
}

bool LayoutGroup::Places(const Node& child) const {
    if (!child.IsActiveSelf() || !AcceptsAnchors(child)) return false;
    const auto* item = child.TryGet<LayoutItem>();
    return !item || !item->ignored;
}

LayoutGroup::Items LayoutGroup::GatherItems() const {
    Items items;
    for (Node* child : GetNode().Children())
        if (Places(*child)) items.push_back(&LayoutItem::Of(*child));
    return items;
}

} // namespace vg
