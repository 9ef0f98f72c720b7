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
    KeptTree& kept = TreeOf(root, blind);
    if (!_passTree) {
        _passTree = kept.tree.get();
        _lastDrawn = kept.drawn;
    }
    const std::span<const DrawnTree::Step> steps = kept.tree->Update(root);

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

DrawQueue::KeptTree& DrawQueue::TreeOf(const Node& root, BlindRoot blind) {
    const bool enters = blind == BlindRoot::Enter;
    for (KeptTree& kept : _trees)
        if (kept.tree->IsOf(root, enters)) return kept;
    return _trees.emplace_back(KeptTree{.tree = std::make_unique<DrawnTree>(root, enters)});
}

void DrawQueue::Gather(const DrawnTree::Step& step, const Inheritance& inherited) {
    Drawable& drawable = *step.drawable;
    if (!IsInView(drawable, *step.node)) {
        step.drawnAt = DrawnTree::NotDrawn;
        return;
    }
    Item& item = _items.emplace_back(Item{.key = inherited.key,
                                          .drawable = &drawable,
                                          .alpha = inherited.alpha,
                                          .mask = inherited.mask,
                                          .step = &step,
                                          .drawnAt = step.drawnAt});
    item.key.sequence = static_cast<int>(_items.size()) - 1;
}

void DrawQueue::Flush(DrawList& list) {
    Sort();
    Draw(list);
    for (KeptTree& kept : _trees)
        if (kept.tree.get() == _passTree) kept.drawn = static_cast<std::uint32_t>(_items.size());
    // Only once nothing points into their steps.
    std::erase_if(_trees, [](const KeptTree& kept) { return kept.tree->IsGone(); });
    _passTree = nullptr;
    _items.clear();
    _masks.clear();
    _groupCount = 0;
}

// From one frame to the next a pass draws mostly the same drawables in the same order: the crowd's members trade places
// now and then as they pass each other, and a few come and go. So the items are laid out in the order of the last
// frame, those drawn then put right by insertion, and those new since sorted apart and merged in. The keys order the
// items wholly, so the outcome is the one that a sort from scratch gives.
void DrawQueue::Sort() {
    const auto before = [](const Item& a, const Item& b) { return a.key < b.key; };
    const std::size_t count = _items.size();
    // A place past the last count is one that another pass left, and is no guide.
    const std::size_t unplaced = _lastDrawn;
    _starts.assign(unplaced + 1, 0);
    for (const Item& item : _items) ++_starts[std::min<std::size_t>(item.drawnAt, unplaced)];
    const std::size_t known = count - _starts[unplaced];
    std::uint32_t start = 0;
    for (std::uint32_t& slot : _starts) start += std::exchange(slot, start);
    _sorted.resize(count);
    for (const Item& item : _items) _sorted[_starts[std::min<std::size_t>(item.drawnAt, unplaced)]++] = item;
    std::swap(_items, _sorted);

    const auto middle = _items.begin() + static_cast<std::ptrdiff_t>(known);
    // Past this many steps the order has changed too much to be put right one item at a time.
    std::size_t budget = 4 * known + 16;
    for (auto item = _items.begin() + (known > 0); item < middle && budget > 0; ++item) {
        const Item moving = *item;
        auto hole = item;
        for (; hole != _items.begin() && before(moving, *(hole - 1)) && budget > 0; --hole, --budget)
            *hole = *(hole - 1);
        *hole = moving;
    }
    if (budget == 0) std::sort(_items.begin(), middle, before);
    if (middle == _items.end()) return;
    std::sort(middle, _items.end(), before);
    if (known == 0) return;
    std::merge(_items.begin(), middle, middle, _items.end(), _sorted.begin(), before);
    std::swap(_items, _sorted);
}

void DrawQueue::Draw(DrawList& list) {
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
        item.step->drawnAt = static_cast<std::uint32_t>(index);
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
