#pragma once

#include <string_view>

/// Reports button taps: `UIAnalytics::Track(UIAnalytics::Screen::Shop, UIAnalytics::Button::CoinsFree)`.
namespace vg::UIAnalytics {

/// Taps too frequent to be worth sending are dropped here.
void Track(std::string_view screenName, std::string_view buttonName);

using Name = std::string_view;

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
inline constexpr Name ChaptersOpen = "chapters_open";
inline constexpr Name TabShop = "tab_shop";
inline constexpr Name TabEquipment = "tab_equipment";
inline constexpr Name TabBattle = "tab_battle";
inline constexpr Name TabEvolution = "tab_evolution";
inline constexpr Name TabTrial = "tab_trial";
inline constexpr Name TabLeaderboard = "tab_leaderboard";
inline constexpr Name Inbox = "inbox";
inline constexpr Name Tooltip = "tooltip";
inline constexpr Name TooltipClose = "tooltip_close";
inline constexpr Name Play = "play";
inline constexpr Name Settings = "settings";
inline constexpr Name HighlightStep = "highlight_step";
inline constexpr Name NewFeatureClaim = "new_feature_claim";
inline constexpr Name PlayerLevelUpClaim = "player_level_up_claim";
inline constexpr Name NotificationAllow = "notification_allow";
inline constexpr Name NotificationDeny = "notification_deny";
inline constexpr Name InsufficientGoToShop = "insufficient_go_to_shop";
inline constexpr Name InsufficientClose = "insufficient_close";
inline constexpr Name EnergyAd = "energy_ad";
inline constexpr Name EnergyGem = "energy_gem";
inline constexpr Name EnergyClose = "energy_close";
inline constexpr Name ChapterSelect = "chapter_select";
inline constexpr Name ChapterClose = "chapter_close";
inline constexpr Name CoinsHeader = "coins_header";
inline constexpr Name GemsHeader = "gems_header";
inline constexpr Name EnergyHeader = "energy_header";
inline constexpr Name SettingsSoundOn = "settings_sound_on";
inline constexpr Name SettingsSoundOff = "settings_sound_off";
inline constexpr Name SettingsMusicOn = "settings_music_on";
inline constexpr Name SettingsMusicOff = "settings_music_off";
inline constexpr Name SettingsHapticsOn = "settings_haptics_on";
inline constexpr Name SettingsHapticsOff = "settings_haptics_off";
inline constexpr Name SettingsReducedVfxOn = "settings_reduced_vfx_on";
inline constexpr Name SettingsReducedVfxOff = "settings_reduced_vfx_off";
inline constexpr Name SettingsNotificationsOn = "settings_notifications_on";
inline constexpr Name SettingsNotificationsOff = "settings_notifications_off";
inline constexpr Name SettingsPrivacy = "settings_privacy";
inline constexpr Name SettingsTerms = "settings_terms";
inline constexpr Name SettingsSupport = "settings_support";
inline constexpr Name SettingsCopyUserId = "settings_copy_user_id";
inline constexpr Name SettingsClose = "settings_close";
inline constexpr Name VeilgateWatchOpen = "veilgate_watch_open";
inline constexpr Name VeilgateWatchClaim = "veilgate_watch_claim";
inline constexpr Name VeilgateWatchClose = "veilgate_watch_close";
inline constexpr Name VeilgateWatchInstantCollect = "veilgate_watch_instant_collect";
inline constexpr Name VeilgateWatchInstantCollectOpen = "veilgate_watch_instant_collect_open";
inline constexpr Name VeilgateWatchInstantCollectClose = "veilgate_watch_instant_collect_close";
inline constexpr Name VeilgateWatchInstantCollectAd = "veilgate_watch_instant_collect_ad";
inline constexpr Name VeilgateWatchInstantCollectEnergy = "veilgate_watch_instant_collect_energy";
inline constexpr Name MissionBadgeOpen = "mission_badge_open";
inline constexpr Name ZadireduBadgeOpen = "zadiredu_badge_open";
inline constexpr Name MonthlyCardBadgeOpen = "monthly_card_badge_open";
inline constexpr Name PiggyBankBadgeOpen = "piggy_bank_badge_open";
inline constexpr Name PlayerBagBadgeOpen = "player_bag_badge_open";
inline constexpr Name VeilgateBountyBadgeOpen = "veilgate_bounty_badge_open";
inline constexpr Name StarterPackBadgeOpen = "starter_pack_badge_open";
inline constexpr Name ChapterRewardsBadgeOpen = "chapter_rewards_badge_open";
inline constexpr Name SeasonPassOpen = "season_pass_open";
inline constexpr Name SevenDayChallengeOpen = "7day_open";
inline constexpr Name SevenDayChallengeClose = "7day_close";
inline constexpr Name SevenDayChallengeDaySelect = "7day_day_select";
inline constexpr Name SevenDayChallengeDayLocked = "7day_day_locked";
inline constexpr Name SevenDayChallengeClaimQuest = "7day_claim_quest";
inline constexpr Name SevenDayChallengeGoNow = "7day_go_now";
inline constexpr Name SevenDayChallengeChestClaim = "7day_chest_claim";
inline constexpr Name SevenDayChallengeTooltip = "7day_tooltip";
inline constexpr Name SevenDayChallengeClaimEquipment = "7day_claim_equipment";
inline constexpr Name SevenDayChallengeLockedEquipment = "7day_locked_equipment";

// A running battle
inline constexpr Name PauseOpen = "pause_open";
inline constexpr Name PauseResume = "resume";
inline constexpr Name PauseQuit = "pause_quit";
inline constexpr Name PauseSoundOn = "pause_sound_on";
inline constexpr Name PauseSoundOff = "pause_sound_off";
inline constexpr Name PauseItem = "pause_item";
inline constexpr Name ItemSelect = "item_select";
inline constexpr Name ItemReroll = "item_reroll";
inline constexpr Name ItemList = "item_list";
inline constexpr Name ObtainedItemsItem = "obtained_items_item";
inline constexpr Name ObtainedItemsClose = "obtained_items_close";
inline constexpr Name RevivalAd = "revival_ad";
inline constexpr Name RevivalGem = "revival_gem";
inline constexpr Name RevivalCoin = "revival_coin";
inline constexpr Name RevivalSkip = "revival_skip";
inline constexpr Name ResultViewItems = "result_view_items";
inline constexpr Name ResultContinue = "result_continue";

// Equipment
inline constexpr Name EquipmentInventoryItem = "equipment_inventory_item";
inline constexpr Name EquipmentSlotWeapon = "equipment_slot_weapon";
inline constexpr Name EquipmentSlotBodyArmour = "equipment_slot_body_armour";
inline constexpr Name EquipmentSlotAmulet = "equipment_slot_amulet";
inline constexpr Name EquipmentSlotBelt = "equipment_slot_belt";
inline constexpr Name EquipmentSlotGloves = "equipment_slot_gloves";
inline constexpr Name EquipmentSlotBoots = "equipment_slot_boots";
inline constexpr Name EquipmentFilterBySlot = "equipment_filter_by_slot";
inline constexpr Name EquipmentFilterByQuality = "equipment_filter_by_quality";
inline constexpr Name EquipmentMergeAll = "equipment_merge_all";
inline constexpr Name EquipmentMergeClaim = "equipment_merge_claim";
inline constexpr Name EquipmentScroll = "equipment_scroll";
inline constexpr Name EquipmentMaterial = "equipment_material";
inline constexpr Name EquipmentUpgrade = "equipment_upgrade";
inline constexpr Name EquipmentMaxUpgrade = "equipment_max_upgrade";
inline constexpr Name EquipmentEquip = "equipment_equip";
inline constexpr Name EquipmentUnequip = "equipment_unequip";
inline constexpr Name EquipmentRecycle = "equipment_recycle";
inline constexpr Name EquipmentDetailClose = "equipment_detail_close";
inline constexpr Name EquipmentLevelDownConfirm = "equipment_level_down_confirm";
inline constexpr Name EquipmentLevelDownClose = "equipment_level_down_close";
inline constexpr Name EquipmentDowngradeConfirm = "equipment_downgrade_confirm";

// The shop
inline constexpr Name CoinsFree = "shop_coin_free";
inline constexpr Name CoinsAd = "shop_coin_ad";
inline constexpr Name CoinsGem1 = "shop_coin_small";
inline constexpr Name CoinsGem2 = "shop_coin_medium";
inline constexpr Name CoinsGem3 = "shop_coin_large";
inline constexpr Name BasicSuppliesAd = "basic_supplies_ad";
inline constexpr Name BasicSuppliesKey = "basic_supplies_key";
inline constexpr Name BasicSuppliesMultiKey = "basic_supplies_multi_key";
inline constexpr Name BasicSuppliesGem = "basic_supplies_gem";
inline constexpr Name BetterSuppliesAd = "better_supplies_ad";
inline constexpr Name BetterSuppliesKey = "better_supplies_key";
inline constexpr Name BetterSuppliesMultiKey = "better_supplies_multi_key";
inline constexpr Name SGradeSingleKey = "sgrade_single_key";
inline constexpr Name SGradeSingleGem = "sgrade_single_gem";
inline constexpr Name SGradeMultiKey = "sgrade_multi_key";
inline constexpr Name SGradeMultiGem = "sgrade_multi_gem";
inline constexpr Name SGradeItemDetailOpen = "sgrade_item_detail_open";
inline constexpr Name SGradeItemDetailSelect = "sgrade_item_detail_select";
inline constexpr Name SGradeItemDetailClose = "sgrade_item_detail_close";
inline constexpr Name GemsIap1 = "vg_gems_xs";
inline constexpr Name GemsIap2 = "vg_gems_s";
inline constexpr Name GemsIap3 = "vg_gems_m";
inline constexpr Name GemsIap4 = "vg_gems_l";
inline constexpr Name GemsIap5 = "vg_gems_xl";
inline constexpr Name GemsIap6 = "vg_gems_xxl";

// Evolution
inline constexpr Name EvolutionMinorView = "evolution_minor_view";
inline constexpr Name EvolutionMinorBuy = "evolution_minor_buy";
inline constexpr Name EvolutionMajorView = "evolution_major_view";
inline constexpr Name EvolutionMajorBuy = "evolution_major_buy";

// The season pass
inline constexpr Name SeasonPassClaim = "season_pass_claim";
inline constexpr Name SeasonPassClaimAll = "season_pass_claim_all";
inline constexpr Name SeasonPassClaimOverflow = "season_pass_claim_overflow";

} // namespace Button
} // namespace vg::UIAnalytics
