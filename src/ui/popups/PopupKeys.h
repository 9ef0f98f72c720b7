#pragma once

/// Every popup of the game. A key names the popup's prefab in assets/prefabs/popups/, and its node.
namespace vg::PopupKeys {

// Shared
inline constexpr char ConfirmationPopup[] = "Popup_Confirmation";
inline constexpr char SettingsPopup[] = "Popup_Settings";
inline constexpr char TooltipPopup[] = "Popup_Tooltip";
inline constexpr char NotificationPermissionPopup[] = "Popup_NotificationPermission";
inline constexpr char InsufficientCurrencyPopup[] = "InsufficientCurrencyPopup";
inline constexpr char RateUsPopup[] = "Popup_RateUs";
inline constexpr char EventInfoPopup[] = "Popup_EventInfo";
inline constexpr char EventPurchasePopup[] = "Popup_EventPurchase";
inline constexpr char NewFeaturesPopup[] = "Popup_NewFeatures";
inline constexpr char HighlightPopup[] = "Popup_Highlight";

// Level-ups and bonus events
inline constexpr char ItemSelectionPopup[] = "Popup_ItemSelection";
inline constexpr char ItemListPopup[] = "Popup_ItemList";
inline constexpr char LuckyTrainResultPopup[] = "Popup_LuckyTrainResult";
inline constexpr char BargainPopup[] = "Popup_Bargain";

// Battle
inline constexpr char PausePopup[] = "Popup_Pause";
inline constexpr char WinLosePopup[] = "Popup_Win_Loose";
inline constexpr char RevivalPopup[] = "Popup_Revival";
inline constexpr char RevivalAdFreePopup[] = "Popup_RevivalAdFree";
inline constexpr char RevivalPackPopup[] = "Popup_RevivalPack";
inline constexpr char BossResumePopup[] = "Popup_BossResume";

// Rewards
inline constexpr char ChaptersPopup[] = "Popup_Chapters";
inline constexpr char RewardPopup[] = "Popup_Reward";
inline constexpr char ChoiceChestPopup[] = "Popup_ChoiceChest";
inline constexpr char ChapterRewards[] = "Popup_ChapterRewards";

// Equipment
inline constexpr char EquipmentItemDetailPopup[] = "Popup_EquipmentItemDetail";
inline constexpr char EquipmentLevelDownPopup[] = "Popup_EquipmentLevelDown";
inline constexpr char SGradeItemDetailPopup[] = "Popup_SGradeItemDetail";
inline constexpr char EquipmentMergePopup[] = "Popup_EquipmentMerge";

// Runes and heroes
inline constexpr char RuneItemDetailPopup[] = "Popup_RuneItemDetailPopup";
inline constexpr char RuneShopDetailPopup[] = "Popup_RuneShopDetail";
inline constexpr char RuneMergePopup[] = "Popup_RuneMerge";
inline constexpr char RuneSwapPopup[] = "Popup_RuneSwap";
inline constexpr char GetHeroCardsPopup[] = "Popup_GetHeroCards";
inline constexpr char HeroLevelDownPopup[] = "Popup_HeroLevelDown";
inline constexpr char HeroUnlockPopup[] = "Popup_HeroUnlock";

// Profile and energy
inline constexpr char EnergyPopup[] = "Popup_Energy";
inline constexpr char PlayerLevelUpPopup[] = "Popup_PlayerLevelUp";
inline constexpr char PlayerBagPopup[] = "Popup_PlayerBag";
inline constexpr char LocalPlayerProfilePopup[] = "Popup_LocalPlayerProfile";
inline constexpr char PlayerNameChangePopup[] = "Popup_PlayerNameChange";
inline constexpr char PlayerInfoPopup[] = "Popup_PlayerInfo";

// Inbox
inline constexpr char InboxPopup[] = "Popup_Inbox";
inline constexpr char InboxDetailPopup[] = "Popup_InboxDetail";

// Offers
inline constexpr char NewbiePackPopup[] = "Popup_StarterPack";
inline constexpr char MonthlyCardsPopup[] = "Popup_MonthlyCards";
inline constexpr char PiggyBankPopup[] = "Popup_PiggyBank";
inline constexpr char LimitedTimeOfferEquipmentPopup[] = "Popup_LimitedTimeOfferEquipment";

// Missions and passes
inline constexpr char SevenDayChallengePopup[] = "Popup_SevenDayChallenge";
inline constexpr char MissionPopup[] = "Popup_Mission";
inline constexpr char SeasonPassPopup[] = "Popup_SeasonPass";
inline constexpr char SeasonPassPurchasePopup[] = "Popup_SeasonPassPurchase";
inline constexpr char VeilgateBountyPurchasePopup[] = "Popup_VeilgateBountyPurchase";

// Event quests and exchange
inline constexpr char ZadireduQuestPopup[] = "Popup_ZadireduQuest";
inline constexpr char TreasureHuntQuestPopup[] = "Popup_TreasureHuntQuest";
inline constexpr char ItemWheelQuestPopup[] = "Popup_ItemWheelQuest";
inline constexpr char EventExchangePopup[] = "Popup_EventExchange";
inline constexpr char EventExchangeQuantityPopup[] = "Popup_EventExchangeQuantity";

// Board events
inline constexpr char ZadireduBoardPopup[] = "Popup_ZadireduBoard";
inline constexpr char ZadireduJailPopup[] = "Popup_ZadireduJail";
inline constexpr char ZadireduInfoPopup[] = "Popup_ZadireduInfo";
inline constexpr char TreasureHuntBoardPopup[] = "Popup_TreasureHuntBoard";
inline constexpr char TreasureCavePopup[] = "Popup_TreasureCave";
inline constexpr char TreasureHuntMagicMovePopup[] = "Popup_TreasureHuntMagicMove";
inline constexpr char TreasureHuntIntroPopup[] = "Popup_TreasureHuntIntro";
inline constexpr char BuyDicePopup[] = "Popup_BuyDice";
inline constexpr char MagicDicePopup[] = "Popup_MagicDice";
inline constexpr char ZadireduIntroPopup[] = "Popup_ZadireduIntro";

// Tower and wheel
inline constexpr char TreasureTowerPopup[] = "Popup_TreasureTower";
inline constexpr char TreasureTowerGamePopup[] = "Popup_TreasureTowerGame";
inline constexpr char TreasureTowerInsufficientCurrencyPopup[] = "Popup_TreasureTowerInsufficientCurrency";
inline constexpr char TreasureTowerInfoPopup[] = "Popup_TreasureTowerInfo";
inline constexpr char ItemWheelPopup[] = "Popup_ItemWheel";
inline constexpr char ItemWheelIntroPopup[] = "Popup_ItemWheelIntro";

// Side modes
inline constexpr char RushArenaPopup[] = "Popup_RushArena";
inline constexpr char RushArenaRewardsPopup[] = "Popup_RushArenaRewards";
inline constexpr char RushArenaInfoPopup[] = "Popup_RushArenaInfo";
inline constexpr char WinLoseRushArenaPopup[] = "Popup_Win_Lose_RushArena";
inline constexpr char CoinCavePopup[] = "Popup_CoinCave";
inline constexpr char WinLoseCoinCavePopup[] = "Popup_Win_Lose_CoinCave";
inline constexpr char PatrolPopup[] = "Popup_Patrol";
inline constexpr char PatrolQuickEarningPopup[] = "Popup_PatrolQuickEarning";
inline constexpr char VeilgateBountyPopup[] = "Popup_VeilgateBounty";

// PvP arena
inline constexpr char PvpArenaPopup[] = "Popup_PvpArena";
inline constexpr char PvpArenaInfoPopup[] = "Popup_PvpArenaInfo";
inline constexpr char PvpArenaRewardsPopup[] = "Popup_PvpArenaRewards";
inline constexpr char PvpArenaTicketPurchasePopup[] = "Popup_PvpArenaTicketPurchase";
inline constexpr char PvpChallengePopup[] = "Popup_PvpChallenge";
inline constexpr char PvpArenaShopPopup[] = "Popup_PvpArenaShop";
inline constexpr char PvpArenaShopPurchasePopup[] = "Popup_PvpArenaShopPurchase";
inline constexpr char PvpArenaLineupPopup[] = "Popup_PvpArenaLineup";
inline constexpr char PvpArenaLineupSelectHeroPopup[] = "Popup_PvpArenaLineupSelectHero";
inline constexpr char PvpArenaMatchHistoryPopup[] = "Popup_PvpArenaMatchHistory";
inline constexpr char PvpArenaLeagueChangePopup[] = "Popup_PvpArenaLeagueChange";

} // namespace vg::PopupKeys
