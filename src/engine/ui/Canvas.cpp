/*
 * Registers a canvas with the `UiSystem` for its whole life, fits an outermost one to the screen,
 * and settles which sort order applies to a node.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Drawable.h"
#include "engine/ui/UiSystem.h"

namespace vg {

Canvas::Canvas(Node& node, Deps deps, std::optional<int> sortOrder)
    : Behaviour(node), _deps(deps), _sortOrder(sortOrder) {
    if (IsOutermost()) node.GetOrAdd<CameraBlind>();
    _deps.ui.Register(*this);
}

Canvas::~Canvas() { _deps.ui.Unregister(*this); }

bool Canvas::IsOutermost() const {
    const Node* parent = GetNode().Parent();
    return !parent || !parent->TryGetInParents<Canvas>();
}

void Canvas::CoverScreen() {
    if (!IsOutermost()) return;
    Node& node = GetNode();
    const Vec2 screen = _deps.ui.ScreenSize();
    node.SetSize(screen);
    // Puts the bottom left corner at the origin: a 1920 by 1080 screen with a pivot of (0.5, 0.5)
    // gives (960, 540).
    node.SetLocalPosition(screen * node.Pivot());
}

// A canvas already there gets its former order back; one added for the lift is removed again. The
// handles let the guard outlive the canvas.
Guard LiftToSortOrder(Node& node, int order) {
    if (Canvas* own = node.TryGet<Canvas>()) {
        const std::optional<int> before = own->SortOrder();
        own->SetSortOrder(order);
        return Guard([canvas = Handle(*own), before] {
            if (canvas) canvas->SetSortOrder(before);
        });
    }
    return Guard([canvas = Handle(node.Add<Canvas>(order))] {
        if (canvas) canvas->Remove();
    });
}

int LayerSortOrder(const Node& node) {
    // Passes over nested canvases without an order, which aren't layers.
    for (const Node* above = &node; above; above = above->Parent())
        if (const auto* canvas = above->TryGet<Canvas>(); canvas && canvas->IsLayer())
            return canvas->SortOrder().value_or(0);
    return 0;
}

} // namespace vg
