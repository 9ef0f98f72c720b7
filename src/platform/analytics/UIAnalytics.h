#pragma once

#include <string_view>

/// Reports button taps: `UIAnalytics::Track(UIAnalytics::Screen::Battle, UIAnalytics::Button::SettingsClose)`.
namespace vg::UIAnalytics {

using Name = std::string_view;

/// A button's name in the tap events. It is declared once, beside its button or in the lists below for the buttons of
/// the lobby's kit, and says there whether its taps are sent: a button tapped too often for its taps to be worth
/// counting is `Quiet`. One made empty stands for a button with no name, and is quiet.
class Tap {
public:
    constexpr Tap() = default;
    static constexpr Tap Sent(Name name) { return Tap(name, true); }
    static constexpr Tap Quiet(Name name) { return Tap(name, false); }

    constexpr Name Text() const { return _name; }
    constexpr bool IsSent() const { return _sent; }
    constexpr bool Empty() const { return _name.empty(); }
    constexpr bool operator==(const Tap&) const = default;

private:
    constexpr Tap(Name name, bool sent) : _name(name), _sent(sent) {}

    Name _name;
    bool _sent = false;
};

/// Sends the tap unless it is quiet.
void Track(Name screenName, Tap tap);

namespace Screen {
inline constexpr Name Shop = "shop";
inline constexpr Name Equipment = "equipment";
/// The menu's battle tab, and the popups opened over the menu.
inline constexpr Name Battle = "battle";
inline constexpr Name Evolution = "evolution";
/// A running battle.
inline constexpr Name InGame = "in_game";
inline constexpr Name SeasonPass = "season_pass";
} // namespace Screen

namespace Button {

// The race's board tabs.
inline constexpr Tap TabLeaderboard = Tap::Sent("tab_leaderboard");
// The lobby's info button, which opens a bubble of help over itself.
inline constexpr Tap Tooltip = Tap::Quiet("tooltip");

// The kit's popups
inline constexpr Tap TooltipClose = Tap::Quiet("tooltip_close");
inline constexpr Tap HighlightStep = Tap::Quiet("highlight_step");
inline constexpr Tap NewFeatureClaim = Tap::Quiet("new_feature_claim");
inline constexpr Tap NotificationAllow = Tap::Sent("notification_allow");
inline constexpr Tap NotificationDeny = Tap::Sent("notification_deny");
inline constexpr Tap InsufficientGoToShop = Tap::Sent("insufficient_go_to_shop");
inline constexpr Tap InsufficientClose = Tap::Quiet("insufficient_close");
inline constexpr Tap SettingsSoundOn = Tap::Sent("settings_sound_on");
inline constexpr Tap SettingsSoundOff = Tap::Sent("settings_sound_off");
inline constexpr Tap SettingsMusicOn = Tap::Sent("settings_music_on");
inline constexpr Tap SettingsMusicOff = Tap::Sent("settings_music_off");
inline constexpr Tap SettingsHapticsOn = Tap::Sent("settings_haptics_on");
inline constexpr Tap SettingsHapticsOff = Tap::Sent("settings_haptics_off");
inline constexpr Tap SettingsReducedVfxOn = Tap::Sent("settings_reduced_vfx_on");
inline constexpr Tap SettingsReducedVfxOff = Tap::Sent("settings_reduced_vfx_off");
inline constexpr Tap SettingsNotificationsOn = Tap::Sent("settings_notifications_on");
inline constexpr Tap SettingsNotificationsOff = Tap::Sent("settings_notifications_off");
inline constexpr Tap SettingsPrivacy = Tap::Sent("settings_privacy");
inline constexpr Tap SettingsTerms = Tap::Sent("settings_terms");
inline constexpr Tap SettingsSupport = Tap::Sent("settings_support");
inline constexpr Tap SettingsCopyUserId = Tap::Sent("settings_copy_user_id");
inline constexpr Tap SettingsClose = Tap::Quiet("settings_close");

// The results of a battle, shared by the chapters' result popup and the coin cave's, which stands on a floor below
// the battle's
inline constexpr Tap ResultViewItems = Tap::Sent("result_view_items");
inline constexpr Tap ResultContinue = Tap::Quiet("result_continue");

} // namespace Button
} // namespace vg::UIAnalytics
