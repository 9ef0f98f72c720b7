/*
 * Reads an element's attributes through its typed getters and hands them to the node's setters.
 * The order counts: anchors come first, since a named one also sets the pivot; a `pivot` attribute
 * may then override that; position and size come last, since an inset is worked out from both.
 */
#include "engine/scene/NodeAttributes.h"

#include "engine/scene/Node.h"
#include "engine/scene/PrefabElement.h"

namespace vg {
namespace {

constexpr std::pair<std::string_view, Rect> NamedAnchors[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
    {"fill-x", {{0, 0.5f}, {1, 0.5f}}},       {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},          {"fill-right", {{1, 0}, {1, 1}}},
};

void ApplyAnchor(Node& node, const PrefabElement& element) {
    const std::string_view name = element.Text("anchor", "center");
    for (const auto& [known, anchors] : NamedAnchors) {
        if (known != name) continue;
        node.SetAnchors(anchors.min, anchors.max);
        return node.SetPivot(anchors.Center());
    }
    // No known name, so it must be numbers: any other word already fails inside `Floats`. Two
    // numbers put both anchors on one point, and the pivot stays as it was.
    const std::vector<float> n = element.Floats("anchor");
    if (n.size() != 2 && n.size() != 4) element.Fail("'anchor' takes a name, two numbers or four");
    node.SetAnchors({n[0], n[1]}, {n[n.size() - 2], n[n.size() - 1]});
}

} // namespace

void ApplyNodeAttributes(Node& node, const PrefabElement& element) {
    node.SetName(std::string(element.Text("name")));
    node.SetAlpha(element.Float("alpha", 1));
    node.SetTint(element.GetColor("tint"));
    node.SetRotation(element.Float("rotation"));
    node.SetScale(element.Vector("scale", {1, 1}));
    ApplyAnchor(node, element);
    node.SetPivot(element.Vector("pivot", node.Pivot()));

    Vec2 position = element.Vector("position");
    position = {element.Float("x", position.x), element.Float("y", position.y)};
    Vec2 size = element.Vector("size");
    size = {element.Float("width", size.x), element.Float("height", size.y)};

    const Insets inset = element.Sides("inset");
    const Vec2 low{inset.left, inset.bottom};
    const Vec2 high{inset.right, inset.top};
    for (const int axis : {0, 1}) {
        const bool stretches = node.AnchorMin()[axis] != node.AnchorMax()[axis];
        // Without stretching, the anchor picks the side: at 0 the node moves in by `low`, at 1
        // back by `high`.
        const float side = stretches ? node.Pivot()[axis] : node.AnchorMin()[axis];
        // For "fill" with 10 on the left and 30 on the right, a pivot of 0.5 moves by -10 and the
        // size delta is -40: in a parent 200 wide the node spans 10 to 170.
        position[axis] += LerpUnclamped(low[axis], -high[axis], side);
        if (stretches) size[axis] = -low[axis] - high[axis];
    }
    node.SetPosition(position);
    node.SetSizeDelta(size);
}

} // namespace vg
