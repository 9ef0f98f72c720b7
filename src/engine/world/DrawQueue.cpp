#include "engine/world/DrawQueue.h"

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/world/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vg {

namespace {

/// How many steps ahead what a step draws is fetched.
constexpr std::size_t Ahead = 4;
constexpr std::size_t PrefetchedItems = 4;
constexpr std::size_t PrefetchedNodes = 2;

/// Asks for every line of an object `bytes` long, wherever in its first line it begins. Most of what a camera draws is
/// sprites, and all that a sprite renderer holds is read as it is culled and drawn: a drawable is fetched at its size.
constexpr std::size_t DrawableBytes = sizeof(SpriteRenderer);
void FetchWhole(const void* object, std::size_t bytes) {
    const auto* first = static_cast<const char*>(object);
    for (std::size_t at = 0; at < bytes; at += 64) __builtin_prefetch(first + at);
    __builtin_prefetch(first + bytes - 1);
}

} // namespace

DrawQueue::~DrawQueue() = default;

void DrawQueue::Collect(const Node& root, const Rect& view, BlindRoot blind) {
    // Rounding never loses what touches the view's edge, nor lets out what lies just inside it.
    const float margin = std::max(view.Width(), view.Height()) * 1e-3f;
    _view = view.Expanded(margin);
    _within = view.Expanded(-margin);
    KeptTree& kept = TreeOf(root, blind);
    if (!_passTree) {
        _passTree = kept.tree.get();
        _lastDrawn = kept.drawn;
    }
    const DrawnTree& tree = *kept.tree;
    const std::span<const DrawnTree::Step> steps = kept.tree->Update(root);
    const auto pass = static_cast<std::uint32_t>(tree.Pass());

    // The steps are read in the order of a walk from the root, each with what the nodes above it hand down.
    Inheritance inherited{.key = {.depth = _defaultLayer.depth}};
    _scopes.clear();
    _piece = {};
    for (std::size_t index = 0; index < steps.size(); ++index) {
        for (; !_scopes.empty() && _scopes.back().end == index; _scopes.pop_back()) inherited = _scopes.back().outside;
        if (_piece.end == index && index > 0) EndPiece(pass);
        // What a step draws lies all over memory, and is fetched a few steps ahead: the node's pose, with what working
        // it out reads, and the drawable whole.
        if (index + Ahead < steps.size()) {
            const DrawnTree::Step& ahead = steps[index + Ahead];
            ahead.node->PrefetchPose();
            if (ahead.kind == DrawnTree::StepKind::Drawable) FetchWhole(ahead.drawable, DrawableBytes);
            // The root of a piece is asked for its stamps too.
            else if (ahead.kind == DrawnTree::StepKind::Node && ahead.span > 1 &&
                     steps[index + Ahead + 1].kind == DrawnTree::StepKind::Group)
                ahead.node->PrefetchStamps();
        }
        const DrawnTree::Step& step = steps[index];
        switch (step.kind) {
        case DrawnTree::StepKind::Node:
            if (_piece.end <= index && SkipsPiece(steps, index, tree)) {
                index += step.span - 1;
                break;
            }
            if (!step.scoped) break;
            _scopes.push_back({index + step.span, inherited});
            // How far a node fades changes without a stamp, so it is read from the node.
            inherited.alpha *= step.node->Alpha();
            if (inherited.alpha <= 0) {
                // What goes unread can't be measured.
                if (step.span > 1) _piece.bounded = false;
                index += step.span - 1;
            }
            break;
        case DrawnTree::StepKind::Group: EnterGroup(step, inherited.key); break;
        case DrawnTree::StepKind::Mask: EnterMask(*step.node, inherited.mask); break;
        case DrawnTree::StepKind::Drawable: Gather(step, inherited); break;
        }
    }
    if (_piece.end != 0) EndPiece(pass);
}

// A piece is measured when it is first read, and again after anything in it has changed its shape (a pose below its
// root, a rectangle, a drawable's bounds) or what it draws: what it reaches is then kept on its step, in its root's
// units, and is good for the next reading alone, which measures it again or vouches for it. While it is good, the
// piece is skipped when it lies out of view, and what it draws is queued without a look of its own when it lies
// within; only a piece across the edge is looked at drawable by drawable. Which drawables are queued is the same as
// when each is looked at, since what the piece reaches is measured from their own bounds and held a little wide.
bool DrawQueue::SkipsPiece(std::span<const DrawnTree::Step> steps, std::size_t index, const DrawnTree& tree) {
    const DrawnTree::Step& step = steps[index];
    if (step.span < 2 || steps[index + 1].kind != DrawnTree::StepKind::Group || !steps[index + 1].layered) return false;
    const Node& node = *step.node;
    const DrawnTree::Reach reach = step.reach;
    const bool good = step.drawnAt == static_cast<std::uint32_t>(tree.SincePass()) &&
                      node.ExtentChangedAt() <= tree.SincePass() && (reach.x != 0 || reach.y != 0);
    if (!good) {
        _piece = {.end = index + step.span, .look = Piece::Look::Measure, .step = &step};
        return false;
    }
    step.drawnAt = static_cast<std::uint32_t>(tree.Pass());
    // Some part of it can't tell its bounds, and each is looked at; a piece below may still be skipped.
    if (reach.x < 0) return false;
    const Affine& pose = node.LocalToWorld();
    // Rounding grows with the distance from the world's origin.
    const float slack = 1e-5f * (std::abs(pose.origin.x) + std::abs(pose.origin.y));
    const Rect box = pose.Bounds({{-reach.x, -reach.y}, {reach.x, reach.y}}).Expanded(slack);
    if (!box.Overlaps(_view)) {
        for (std::size_t inner = index + 1; inner < index + step.span; ++inner)
            if (steps[inner].kind == DrawnTree::StepKind::Drawable) steps[inner].drawnAt = DrawnTree::NotDrawn;
        return true;
    }
    _piece = {.end = index + step.span, .look = Within(box) ? Piece::Look::Inside : Piece::Look::Across, .step = &step};
    return false;
}

void DrawQueue::EndPiece(std::uint32_t pass) {
    const Piece piece = std::exchange(_piece, {});
    if (piece.look != Piece::Look::Measure) return;
    const DrawnTree::Step& step = *piece.step;
    step.drawnAt = pass;
    step.reach.Set(0, 0);
    if (!piece.drew) return;
    const auto toLocal = step.node->LocalToWorld().Inverse();
    if (!piece.bounded || !toLocal) {
        step.reach.Set(-1, -1);
        return;
    }
    const Rect local = toLocal->Bounds(piece.drawn);
    const float x = std::max(std::abs(local.min.x), std::abs(local.max.x));
    const float y = std::max(std::abs(local.min.y), std::abs(local.max.y));
    // Wider by a share and by a hundredth of a unit, which no rounding of the poses comes near.
    constexpr float Share = 1.01f;
    constexpr float Margin = 0.01f;
    if (std::isfinite(x) && std::isfinite(y))
        step.reach.Set(x * Share + Margin, y * Share + Margin);
    else
        step.reach.Set(-1, -1);
}

DrawQueue::KeptTree& DrawQueue::TreeOf(const Node& root, BlindRoot blind) {
    const bool enters = blind == BlindRoot::Enter;
    for (KeptTree& kept : _trees)
        if (kept.tree->IsOf(root, enters)) return kept;
    return _trees.emplace_back(KeptTree{.tree = std::make_unique<DrawnTree>(root, enters)});
}

void DrawQueue::Gather(const DrawnTree::Step& step, const Inheritance& inherited) {
    Drawable& drawable = *step.drawable;
    const Sight sight = SightOf(drawable, *step.node);
    if (sight == Sight::Hidden) {
        step.drawnAt = DrawnTree::NotDrawn;
        return;
    }
    _keys.push_back(inherited.key);
    _keys.back().sequence = static_cast<int>(_items.size());
    _items.push_back({.drawable = &drawable,
                      .node = step.node,
                      .alpha = inherited.alpha,
                      .mask = inherited.mask,
                      .step = &step,
                      .drawnAt = step.drawnAt,
                      .inSight = sight == Sight::Wholly && inherited.mask == NoMask});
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
    _keys.clear();
    _masks.clear();
    _groupCount = 0;
}

// From one frame to the next a pass draws mostly the same drawables in the same order: the crowd's members trade places
// now and then as they pass each other, and a few come and go. So the keys are laid out in the order of the last frame,
// those drawn then put right by insertion, and those new since sorted apart and merged in. The keys order the items
// wholly, so the outcome is the one that a sort from scratch gives. Only the keys move; each tells its item.
void DrawQueue::Sort() {
    const std::size_t count = _items.size();
    // A place past the last count is one that another pass left, and is no guide.
    const std::size_t unplaced = _lastDrawn;
    _starts.assign(unplaced + 1, 0);
    for (const Item& item : _items) ++_starts[std::min<std::size_t>(item.drawnAt, unplaced)];
    const std::size_t known = count - _starts[unplaced];
    std::uint32_t start = 0;
    for (std::uint32_t& slot : _starts) start += std::exchange(slot, start);
    _sorted.resize(count);
    for (std::size_t index = 0; index < count; ++index)
        _sorted[_starts[std::min<std::size_t>(_items[index].drawnAt, unplaced)]++] = _keys[index];
    std::swap(_keys, _sorted);

    const auto middle = _keys.begin() + static_cast<std::ptrdiff_t>(known);
    // Past this many steps the order has changed too much to be put right one key at a time.
    std::size_t budget = 4 * known + 16;
    for (auto key = _keys.begin() + (known > 0); key < middle && budget > 0; ++key) {
        const SortKey moving = *key;
        auto hole = key;
        for (; hole != _keys.begin() && moving < *(hole - 1) && budget > 0; --hole, --budget) *hole = *(hole - 1);
        *hole = moving;
    }
    if (budget == 0) std::sort(_keys.begin(), middle);
    if (middle == _keys.end()) return;
    std::sort(middle, _keys.end());
    if (known == 0) return;
    std::merge(_keys.begin(), middle, middle, _keys.end(), _sorted.begin());
    std::swap(_keys, _sorted);
}

void DrawQueue::Draw(DrawList& list) {
    const std::size_t end = _keys.size();
    const auto itemAt = [&](std::size_t index) -> const Item& {
        return _items[static_cast<std::size_t>(_keys[index].sequence)];
    };
    for (std::size_t index = 0; index < end; ++index) {
        // The drawables and their nodes lie all over memory: each drawable is fetched four items ahead, and what is
        // read of its node two ahead. In the order of drawing, the steps that they came from are out of order too: the
        // one that each item writes where it was drawn to is asked for, to be written, with its drawable.
        if (index + PrefetchedItems < end) {
            const Item& ahead = itemAt(index + PrefetchedItems);
            FetchWhole(ahead.drawable, DrawableBytes);
            __builtin_prefetch(&ahead.step->drawnAt, 1);
        }
        if (index + PrefetchedNodes < end) itemAt(index + PrefetchedNodes).node->PrefetchLook();
        const Item& item = itemAt(index);
        item.step->drawnAt = static_cast<std::uint32_t>(index);
        const Node& node = *item.node;
        if (item.mask != NoMask) list.PushClip(_masks[static_cast<std::size_t>(item.mask)]);
        list.SetTransform(node.LocalToWorld(), item.inSight);
        const Color tint = node.Tint().WithAlpha(node.Tint().a * item.alpha);
        item.drawable->Draw(list, tint);
        if (item.mask != NoMask) list.PopClip();
    }
}

DrawQueue::Sight DrawQueue::SightOf(const Drawable& drawable, const Node& node) {
    const std::optional<Rect> bounds = drawable.DrawnBounds();
    const bool measures = _piece.end != 0 && _piece.look == Piece::Look::Measure;
    if (measures && !drawable.TellsBounds()) _piece.bounded = false;
    if (!bounds) return Sight::Partly;
    if (bounds->IsEmpty()) return Sight::Hidden;
    const Affine& pose = node.LocalToWorld();
    // Within a piece that lies wholly in view, so does each of its drawables. Its pose is still worked out here, in the
    // order of the walk, rather than in the order of drawing, which leaps all over memory.
    if (_piece.end != 0 && _piece.look == Piece::Look::Inside) return Sight::Wholly;
    const Rect box = pose.Bounds(*bounds);
    if (measures) {
        if (!std::isfinite(box.min.x) || !std::isfinite(box.min.y) || !std::isfinite(box.max.x) ||
            !std::isfinite(box.max.y))
            _piece.bounded = false;
        _piece.drawn = _piece.drew ? _piece.drawn.Including(box.min).Including(box.max) : box;
        _piece.drew = true;
    }
    if (!box.Overlaps(_view)) return Sight::Hidden;
    return Within(box) ? Sight::Wholly : Sight::Partly;
}

bool DrawQueue::Within(const Rect& box) const {
    return box.min.x > _within.min.x && box.max.x < _within.max.x && box.min.y > _within.min.y &&
           box.max.y < _within.max.y;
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
