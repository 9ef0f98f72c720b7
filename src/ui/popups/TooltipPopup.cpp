#include "ui/popups/TooltipPopup.h"

#include "engine/ui/LayoutPass.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/widgets/BubblePlacement.h"

namespace vg {

void TooltipPopup::OnShow(const TooltipPopupData& data) {
    Node& tip = Find("content");
    Node& bubble = Find("bubble");
    tip.SetWorldPosition(data.worldPosition);

    // Near an edge the bubble slides sideways, and its arrow stays on the spot.
    RebuildLayout(bubble);
    KeepBubbleInRoom(bubble, data.worldPosition.x, Find("room").WorldRect());
}

void TooltipPopup::OnClosePressed() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, UIAnalytics::Button::TooltipClose);
    Hide();
}

} // namespace vg
