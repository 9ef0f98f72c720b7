#pragma once

#include <string_view>

/// Reports button taps: `UIAnalytics::Track(UIAnalytics::Screen::Battle, UIAnalytics::Button::ChaptersOpen)`.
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

// The lobby
inline constexpr Tap ChaptersOpen = Tap::Sent("chapters_open");
inline constexpr Tap TabShop = Tap::Quiet("tab_shop");
inline constexpr Tap TabEquipment = Tap::Quiet("tab_equipment");
inline constexpr Tap TabBattle = Tap::Quiet("tab_battle");
inline constexpr Tap TabEvolution = Tap::Quiet("tab_evolution");
inline constexpr Tap TabTrial = Tap::Quiet("tab_trial");
inline constexpr Tap TabLeaderboard = Tap::Sent("tab_leaderboard");
inline constexpr Tap Inbox = Tap::Sent("inbox");
inline constexpr Tap Tooltip = Tap::Quiet("tooltip");
inline constexpr Tap TooltipClose = Tap::Quiet("tooltip_close");
inline constexpr Tap Play = Tap::Quiet("play");
inline constexpr Tap Settings = Tap::Sent("settings");
inline constexpr Tap HighlightStep = Tap::Quiet("highlight_step");
inline constexpr Tap NewFeatureClaim = Tap::Quiet("new_feature_claim");
inline constexpr Tap PlayerLevelUpClaim = Tap::Quiet("player_level_up_claim");
inline constexpr Tap NotificationAllow = Tap::Sent("notification_allow");
inline constexpr Tap NotificationDeny = Tap::Sent("notification_deny");
inline constexpr Tap InsufficientGoToShop = Tap::Sent("insufficient_go_to_shop");
inline constexpr Tap InsufficientClose = Tap::Quiet("insufficient_close");
inline constexpr Tap EnergyAd = Tap::Quiet("energy_ad");
inline constexpr Tap EnergyGem = Tap::Quiet("energy_gem");
inline constexpr Tap EnergyClose = Tap::Quiet("energy_close");
inline constexpr Tap ChapterSelect = Tap::Quiet("chapter_select");
inline constexpr Tap ChapterClose = Tap::Quiet("chapter_close");
inline constexpr Tap CoinsHeader = Tap::Sent("coins_header");
inline constexpr Tap GemsHeader = Tap::Sent("gems_header");
inline constexpr Tap EnergyHeader = Tap::Sent("energy_header");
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
inline constexpr Tap MissionBadgeOpen = Tap::Sent("mission_badge_open");
inline constexpr Tap MonthlyCardBadgeOpen = Tap::Sent("monthly_card_badge_open");
inline constexpr Tap PiggyBankBadgeOpen = Tap::Sent("piggy_bank_badge_open");
inline constexpr Tap PlayerBagBadgeOpen = Tap::Sent("player_bag_badge_open");
inline constexpr Tap VeilgateBountyBadgeOpen = Tap::Sent("veilgate_bounty_badge_open");
inline constexpr Tap StarterPackBadgeOpen = Tap::Sent("starter_pack_badge_open");
inline constexpr Tap ChapterRewardsBadgeOpen = Tap::Sent("chapter_rewards_badge_open");
inline constexpr Tap SeasonPassOpen = Tap::Sent("season_pass_open");
inline constexpr Tap SevenDayChallengeClaimEquipment = Tap::Quiet("7day_claim_equipment");
inline constexpr Tap SevenDayChallengeLockedEquipment = Tap::Sent("7day_locked_equipment");

// The results of a battle, shared by the chapters and the coin cave
inline constexpr Tap ResultViewItems = Tap::Sent("result_view_items");
inline constexpr Tap ResultContinue = Tap::Quiet("result_continue");

// The shop
inline constexpr Tap CoinsGem1 = Tap::Sent("shop_coin_small");
inline constexpr Tap CoinsGem2 = Tap::Sent("shop_coin_medium");
inline constexpr Tap CoinsGem3 = Tap::Sent("shop_coin_large");
inline constexpr Tap GemsIap1 = Tap::Sent("vg_gems_xs");
inline constexpr Tap GemsIap2 = Tap::Sent("vg_gems_s");
inline constexpr Tap GemsIap3 = Tap::Sent("vg_gems_m");
inline constexpr Tap GemsIap4 = Tap::Sent("vg_gems_l");
inline constexpr Tap GemsIap5 = Tap::Sent("vg_gems_xl");
inline constexpr Tap GemsIap6 = Tap::Sent("vg_gems_xxl");

} // namespace Button
} // namespace vg::UIAnalytics
