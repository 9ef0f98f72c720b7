#include "engine/world/DrawnTree.h"

#include "engine/render/Drawable.h"
#include "engine/scene/Stage.h"
#include "engine/world/SortingGroup.h"

#include <bit>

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
    // Every change is stamped on the root too.
    if (_built && root.DrawingChangedAt() <= before) return _steps;
    std::swap(_steps, _old);
    _steps.clear();
    Add(root, _built && !_old.empty() ? 0 : NoStep, before, true);
    _built = true;
    return _steps;
}

void DrawnTree::Add(const Node& node, std::size_t old, std::uint64_t before, bool isRoot) {
    if (!node.IsActiveInHierarchy()) return;
    const std::size_t first = _steps.size();
    _steps.push_back({.alpha = node.Alpha(), .node = &node});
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
    ForEachDrawing(node, [&](Behaviour& behaviour) {
        if (behaviour.GetDrawRole() == DrawRole::Drawable)
            _steps.push_back(
                {.kind = StepKind::Drawable, .node = &node, .drawable = &static_cast<Drawable&>(behaviour)});
    });

    // A child that has not changed since takes the steps that it took then.
    std::size_t cursor = NoStep;
    std::size_t end = NoStep;
    if (old != NoStep) {
        end = old + _old[old].span;
        for (cursor = old + 1; cursor < end && _old[cursor].kind != StepKind::Node;) ++cursor;
    }
    const auto children = node.ActiveChildren();
    for (std::size_t index = 0; index < children.size(); ++index) {
        // The children of a crowd lie all over memory.
        if (index + 2 < children.size()) __builtin_prefetch(children[index + 2]);
        const Node& child = *children[index];
        const std::size_t found = FindOld(child, cursor, end);
        if (found == NoStep) {
            Add(child, NoStep, before, false);
            continue;
        }
        cursor = found + _old[found].span;
        if (child.DrawingChangedAt() <= before)
            _steps.insert(_steps.end(), _old.begin() + static_cast<std::ptrdiff_t>(found),
                          _old.begin() + static_cast<std::ptrdiff_t>(cursor));
        else
            Add(child, found, before, false);
    }
    _steps[first].span = static_cast<std::uint32_t>(_steps.size() - first);
}

std::size_t DrawnTree::FindOld(const Node& child, std::size_t cursor, std::size_t end) const {
    // Past these, a child that moved is walked again instead.
    constexpr int Siblings = 8;
    for (int looked = 0; cursor < end && looked < Siblings; ++looked, cursor += _old[cursor].span)
        if (_old[cursor].node == &child) return cursor;
    return NoStep;
}

} // namespace vg
