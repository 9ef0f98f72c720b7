/*
 * Shows a season's intro in its theme and counts down the time left. OnShow fills in the picture
 * and name, then OnUpdate keeps the timer current, rewriting it only when the whole second
 * changes.
 */
#include "liveops/diceboard/ZadireduIntroPopup.h"

#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "core/text/TimeSpanExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "liveops/diceboard/ZadireduThemes.h"

namespace vg {

ZadireduIntroPopup::ZadireduIntroPopup(Node& node) : PopupBase(node) {
    OnTap("confirmButton", [this] { Answer(Data().OnConfirm); });
}

void ZadireduIntroPopup::OnShow(const ZadireduIntroPopupData& data) {
    const ZadireduTheme& theme = ZadireduThemes::Get(data.ThemeKey);
    Find<Image>("headerImage").SetSprite(theme.badgeSprite);
    Find<Label>("eventNameText").SetText(Loc::Get(LocKeys::ZadireduThemeText(theme.themeKey, "IntroEventName")));
    // Forgets the last showing's time, so that the timer is written anew even if the same number
    // of seconds is left.
    _lastDisplayedSeconds = -1;
    OnUpdate();
}

void ZadireduIntroPopup::OnUpdate() {
    if (!IsShowing() || !Data().GetTimeRemaining) return;
    const EventTimeStatus status = Data().GetTimeRemaining();
    // An event that isn't running counts as 0 seconds, as does one in its last fraction of a
    // second; both read as ended.
    const int seconds = status.State == EventTimeState::Running ? static_cast<int>(status.Remaining.WholeSeconds()) : 0;
    if (seconds == _lastDisplayedSeconds) return;
    _lastDisplayedSeconds = seconds;
    Find<Label>("timerText")
        .SetText(seconds > 0 ? FormatCooldown(status.Remaining, Loc::Get("Common/EventEndsIn_3"))
                             : Loc::Get("Common/EventEnded"));
}

} // namespace vg
