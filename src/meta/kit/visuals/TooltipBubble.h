#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace vg {

/// A bubble that pops up at a point and stays on the screen. Its node is the button behind it that takes the tap that
/// closes it, with the kit's `<tooltip name="bubble">` below it; whoever shows the bubble listens to that button.
class TooltipBubble final : public Behaviour {
public:
    explicit TooltipBubble(Node& node);

    void ShowAt(Vec2 screenPoint);
    void Hide();

private:
    /// Every frame, since the bubble's size is only known after its layout.
    void OnLateUpdate() override;

    Node& _bubble = Find("bubble");
    Node& _arrow = Find("arrow");
    Node& _bounds = Find("bounds");
    float _arrowLength = -_arrow.Position().y;
    Vec2 _point;
    Tween _growth;
};

} // namespace vg
