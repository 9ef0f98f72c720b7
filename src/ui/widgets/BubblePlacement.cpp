/*
 * Shifts a bubble sideways just far enough to fit a room, and its arrow back by the same amount.
 */
#include "ui/widgets/BubblePlacement.h"

#include "base/math/Math.h"
#include "engine/scene/Node.h"

namespace vg {

void KeepBubbleInRoom(Node& bubble, float spotX, const Rect& room) {
    Node& arrow = bubble.Find("arrow");
    bubble.SetPosition({0, bubble.Position().y});
    arrow.SetPosition({0, arrow.Position().y});
    const float halfWidth = bubble.WorldRect().Size().x / 2;
    const float scale = bubble.Size().x > 0 ? bubble.WorldRect().Size().x / bubble.Size().x : 1;
    // With a bubble 100 wide and a room from 0 to 400, a spot at 20 is clamped to 50: a shift of
    // 30.
    const float shift = Clamp(spotX, room.min.x + halfWidth, room.max.x - halfWidth) - spotX;
    bubble.SetPosition({shift / scale, bubble.Position().y});
    arrow.SetPosition({-shift / scale, arrow.Position().y});
}

Rect OutermostRect(const Node& node) {
    Rect outermost = node.WorldRect();
    // The climb goes on to the root, so the last ancestor with a size wins.
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (above->Size().x > 0 && above->Size().y > 0) outermost = above->WorldRect();
    return outermost;
}

} // namespace vg
