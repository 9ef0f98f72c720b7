#include "engine/world/DrawnTree.h"

#include "engine/render/Drawable.h"
#include "engine/scene/Stage.h"
#include "engine/world/SortingGroup.h"

#include <bit>
#include <climits>

namespace vg {
namespace {

/// Calls `visit` with each running behaviour of the node that has a drawing role, in their order.
template <class Visit> void ForEachDrawing(const Node& node, const Visit& visit) {
    const auto behaviours = node.Behaviours();
    for (std::uint64_t mask = node.DrawingMask(); mask != 0; mask &= mask - 1) {
        const auto bit = static_cast<std::size_t>(std::countr_zero(mask));
        const std::size_t end = bit == Node::DrawingMaskBits - 1 ? behaviours.size() : bit + 1;
        for (std::size_t index = bit; index < end; ++index)
            if (Behaviour& behaviour = *behaviours[index]; behaviour.IsRunning()) visit(behaviour);
    }
}

} // namespace

DrawnTree::DrawnTree(const Node& root, bool entersBlindRoot)
    : _root(root.GetLifetime()), _entersBlindRoot(entersBlindRoot) {}

bool DrawnTree::IsOf(const Node& root, bool entersBlindRoot) const {
    return _root == root.GetLifetime() && _entersBlindRoot == entersBlindRoot;
}

std::span<const DrawnTree::Step> DrawnTree::Update(const Node& root) {
    const std::uint64_t before = std::exchange(_pass, root.GetStage().EndDrawingPass());
    _since = before;
    // Every change is stamped on the root too.
    if (_built && root.DrawingChangedAt() <= before) return _steps;
    std::swap(_steps, _old);
    _steps.clear();
    _indexed = false;
    Add(root, _built && !_old.empty() ? 0 : NoStep, before, true);
    _built = true;
    return _steps;
}

void DrawnTree::Add(const Node& node, std::size_t old, std::uint64_t before, bool isRoot) {
    if (!node.IsActiveInHierarchy()) return;
    const std::size_t first = _steps.size();
    _steps.push_back({.node = &node});
    // Nothing below an invisible node shows, whatever its ancestors' alphas.
    if (node.Alpha() <= 0) {
        _steps[first].scoped = true;
        return;
    }

    // Groups and masks first, since they apply to all the node's drawables wherever they stand among them.
    bool scoped = node.Alpha() != 1;
    bool blind = false;
    ForEachDrawing(node, [&](Behaviour& behaviour) {
        switch (behaviour.GetDrawRole()) {
        case DrawRole::Group: {
            const auto& group = static_cast<const SortingGroup&>(behaviour);
            const auto& layer = group.Layer();
            _steps.push_back({.kind = StepKind::Group,
                              .layered = layer.has_value(),
                              .sortsByY = layer && layer->sortsByY,
                              .order = group.Order(),
                              .depth = layer ? layer->depth : 0,
                              .node = &node});
            scoped = true;
            break;
        }
        case DrawRole::Mask:
            _steps.push_back({.kind = StepKind::Mask, .node = &node});
            scoped = true;
            break;
        case DrawRole::Blind: blind = blind || !(isRoot && _entersBlindRoot); break;
        case DrawRole::Drawable:
        case DrawRole::None: break;
        }
    });
    if (blind) {
        _steps.resize(first + 1);
        return;
    }
    _steps[first].scoped = scoped;
    // The node's own steps of the last update run up to its first child's.
    std::size_t cursor = NoStep;
    std::size_t end = NoStep;
    if (old != NoStep) {
        end = old + _old[old].span;
        for (cursor = old + 1; cursor < end && _old[cursor].kind != StepKind::Node;) ++cursor;
    }
    const std::size_t childrenBegin = cursor;
    ForEachDrawing(node, [&](Behaviour& behaviour) {
        if (behaviour.GetDrawRole() != DrawRole::Drawable) return;
        auto* drawable = &static_cast<Drawable&>(behaviour);
        Step& step = _steps.emplace_back(Step{.kind = StepKind::Drawable, .node = &node, .drawable = drawable});
        // A drawable that was here keeps where it was drawn.
        for (std::size_t index = old + 1; old != NoStep && index < cursor; ++index)
            if (_old[index].kind == StepKind::Drawable && _old[index].drawable == drawable)
                step.drawnAt = _old[index].drawnAt;
    });

    // A child that has not changed since takes the steps that it took then.
    node.ForEachActiveChild([&](const Node& child, std::uint64_t changedAt) {
        const bool changed = changedAt > before;
        const std::size_t found = FindOld(child, changed, childrenBegin, cursor, end);
        if (found == NoStep) return Add(child, NoStep, before, false);
        cursor = found + _old[found].span;
        if (!changed)
            _steps.insert(_steps.end(), _old.begin() + static_cast<std::ptrdiff_t>(found),
                          _old.begin() + static_cast<std::ptrdiff_t>(cursor));
        else
            Add(child, found, before, false);
    });
    _steps[first].span = static_cast<std::uint32_t>(_steps.size() - first);
}

std::size_t DrawnTree::FindOld(const Node& child, bool changed, std::size_t begin, std::size_t cursor,
                               std::size_t end) {
    // Unless the children were reordered, a child's old steps lie a few siblings on, past those that have gone since.
    // One that hasn't changed was there, and is looked for as far as it takes: one stopped early would be walked
    // again, and so would the rest of its siblings, since the cursor stays behind. One that has changed may be new.
    const int siblings = changed ? 8 : INT_MAX;
    for (int looked = 0; cursor < end && looked < siblings; ++looked, cursor += _old[cursor].span)
        if (_old[cursor].node == &child) return cursor;
    if (changed || begin >= end) return NoStep;
    // A reordered child is looked up by its address among the nodes of the last update.
    if (!_indexed) IndexOld();
    const std::size_t mask = _index.size() - 1;
    for (std::size_t slot = SlotOf(&child, mask);; slot = (slot + 1) & mask) {
        const auto [node, step] = _index[slot];
        if (!node) return NoStep;
        // It may have come from another parent.
        if (node == &child) return step >= begin && step < end ? step : NoStep;
    }
}

std::size_t DrawnTree::SlotOf(const Node* node, std::size_t mask) {
    // Nodes are aligned to cache lines, so the low bits say nothing.
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(node) >> 6) * 0x9E3779B97F4A7C15ull >> 32) & mask;
}

void DrawnTree::IndexOld() {
    _indexed = true;
    std::size_t nodes = 0;
    for (const Step& step : _old) nodes += step.kind == StepKind::Node;
    // At most half full, so that a look-up that misses ends soon.
    _index.assign(std::bit_ceil(2 * nodes + 2), {nullptr, 0});
    const std::size_t mask = _index.size() - 1;
    for (std::size_t index = 0; index < _old.size(); ++index) {
        if (_old[index].kind != StepKind::Node) continue;
        std::size_t slot = SlotOf(_old[index].node, mask);
        while (_index[slot].first) slot = (slot + 1) & mask;
        _index[slot] = {_old[index].node, static_cast<std::uint32_t>(index)};
    }
}

} // namespace vg
