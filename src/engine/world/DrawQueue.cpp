#include "engine/world/DrawQueue.h"

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/world/SortingGroup.h"

#include <algorithm>
#include <bit>

namespace vg {

void DrawQueue::Collect(const Node& root, const Rect& view, BlindRoot blind) {
    // A little wider than the view, so that rounding never loses what touches its edge.
    _view = view.Expanded(std::max(view.Width(), view.Height()) * 1e-3f);
    Visit(root, {.key = {.depth = _defaultLayer.depth}}, blind);
}

void DrawQueue::Flush(DrawList& list) {
    std::ranges::sort(_items, [](const Item& a, const Item& b) { return a.key < b.key; });
    for (const Item& item : _items) {
        const Node& node = item.drawable->GetNode();
        if (item.mask != NoMask) list.PushClip(_masks[static_cast<std::size_t>(item.mask)]);
        list.SetTransform(node.LocalToWorld());
        item.drawable->Draw(list, node.Tint().WithAlpha(node.Tint().a * item.alpha));
        if (item.mask != NoMask) list.PopClip();
    }
    _items.clear();
    _masks.clear();
    _groupCount = 0;
}

void DrawQueue::Visit(const Node& node, Inheritance inherited, BlindRoot blind) {
    inherited.alpha *= node.Alpha();
    if (!node.IsActiveInHierarchy() || inherited.alpha <= 0) return;

    const std::size_t first = _items.size();
    // Most behaviours of a crowd draw nothing, and are not looked at.
    const auto behaviours = node.Behaviours();
    for (std::uint64_t mask = node.DrawingMask(); mask != 0; mask &= mask - 1) {
        const auto bit = static_cast<std::size_t>(std::countr_zero(mask));
        const std::size_t end = bit == Node::DrawingMaskBits - 1 ? behaviours.size() : bit + 1;
        for (std::size_t index = bit; index < end; ++index) {
            Behaviour& behaviour = *behaviours[index];
            if (!behaviour.IsRunning()) continue;
            switch (behaviour.GetDrawRole()) {
            case DrawRole::Drawable:
                if (IsInView(static_cast<const Drawable&>(behaviour)))
                    _items.push_back({.drawable = static_cast<Drawable*>(&behaviour)});
                break;
            case DrawRole::Group: EnterGroup(static_cast<const SortingGroup&>(behaviour), inherited.key); break;
            case DrawRole::Mask: EnterMask(node, inherited.mask); break;
            case DrawRole::Blind:
                if (blind == BlindRoot::Skip) return _items.resize(first);
                break;
            case DrawRole::None: break;
            }
        }
    }
    // Only now is the node's place known: its group may come after its drawables.
    for (std::size_t index = first; index < _items.size(); ++index) {
        inherited.key.sequence = static_cast<int>(index);
        _items[index] = {inherited.key, _items[index].drawable, inherited.alpha, inherited.mask};
    }
    // The nodes of a crowd lie all over memory. Each is fetched two siblings ahead, and what it draws with one ahead.
    const auto children = node.ActiveChildren();
    for (std::size_t index = 0; index < children.size(); ++index) {
        if (index + 2 < children.size()) __builtin_prefetch(children[index + 2]);
        if (index + 1 < children.size() && children[index + 1]->DrawingMask() != 0)
            __builtin_prefetch(children[index + 1]->Behaviours().data());
        Visit(*children[index], inherited, BlindRoot::Skip);
    }
}

bool DrawQueue::IsInView(const Drawable& drawable) const {
    const std::optional<Rect> bounds = drawable.DrawnBounds();
    if (!bounds) return true;
    return !bounds->IsEmpty() && drawable.GetNode().LocalToWorld().Bounds(*bounds).Overlaps(_view);
}

void DrawQueue::EnterGroup(const SortingGroup& group, SortKey& key) {
    const auto& layer = group.Layer();
    if (!layer) {
        key.orderInGroup += group.Order();
        return;
    }
    const float y = layer->sortsByY ? group.GetNode().WorldPosition().y : 0;
    // A NaN would break the ordering that the sort relies on.
    key = {.depth = layer->depth, .order = group.Order(), .nearness = std::isnan(y) ? 0 : -y, .group = ++_groupCount};
}

void DrawQueue::EnterMask(const Node& node, int& mask) {
    const Rect rect = node.WorldRect();
    _masks.push_back(mask == NoMask ? rect : rect.Intersection(_masks[static_cast<std::size_t>(mask)]));
    mask = static_cast<int>(_masks.size()) - 1;
}

} // namespace vg
