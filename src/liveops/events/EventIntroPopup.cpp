#include "liveops/events/EventIntroPopup.h"

#include "core/text/Loc.h"
#include "core/text/TimeSpanExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vg {

EventIntroPopup::EventIntroPopup(Node& node) : PopupBase(node) {
    OnTap("confirmButton", [this] { Answer(Data().OnConfirm); });
}

void EventIntroPopup::OnShow(const EventIntroPopupData& data) {
    Find<Image>("headerImage").SetSprite(data.HeaderSprite);
    Find<Label>("eventNameText").SetText(data.EventName);
    if (!data.Description.empty()) Find<Label>("descriptionText").SetText(data.Description);
    _lastDisplayedSeconds = -1;
    OnUpdate();
}

void EventIntroPopup::OnUpdate() {
    if (!IsShowing() || !Data().GetTimeRemaining) return;
    const EventTimeStatus status = Data().GetTimeRemaining();
    const int seconds = status.State == EventTimeState::Running ? static_cast<int>(status.Remaining.WholeSeconds()) : 0;
    if (seconds == _lastDisplayedSeconds) return;
    _lastDisplayedSeconds = seconds;
    Find<Label>("timerText")
        .SetText(seconds > 0 ? FormatCooldown(status.Remaining, Loc::Get("Common/EventEndsIn_3"))
                             : Loc::Get("Common/EventEnded"));
}

} // namespace vg
