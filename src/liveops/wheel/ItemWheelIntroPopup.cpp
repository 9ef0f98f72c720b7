/*
 * Fills in the season greeting's words and picture when it is shown and passes the confirm tap to
 * the data's callback. The countdown is redrawn from OnUpdate, and only when its whole second has
 * changed.
 */
#include "liveops/wheel/ItemWheelIntroPopup.h"

#include "core/text/Loc.h"
#include "core/text/TimeSpanExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vg {

ItemWheelIntroPopup::ItemWheelIntroPopup(Node& node) : PopupBase(node) {
    OnTap("confirmButton", [this] { Answer(Data().onConfirm); });
}

void ItemWheelIntroPopup::OnShow(const ItemWheelIntroPopupData& data) {
    if (!data.title.empty()) Find<Label>("titleText").SetText(data.title);
    if (!data.description.empty()) Find<Label>("descriptionText").SetText(data.description);
    if (!data.header.empty()) Find<Image>("headerImage").SetSprite(data.header);
    // -1 differs even from the 0 of an ended event, so the call below writes the label at once.
    _lastDisplayedSeconds = -1;
    OnUpdate();
}

void ItemWheelIntroPopup::OnUpdate() {
    if (!IsShowing() || !Data().getTimeRemaining) return;
    const EventTimeStatus status = Data().getTimeRemaining();
    // Every state but Running becomes 0, which picks the ended text below.
    const int seconds = status.State == EventTimeState::Running ? static_cast<int>(status.Remaining.WholeSeconds()) : 0;
    if (seconds == _lastDisplayedSeconds) return;
    _lastDisplayedSeconds = seconds;
    Find<Label>("timerText")
        .SetText(seconds > 0 ? FormatCooldown(status.Remaining, Loc::Get("Common/EventEndsIn_2"))
                             : Loc::Get("Common/EventEnded"));
}

} // namespace vg
