#include "ui/popups/TooltipPopup.h"

#include "engine/ui/LayoutPass.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/widgets/BubblePlacement.h"

namespace vg {

void TooltipPopup::OnShow(const TooltipPopupData& data) {
    Node& tip = Find("content");
    Node& bubble = Find("bubble");
    tip.SetWorldPosition(data.worldPosition);

    // Near an edge the bubble slides sideways, and its arrow stays on the spot. The bubble is placed at its full size:
    // it opens small and grows about the spot, so a place worked out at the smaller size would end past the edge.
    const Vec2 opening = tip.Scale();
    tip.SetScale(1);
    RebuildLayout(bubble);
    KeepBubbleInRoom(bubble, data.worldPosition.x, Find("room").WorldRect());
    tip.SetScale(opening);
}

void TooltipPopup::OnClosePressed() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, UIAnalytics::Button::TooltipClose);
    Hide();
}

} // namespace vg
