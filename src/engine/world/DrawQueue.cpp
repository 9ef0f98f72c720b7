#include "engine/world/DrawQueue.h"

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

#include <algorithm>

namespace vg {

namespace {

/// How many steps ahead what a step draws is fetched.
constexpr std::size_t Ahead = 4;
constexpr std::size_t PrefetchedItems = 4;
constexpr std::size_t PrefetchedNodes = 2;

} // namespace

DrawQueue::~DrawQueue() = default;

void DrawQueue::Collect(const Node& root, const Rect& view, BlindRoot blind) {
    // A little wider than the view, so that rounding never loses what touches its edge.
    _view = view.Expanded(std::max(view.Width(), view.Height()) * 1e-3f);
    const std::span<const DrawnTree::Step> steps = TreeOf(root, blind).Update(root);

    // The steps are read in the order of a walk from the root, each with what the nodes above it hand down.
    Inheritance inherited{.key = {.depth = _defaultLayer.depth}};
    _scopes.clear();
    for (std::size_t index = 0; index < steps.size(); ++index) {
        for (; !_scopes.empty() && _scopes.back().end == index; _scopes.pop_back()) inherited = _scopes.back().outside;
        // What a step draws lies all over memory, and is fetched a few steps ahead.
        if (index + Ahead < steps.size()) {
            const DrawnTree::Step& ahead = steps[index + Ahead];
            __builtin_prefetch(ahead.node);
            if (ahead.drawable) __builtin_prefetch(ahead.drawable);
        }
        const DrawnTree::Step& step = steps[index];
        switch (step.kind) {
        case DrawnTree::StepKind::Node:
            if (!step.scoped) break;
            _scopes.push_back({index + step.span, inherited});
            inherited.alpha *= step.alpha;
            if (inherited.alpha <= 0) index += step.span - 1;
            break;
        case DrawnTree::StepKind::Group: EnterGroup(step, inherited.key); break;
        case DrawnTree::StepKind::Mask: EnterMask(*step.node, inherited.mask); break;
        case DrawnTree::StepKind::Drawable: Gather(step, inherited); break;
        }
    }
}

DrawnTree& DrawQueue::TreeOf(const Node& root, BlindRoot blind) {
    const bool enters = blind == BlindRoot::Enter;
    std::erase_if(_trees, [](const auto& tree) { return tree->IsGone(); });
    for (const auto& tree : _trees)
        if (tree->IsOf(root, enters)) return *tree;
    return *_trees.emplace_back(std::make_unique<DrawnTree>(root, enters));
}

void DrawQueue::Gather(const DrawnTree::Step& step, const Inheritance& inherited) {
    Drawable& drawable = *step.drawable;
    if (!IsInView(drawable, *step.node)) return;
    Item& item = _items.emplace_back(
        Item{.key = inherited.key, .drawable = &drawable, .alpha = inherited.alpha, .mask = inherited.mask});
    item.key.sequence = static_cast<int>(_items.size()) - 1;
}

void DrawQueue::Flush(DrawList& list) {
    std::ranges::sort(_items, [](const Item& a, const Item& b) { return a.key < b.key; });
    Draw(list);
    _items.clear();
    _masks.clear();
    _groupCount = 0;
}

void DrawQueue::Draw(DrawList& list) const {
    const std::size_t end = _items.size();
    for (std::size_t index = 0; index < end; ++index) {
        // The drawables and their nodes lie all over memory: each drawable is fetched four items ahead, and its node,
        // whose pose lies past its first line, two ahead.
        if (index + PrefetchedItems < end) __builtin_prefetch(_items[index + PrefetchedItems].drawable);
        if (index + PrefetchedNodes < end) {
            const auto* node = reinterpret_cast<const char*>(&_items[index + PrefetchedNodes].drawable->GetNode());
            __builtin_prefetch(node);
            __builtin_prefetch(node + 64);
        }
        const Item& item = _items[index];
        const Node& node = item.drawable->GetNode();
        if (item.mask != NoMask) list.PushClip(_masks[static_cast<std::size_t>(item.mask)]);
        list.SetTransform(node.LocalToWorld());
        const Color tint = node.Tint().WithAlpha(node.Tint().a * item.alpha);
        item.drawable->Draw(list, tint);
        if (item.mask != NoMask) list.PopClip();
    }
}

bool DrawQueue::IsInView(const Drawable& drawable, const Node& node) const {
    const std::optional<Rect> bounds = drawable.DrawnBounds();
    if (!bounds) return true;
    return !bounds->IsEmpty() && node.LocalToWorld().Bounds(*bounds).Overlaps(_view);
}

void DrawQueue::EnterGroup(const DrawnTree::Step& step, SortKey& key) {
    if (!step.layered) {
        key.orderInGroup += step.order;
        return;
    }
    const float y = step.sortsByY ? step.node->WorldPosition().y : 0;
    // A NaN would break the ordering that the sort relies on.
    key = {.depth = step.depth, .order = step.order, .nearness = std::isnan(y) ? 0 : -y, .group = ++_groupCount};
}

void DrawQueue::EnterMask(const Node& node, int& mask) {
    const Rect rect = node.WorldRect();
    _masks.push_back(mask == NoMask ? rect : rect.Intersection(_masks[static_cast<std::size_t>(mask)]));
    mask = static_cast<int>(_masks.size()) - 1;
}

} // namespace vg
