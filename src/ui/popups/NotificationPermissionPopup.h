#pragma once

#include "platform/analytics/UIAnalytics.h"
#include "ui/popups/PopupBase.h"

namespace vg {

/// What each of the player's answers to the request for reminders sets off.
struct NotificationPermissionPopupData {
    std::function<void()> onAllowPressed;
    std::function<void()> onDenyPressed;
};

/// The game's own request to send reminders, ahead of the system's. Any way out but 'allow' is a no.
class NotificationPermissionPopup final : public PopupBase<NotificationPermissionPopupData> {
public:
    explicit NotificationPermissionPopup(Node& node) : PopupBase(node) {
        OnTap("allowButton", [this] { Reply(UIAnalytics::Button::NotificationAllow, Data().onAllowPressed); });
        OnTap("denyButton", [this] { OnClosePressed(); });
    }

    void OnClosePressed() override { Reply(UIAnalytics::Button::NotificationDeny, Data().onDenyPressed); }
    /// The popup has no close button; the back key closes it all the same, as a no.
    void OnBackPressed() override {
        if (IsShowing()) OnClosePressed();
    }

private:
    void OnShow(const NotificationPermissionPopupData&) override {}

    void Reply(UIAnalytics::Tap tapName, const std::function<void()>& callback) {
        UIAnalytics::Track(UIAnalytics::Screen::Battle, tapName);
        Answer(callback);
    }
};

} // namespace vg
