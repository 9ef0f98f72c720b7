#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/world/SortingLayers.h"

namespace vg {

/// Says when a node and all below it are drawn; in a prefab, `draw-layer` and `draw-order`. Without any, things are
/// drawn in the order of the tree.
///
/// With a layer, the node is sorted as one piece against the rest of that layer, wherever it is in the tree: so a
/// puppet never mixes with its neighbour, while its shadow lies under both. With only an order, it moves forwards or
/// back inside the piece that it belongs to.
class SortingGroup final : public Behaviour {
public:
    explicit SortingGroup(Node& node) : Behaviour(node, DrawRole::Group) {}

    const std::optional<SortingLayer>& Layer() const { return _layer; }
    /// Throws when there is no such layer.
    void SetLayer(std::string_view name) {
        _layer = Service<SortingLayers>().Get(name);
        GetNode().NoteDrawingChange();
    }
    /// Higher is nearer.
    int Order() const { return _order; }
    void SetOrder(int order) {
        if (std::exchange(_order, order) != order) GetNode().NoteDrawingChange();
    }

private:
    std::optional<SortingLayer> _layer;
    int _order = 0;
};

/// Cuts off what is drawn on and below its node at the node's rectangle; in a prefab, `draw-mask="true"`.
class WorldMask final : public Behaviour {
public:
    explicit WorldMask(Node& node) : Behaviour(node, DrawRole::Mask) {}
};

} // namespace vg
