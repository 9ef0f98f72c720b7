#include "meta/kit/visuals/TooltipBubble.h"

#include "engine/tween/Tweens.h"

namespace vg {
namespace {
constexpr float GrowSeconds = 0.1f;
}

TooltipBubble::TooltipBubble(Node& node) : Behaviour(node) {}

void TooltipBubble::ShowAt(Vec2 screenPoint) {
    _point = screenPoint;
    GetNode().SetActive(true);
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

    // With no room above the point, the bubble hangs below it and the arrow turns over.
    const bool hangs = _point.y + _arrowLength + size.y > room.max.y;
    const float up = hangs ? -1 : 1;
    const Vec2 edge{0.5f, hangs ? 1.f : 0.f};
    _bubble.SetPivot(edge);
    _bubble.SetWorldPosition({x, _point.y + up * _arrowLength});

    const float reach = size.x / 2 - _arrow.Size().x;
    _arrow.SetAnchors(edge, edge);
    _arrow.SetScale({1, up});
    _arrow.SetPosition({Clamp(_point.x - x, -reach, reach), -up * _arrowLength});
}

} // namespace vg
