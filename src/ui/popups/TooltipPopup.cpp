#include "ui/popups/TooltipPopup.h"

#include "engine/ui/LayoutPass.h"
#include "platform/analytics/UIAnalytics.h"

namespace vg {

void TooltipPopup::OnShow(const TooltipPopupData& data) {
    Node& tip = Find("content");
    Node& bubble = Find("bubble");
    tip.SetWorldPosition(data.worldPosition);

    // Near an edge the bubble slides sideways, and its arrow stays on the spot.
    RebuildLayout(bubble);
    const Rect room = Find("room").WorldRect();
    const float halfWidth = bubble.Size().x / 2;
    const float shift =
        Clamp(data.worldPosition.x, room.min.x + halfWidth, room.max.x - halfWidth) - data.worldPosition.x;
    Node& arrow = bubble.Find("arrow");
    bubble.SetPosition({shift, bubble.Position().y});
    arrow.SetPosition({-shift, arrow.Position().y});
}

void TooltipPopup::OnClosePressed() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, UIAnalytics::Button::TooltipClose);
    Hide();
}

} // namespace vg
