#pragma once

#include "ui/popups/PopupKey.h"

/// The keys of popups that are opened from more than one feature, or by a class that doesn't name its own.
namespace vg::PopupKeys {

// Shared
inline constexpr PopupKey ConfirmationPopup = "Popup_Confirmation";
inline constexpr PopupKey SettingsPopup = "Popup_Settings";
inline constexpr PopupKey TooltipPopup = "Popup_Tooltip";
inline constexpr PopupKey NotificationPermissionPopup = "Popup_NotificationPermission";
inline constexpr PopupKey InsufficientCurrencyPopup = "InsufficientCurrencyPopup";
inline constexpr PopupKey RateUsPopup = "Popup_RateUs";
inline constexpr PopupKey EventInfoPopup = "Popup_EventInfo";
inline constexpr PopupKey EventPurchasePopup = "Popup_EventPurchase";
inline constexpr PopupKey NewFeaturesPopup = "Popup_NewFeatures";
inline constexpr PopupKey HighlightPopup = "Popup_Highlight";

// Level-ups and bonus events
inline constexpr PopupKey ItemSelectionPopup = "Popup_ItemSelection";
inline constexpr PopupKey ItemListPopup = "Popup_ItemList";
inline constexpr PopupKey LuckyTrainResultPopup = "Popup_LuckyTrainResult";
inline constexpr PopupKey BargainPopup = "Popup_Bargain";

// Battle
inline constexpr PopupKey PausePopup = "Popup_Pause";
inline constexpr PopupKey WinLosePopup = "Popup_Win_Loose";
inline constexpr PopupKey RevivalPopup = "Popup_Revival";
inline constexpr PopupKey RevivalAdFreePopup = "Popup_RevivalAdFree";
inline constexpr PopupKey RevivalPackPopup = "Popup_RevivalPack";
inline constexpr PopupKey BossResumePopup = "Popup_BossResume";

// Rewards
inline constexpr PopupKey ChaptersPopup = "Popup_Chapters";
inline constexpr PopupKey RewardPopup = "Popup_Reward";
inline constexpr PopupKey ChoiceChestPopup = "Popup_ChoiceChest";
inline constexpr PopupKey ChapterRewards = "Popup_ChapterRewards";

// Equipment
inline constexpr PopupKey EquipmentItemDetailPopup = "Popup_EquipmentItemDetail";
inline constexpr PopupKey EquipmentLevelDownPopup = "Popup_EquipmentLevelDown";
inline constexpr PopupKey SGradeItemDetailPopup = "Popup_SGradeItemDetail";
inline constexpr PopupKey EquipmentMergePopup = "Popup_EquipmentMerge";

// Runes and heroes
inline constexpr PopupKey RuneItemDetailPopup = "Popup_RuneItemDetailPopup";
inline constexpr PopupKey RuneShopDetailPopup = "Popup_RuneShopDetail";
inline constexpr PopupKey RuneMergePopup = "Popup_RuneMerge";
inline constexpr PopupKey RuneSwapPopup = "Popup_RuneSwap";
inline constexpr PopupKey GetHeroCardsPopup = "Popup_GetHeroCards";
inline constexpr PopupKey HeroLevelDownPopup = "Popup_HeroLevelDown";
inline constexpr PopupKey HeroUnlockPopup = "Popup_HeroUnlock";

// Profile and energy
inline constexpr PopupKey EnergyPopup = "Popup_Energy";
inline constexpr PopupKey PlayerLevelUpPopup = "Popup_PlayerLevelUp";
inline constexpr PopupKey PlayerBagPopup = "Popup_PlayerBag";
inline constexpr PopupKey LocalPlayerProfilePopup = "Popup_LocalPlayerProfile";
inline constexpr PopupKey PlayerNameChangePopup = "Popup_PlayerNameChange";
inline constexpr PopupKey PlayerInfoPopup = "Popup_PlayerInfo";

// Inbox
inline constexpr PopupKey InboxPopup = "Popup_Inbox";
inline constexpr PopupKey InboxDetailPopup = "Popup_InboxDetail";

// Offers
inline constexpr PopupKey NewbiePackPopup = "Popup_StarterPack";
inline constexpr PopupKey MonthlyCardsPopup = "Popup_MonthlyCards";
inline constexpr PopupKey PiggyBankPopup = "Popup_PiggyBank";
inline constexpr PopupKey LimitedTimeOfferEquipmentPopup = "Popup_LimitedTimeOfferEquipment";

// Missions and passes
inline constexpr PopupKey VeilgateBountyPurchasePopup = "Popup_VeilgateBountyPurchase";

// Side modes
inline constexpr PopupKey RushArenaPopup = "Popup_RushArena";
inline constexpr PopupKey RushArenaRewardsPopup = "Popup_RushArenaRewards";
inline constexpr PopupKey RushArenaInfoPopup = "Popup_RushArenaInfo";
inline constexpr PopupKey WinLoseRushArenaPopup = "Popup_Win_Lose_RushArena";
inline constexpr PopupKey CoinCavePopup = "Popup_CoinCave";
inline constexpr PopupKey WinLoseCoinCavePopup = "Popup_Win_Lose_CoinCave";
inline constexpr PopupKey PatrolPopup = "Popup_Patrol";
inline constexpr PopupKey PatrolQuickEarningPopup = "Popup_PatrolQuickEarning";
inline constexpr PopupKey VeilgateBountyPopup = "Popup_VeilgateBounty";

} // namespace vg::PopupKeys
