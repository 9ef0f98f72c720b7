#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace vg {

/// A bubble that pops up at a point. Its node is the button behind it that takes the tap that closes it, with one or
/// more of the kit's `<tooltip>` below it; whoever shows a bubble listens to that button.
class TooltipBubble final : public Behaviour {
public:
    explicit TooltipBubble(Node& node);

    /// The bubble named "bubble", centred over the point and slid sideways as far as it must to stay on the screen.
    void ShowAt(Vec2 screenPoint);
    /// One of the bubbles below, the others put away: where its pivot says, 0 reaching rightwards from the point, 0.5
    /// centred on it and 1 reaching leftwards, however far that takes it.
    void ShowAt(Vec2 screenPoint, Node& bubble, float pivotX);
    /// Shrinks the bubble shown last, then puts the whole away.
    void Hide();

private:
    void Grow();
    /// Every frame, since the bubble's size is only known after its layout.
    void OnLateUpdate() override;

    Node* _bubble = nullptr;
    Node& _bounds = Find("bounds");
    float _pivotX = 0.5f;
    bool _slides = true;
    Vec2 _point;
    Tween _growth;
};

} // namespace vg
