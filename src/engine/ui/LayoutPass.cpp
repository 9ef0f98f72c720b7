/*
 * Lays out a tree from the top down, each element arranging its children before they are visited,
 * after climbing to the outermost node whose layout matters.
 */
#include "engine/ui/LayoutPass.h"

#include "base/log/GameLogger.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutItem.h"

namespace vg {
namespace {

bool NeedsLayout(const Node& node) {
    if (!node.IsActiveSelf()) return false;
    const auto* canvas = node.TryGet<Canvas>();
    return !canvas || canvas->IsEnabled();
}

void LayOutTree(Node& node, const ILayoutElement* parent) {
    auto* element = LayoutElementOf(node);
    if (element) {
        // A parent that places this node has already given it a size, which fitting to content
        // would overwrite.
        if (!parent || !parent->Places(node)) LayoutItem::Of(node).FitToContent();
        RunLogged("UI", [element] { element->Arrange(); });
    }
    for (std::size_t i = 0; i < node.Children().size(); ++i)
        if (Node& child = *node.Children()[i]; NeedsLayout(child)) LayOutTree(child, element);
}

/// The outermost node whose layout can change this one's rectangle.
Node& LayoutRoot(Node& node) {
    Node* parent = node.Parent();
    if (!parent || !NeedsLayout(node)) return node;
    const auto* element = LayoutElementOf(*parent);
    // Split anchors tie the rectangle to the parent's, so the climb goes on even where no layout
    // places the node.
    const bool depends = node.AnchorMin() != node.AnchorMax() || (element && element->Places(node));
    return depends ? LayoutRoot(*parent) : node;
}

} // namespace

void RebuildLayout(Node& node) { LayOutTree(LayoutRoot(node), nullptr); }

} // namespace vg
