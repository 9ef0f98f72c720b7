/*
 * Shows a bubble that grows at a screen point, keeps it within its bounds with the arrow on the
 * point, and shrinks it away on a tap.
 */
#include "meta/rewards/views/TooltipBubble.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace vg {
namespace {
constexpr float GrowSeconds = 0.1f;
}

TooltipBubble::TooltipBubble(Node& node) : Behaviour(node) {
    Listen(node.Get<Button>().OnClick, this, &TooltipBubble::Hide);
}

void TooltipBubble::ShowAt(Vec2 screenPoint) {
    _point = screenPoint;
    GetNode().SetActive(true);
    // A hide still under way has to stop, or it would shrink the bubble again and switch the node
    // off.
    _growth.Stop();
    _bubble.SetScale(0);
    _growth = Tweens::Scale(_bubble, 1.f, GrowSeconds).Unscaled();
}

void TooltipBubble::Hide() {
    _growth.Stop();
    _growth = Tweens::Scale(_bubble, 0.f, GrowSeconds).Eased(Ease::InQuad).Unscaled();
    _growth.OnComplete([this] { GetNode().SetActive(false); });
}

void TooltipBubble::OnLateUpdate() {
    const Rect room = _bounds.WorldRect();
    const Vec2 size = _bubble.Size();
    const float x = Clamp(_point.x, room.min.x + size.x / 2, room.max.x - size.x / 2);
    // The arrow's height is taken off, so that its place and not the bubble's origin meets the
    // point.
    _bubble.SetWorldPosition({x, std::fmin(_point.y - _arrow.Position().y, room.max.y - size.y)});

    // With a bubble 300 wide, an arrow 20 wide and room from 0, a point at x 50 puts the bubble at
    // 150 and the arrow at -100, within a reach of 130.
    const float reach = size.x / 2 - _arrow.Size().x;
    _arrow.SetPosition({Clamp(_point.x - x, -reach, reach), _arrow.Position().y});
}

} // namespace vg
