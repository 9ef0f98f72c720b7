#include "meta/kit/visuals/TooltipBubble.h"

#include "engine/tween/Tweens.h"

#include <cmath>

namespace vg {
namespace {
constexpr float GrowSeconds = 0.1f;
}

TooltipBubble::TooltipBubble(Node& node) : Behaviour(node) {}

void TooltipBubble::ShowAt(Vec2 screenPoint) {
    _bubble = &Find("bubble");
    _pivotX = 0.5f;
    _slides = true;
    _point = screenPoint;
    Grow();
}

void TooltipBubble::ShowAt(Vec2 screenPoint, Node& bubble, float pivotX) {
    for (Node* other : GetNode().Children())
        if (other != &bubble && other != &_bounds) other->SetActive(false);
    _bubble = &bubble;
    _pivotX = pivotX;
    _slides = false;
    _point = screenPoint;
    bubble.SetActive(true);
    Grow();
}

// On real time: a bubble may be asked for over a battle that stands still, such as from the rewards of a revival.
void TooltipBubble::Grow() {
    GetNode().SetActive(true);
    _growth.Stop();
    _bubble->SetScale(0);
    _growth = Tweens::Scale(*_bubble, 1.f, GrowSeconds).Eased(Ease::OutQuad).Unscaled();
    OnLateUpdate();
}

void TooltipBubble::Hide() {
    if (!_bubble) return GetNode().SetActive(false);
    _growth.Stop();
    _growth = Tweens::Scale(*_bubble, 0.f, GrowSeconds).Eased(Ease::InQuad).Unscaled();
    _growth.OnComplete([this] { GetNode().SetActive(false); });
}

void TooltipBubble::OnLateUpdate() {
    if (!_bubble) return;
    Node& arrow = _bubble->Find("arrow");
    const float arrowLength = std::abs(arrow.Position().y);
    const Rect room = _bounds.WorldRect();
    const Vec2 size = _bubble->Size();
    const float x = _slides ? Clamp(_point.x, room.min.x + size.x / 2, room.max.x - size.x / 2) : _point.x;

    // With no room above the point, the bubble hangs below it and the arrow turns over.
    const bool hangs = _point.y + arrowLength + size.y > room.max.y;
    const float up = hangs ? -1 : 1;
    const Vec2 edge{_pivotX, hangs ? 1.f : 0.f};
    _bubble->SetPivot(edge);
    _bubble->SetWorldPosition({x, _point.y + up * arrowLength});

    // The arrow stands under the bubble's middle, moved towards the point as far as the bubble's width allows.
    const float middle = x + (0.5f - _pivotX) * size.x;
    const float reach = std::max(0.f, size.x / 2 - arrow.Size().x);
    arrow.SetAnchors({0.5f, edge.y}, {0.5f, edge.y});
    arrow.SetScale({1, up});
    arrow.SetPosition({Clamp(_point.x - middle, -reach, reach), -up * arrowLength});
}

} // namespace vg
