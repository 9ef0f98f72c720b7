#include "engine/world/DrawQueue.h"

#include "base/tasks/Workers.h"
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
    // Filled in when first read: read here, so that drawing only reads it, on any thread.
    step.node->LocalToWorld();
    const bool alongside = drawable.DrawsAlongside();
    Item& item = _items.emplace_back(Item{.key = inherited.key,
                                          .drawable = &drawable,
                                          .alpha = inherited.alpha,
                                          .mask = inherited.mask,
                                          .alongside = alongside,
                                          .pieces = alongside ? static_cast<std::uint32_t>(drawable.PieceCount()) : 1});
    item.key.sequence = static_cast<int>(_items.size()) - 1;
}

void DrawQueue::Flush(DrawList& list) {
    std::ranges::sort(_items, [](const Item& a, const Item& b) { return a.key < b.key; });
    if (Shares() && _items.size() >= ItemsInParts)
        DrawInParts(list);
    else
        Draw(list, 0, _items.size());
    _items.clear();
    _masks.clear();
    _groupCount = 0;
}

void DrawQueue::Draw(DrawList& list, std::size_t begin, std::size_t end) const { Draw(list, {begin, end}); }

void DrawQueue::Draw(DrawList& list, const Run& run) const {
    for (std::size_t index = run.begin; index < run.end; ++index) {
        // The drawables and their nodes lie all over memory: each drawable is fetched four items ahead, and its node,
        // whose pose lies past its first line, two ahead.
        if (index + PrefetchedItems < run.end) __builtin_prefetch(_items[index + PrefetchedItems].drawable);
        if (index + PrefetchedNodes < run.end) {
            const auto* node = reinterpret_cast<const char*>(&_items[index + PrefetchedNodes].drawable->GetNode());
            __builtin_prefetch(node);
            __builtin_prefetch(node + 64);
        }
        const Item& item = _items[index];
        const Node& node = item.drawable->GetNode();
        if (item.mask != NoMask) list.PushClip(_masks[static_cast<std::size_t>(item.mask)]);
        list.SetTransform(node.LocalToWorld());
        const Color tint = node.Tint().WithAlpha(node.Tint().a * item.alpha);
        if (run.endPiece > run.firstPiece)
            item.drawable->DrawPieces(list, tint, run.firstPiece, run.endPiece);
        else
            item.drawable->Draw(list, tint);
        if (item.mask != NoMask) list.PopClip();
    }
}

void DrawQueue::DrawInParts(DrawList& list) {
    // Runs of those that may, cut into parts, and the pieces of large ones. The others are drawn here, in their places.
    _runs.clear();
    for (std::size_t index = 0; index < _items.size();) {
        const Item& item = _items[index];
        if (!item.alongside) {
            ++index;
        } else if (item.pieces > PartPieces) {
            for (std::size_t piece = 0; piece < item.pieces; piece += PartPieces)
                _runs.push_back({index, index + 1, piece, std::min<std::size_t>(item.pieces, piece + PartPieces)});
            ++index;
        } else {
            const std::size_t begin = index;
            while (index < _items.size() && index - begin < PartItems && _items[index].alongside &&
                   _items[index].pieces <= PartPieces)
                ++index;
            _runs.push_back({begin, index});
        }
    }
    while (_lists.size() < _runs.size()) _lists.push_back(std::make_unique<DrawList>(list.GetAtlas()));
    _workers->ForEach(_runs.size(), 1, [&](std::size_t part) {
        _lists[part]->BeginPart(list);
        Draw(*_lists[part], _runs[part]);
    });

    std::size_t drawn = 0;
    for (std::size_t part = 0; part < _runs.size(); ++part) {
        const Run& run = _runs[part];
        Draw(list, drawn, run.begin);
        // A part that met a picture for the first time is drawn again here, where the atlas may take it in.
        if (_lists[part]->Missed())
            Draw(list, run);
        else
            list.Append(*_lists[part]);
        drawn = run.end;
    }
    Draw(list, drawn, _items.size());
}

bool DrawQueue::Shares() const {
    // On one thread the parts would only cost their joining.
    return _workers && _workers->Threads() > 1;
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
