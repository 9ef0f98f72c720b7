/*
 * Fills the intro's picture and words from its data, routes taps to the confirm or close callback,
 * and refreshes the countdown while showing.
 */
#include "liveops/events/EventIntroPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vg {

EventIntroPopup::EventIntroPopup(Node& node) : PopupBase(node) {
    OnTap("confirmButton", [this] { Answer(Data().OnConfirm); });
    OnTap("backgroundButton", [this] { HandleClose(); });
}

void EventIntroPopup::OnShow(const EventIntroPopupData& data) {
    Find<Image>("headerImage").SetSprite(data.HeaderSprite);
    Find<Label>("eventNameText").SetText(data.EventName);
    if (!data.Description.empty()) Find<Label>("descriptionText").SetText(data.Description);
    _countdown.Reset();
    // Draws the time once here, right after the reset, so the timer needn't wait for the next
    // update.
    OnUpdate();
}

void EventIntroPopup::OnUpdate() {
    if (IsShowing() && Data().GetTimeRemaining) _countdown.Show(Find<Label>("timerText"), Data().GetTimeRemaining());
}

} // namespace vg
