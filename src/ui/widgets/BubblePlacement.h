#pragma once

#include "base/math/Rect.h"

namespace vg {

class Node;

/// Slides a bubble of the kit's `tooltip` sideways to keep it inside `room`, a rectangle of the world, while its arrow
/// stays on the spot it points at, `spotX` across the world. Its size must be known: rebuild its layout first.
void KeepBubbleInRoom(Node& bubble, float spotX, const Rect& room);

/// The outermost rectangle above the node that has a size: the canvas, or the popup's own cover.
Rect OutermostRect(const Node& node);

} // namespace vg
