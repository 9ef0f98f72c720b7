#pragma once

#include "base/math/Rect.h"

#include <optional>

// Where nodes are on the screen, whether they lie on a canvas or in the world.

namespace vg {

class Node;

/// Active, and not on a canvas that is switched off. Alpha is not looked at.
bool IsShown(const Node& node);

/// The upright bounds of a rectangle of the node's own space; by default, of the node's rectangle.
Rect ScreenRect(const Node& node, const Rect& local);
Rect ScreenRect(const Node& node);
/// What the window's edges and the clipping above the node leave of `ScreenRect`. The window may reach past the canvas
/// at its sides, and what is drawn there is in sight too.
Rect VisibleScreenRect(const Node& node);

/// None when the node is scaled to nothing.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 point);

} // namespace vg
