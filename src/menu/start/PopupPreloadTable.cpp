/*
 * Builds, at compile time, the table that ties each preloadable popup's key to a function that
 * loads it as the right class. PopupPreloader looks a key up here and calls the function it finds
 * with its loader and that key. The key identifies a row, not the class: EventTaskPopup stands
 * under three keys and ItemInfoPopup under two. The search stops at the first match, so a second
 * row with the same key would not be reached. The order of the rows doesn't set the order of
 * loading, which follows the configured list. A new popup needs its header here as well as its
 * row.
 */
#include "battle/levelups/acquired/ObtainedItemsPopup.h"
#include "battle/levelups/bargain/BargainPopup.h"
#include "battle/levelups/choice/ItemSelectionPopup.h"
#include "battle/levelups/train/LuckyTrainResultPopup.h"
#include "battle/presentation/popups/BossResumePopup.h"
#include "battle/presentation/popups/PausePopup.h"
#include "battle/presentation/popups/RevivalPopups.h"
#include "battle/presentation/popups/WinLosePopup.h"
#include "inbox/InboxDetailPopup.h"
#include "inbox/InboxPopup.h"
#include "liveops/bounty/VeilgateBountyPopup.h"
#include "liveops/coincave/CoinCavePopup.h"
#include "liveops/coincave/WinLoseCoinCavePopup.h"
#include "liveops/diceboard/ZadireduInfoPopup.h"
#include "liveops/diceboard/ZadireduJailPopup.h"
#include "liveops/diceboard/ZadireduPopup.h"
#include "liveops/events/EventExchangePopup.h"
#include "liveops/events/EventExchangeQuantityPopup.h"
#include "liveops/events/EventIntroPopup.h"
#include "liveops/events/EventTaskPopup.h"
#include "liveops/patrol/PatrolPopup.h"
#include "liveops/patrol/PatrolQuickEarningPopup.h"
#include "liveops/race/RushArenaInfoPopup.h"
#include "liveops/race/RushArenaPopup.h"
#include "liveops/race/RushArenaRewardsPopup.h"
#include "liveops/race/WinLoseRushArenaPopup.h"
#include "liveops/tower/TreasureTowerGamePopup.h"
#include "liveops/tower/TreasureTowerInfoPopup.h"
#include "liveops/tower/TreasureTowerInsufficientCurrencyPopup.h"
#include "liveops/tower/TreasureTowerPopup.h"
#include "liveops/trail/TreasureCavePopup.h"
#include "liveops/trail/TreasureHuntMagicMovePopup.h"
#include "liveops/trail/TreasureHuntPopup.h"
#include "liveops/wheel/ItemWheelPopup.h"
#include "menu/start/PopupPreloader.h"
#include "meta/kit/items/ItemInfoPopup.h"
#include "meta/kit/rewards/RewardPopup.h"
#include "meta/screens/energy/EnergyPopup.h"
#include "meta/screens/equipment/EquipmentItemDetailPopup.h"
#include "meta/screens/equipment/EquipmentLevelDownPopup.h"
#include "meta/screens/heroes/GetHeroCardsPopup.h"
#include "meta/screens/merge/MergePopup.h"
#include "meta/screens/profile/LocalPlayerProfilePopup.h"
#include "meta/screens/profile/PlayerBagPopup.h"
#include "meta/screens/profile/PlayerInfoPopup.h"
#include "meta/screens/profile/PlayerLevelUpPopup.h"
#include "meta/screens/profile/PlayerNameChangePopup.h"
#include "meta/screens/rewards/ChaptersPopup.h"
#include "meta/screens/rewards/ChoiceChestPopup.h"
#include "meta/screens/runes/RuneItemDetailPopup.h"
#include "meta/screens/runes/RuneMergePopup.h"
#include "meta/screens/runes/RuneSwapPopup.h"
#include "pvp/arena_ui/PvpArenaInfoPopup.h"
#include "pvp/arena_ui/PvpArenaLeagueChangePopup.h"
#include "pvp/arena_ui/PvpArenaLineupPopup.h"
#include "pvp/arena_ui/PvpArenaLineupSelectHeroPopup.h"
#include "pvp/arena_ui/PvpArenaMatchHistoryPopup.h"
#include "pvp/arena_ui/PvpArenaPopup.h"
#include "pvp/arena_ui/PvpArenaRewardsPopup.h"
#include "pvp/arena_ui/PvpArenaShopPopup.h"
#include "pvp/arena_ui/PvpArenaShopPurchasePopup.h"
#include "pvp/arena_ui/PvpArenaTicketPurchasePopup.h"
#include "pvp/arena_ui/PvpChallengePopup.h"
#include "quests/screens/MissionPopup.h"
#include "quests/screens/SeasonPassPopup.h"
#include "quests/screens/SeasonPassPurchasePopup.h"
#include "quests/screens/SevenDayChallengePopup.h"
#include "shop/offers/limited/LimitedTimeOfferPopup.h"
#include "shop/offers/monthly/MonthlyCardsPopup.h"
#include "shop/offers/piggy/PiggyBankPopup.h"
#include "shop/offers/starter/StarterPackPopup.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/EventInfoPopup.h"
#include "ui/popups/EventPurchasePopup.h"
#include "ui/popups/HighlightPopup.h"
#include "ui/popups/InsufficientCurrencyPopup.h"
#include "ui/popups/NewFeaturesPopup.h"
#include "ui/popups/NotificationPermissionPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"
#include "ui/popups/RateUsPopup.h"
#include "ui/popups/SettingsPopup.h"
#include "ui/popups/TooltipPopup.h"

#include <array>

namespace vg {
namespace {

// Gives each popup class a function of its own, all with one signature, so that a plain function
// pointer can stand for the class in the table. The popup that GetOrLoad returns is dropped, as
// the call is made only for what it leaves in the loader. A null result is dropped with it, so a
// failed load is not reported from here. The key is passed in and not fixed by the class, which
// lets one function serve several rows.
template <class T> void LoadAs(PopupLoader& loader, PopupKey key) { loader.GetOrLoad<T>(key); }

// Pairs a key with the loading function for T; the row As<ItemInfoPopup>("Popup_RuneShopDetail")
// becomes {"Popup_RuneShopDetail", &LoadAs<ItemInfoPopup>}. Nothing checks that the key belongs to
// the class, and a wrong pair still compiles, so T has to be the class that the popup's openers
// ask for under that key. The result has the same type whatever T is, which lets the array below
// deduce its element type and its length from the rows: adding one needs no count to be changed.
template <class T> constexpr PopupPreloadEntry As(PopupKey key) { return {key, &LoadAs<T>}; }
// Takes the key from the class itself, so the two can't drift apart when the key changes. A class
// that doesn't satisfy KeyedPopup fails to compile at its row. Such a class can still be listed
// again under another key through As: SeasonPassPurchasePopup has one row with its own key and one
// with "Popup_VeilgateBountyPurchase", and both rows hold the same function.
template <KeyedPopup T> constexpr PopupPreloadEntry Keyed() { return As<T>(T::Key); }

// Left out, since only their own flows make them: the chapter rewards, the hero level-down and unlock, and the dice
// board's intro, its dice purchase and its magic dice. The dice board's rules open in the shared event info popup.
constexpr std::array Table{
    As<ConfirmationPopup>(PopupKeys::ConfirmationPopup),
    As<SettingsPopup>(PopupKeys::SettingsPopup),
    As<TooltipPopup>(PopupKeys::TooltipPopup),
    As<NotificationPermissionPopup>(PopupKeys::NotificationPermissionPopup),
    As<InsufficientCurrencyPopup>(PopupKeys::InsufficientCurrencyPopup),
    As<RateUsPopup>(PopupKeys::RateUsPopup),
    As<EventInfoPopup>(PopupKeys::EventInfoPopup),
    As<EventPurchasePopup>(PopupKeys::EventPurchasePopup),
    As<NewFeaturesPopup>(PopupKeys::NewFeaturesPopup),
    As<HighlightPopup>(PopupKeys::HighlightPopup),

    Keyed<ItemSelectionPopup>(),
    As<ObtainedItemsPopup>("Popup_ItemList"),
    Keyed<LuckyTrainResultPopup>(),
    Keyed<BargainPopup>(),

    Keyed<PausePopup>(),
    Keyed<WinLosePopup>(),
    Keyed<RevivalPopup>(),
    Keyed<RevivalAdFreePopup>(),
    Keyed<RevivalPackPopup>(),
    Keyed<BossResumePopup>(),

    Keyed<ChaptersPopup>(),
    As<RewardPopup>(PopupKeys::RewardPopup),
    Keyed<ChoiceChestPopup>(),

    Keyed<EquipmentItemDetailPopup>(),
    Keyed<EquipmentLevelDownPopup>(),
    As<ItemInfoPopup>("Popup_SGradeItemDetail"),
    As<MergePopup>("Popup_EquipmentMerge"),

    Keyed<RuneItemDetailPopup>(),
    As<ItemInfoPopup>("Popup_RuneShopDetail"),
    Keyed<RuneMergePopup>(),
    Keyed<RuneSwapPopup>(),
    Keyed<GetHeroCardsPopup>(),

    Keyed<EnergyPopup>(),
    Keyed<PlayerLevelUpPopup>(),
    Keyed<PlayerBagPopup>(),
    Keyed<LocalPlayerProfilePopup>(),
    Keyed<PlayerNameChangePopup>(),
    Keyed<PlayerInfoPopup>(),

    Keyed<InboxPopup>(),
    Keyed<InboxDetailPopup>(),

    Keyed<StarterPackPopup>(),
    Keyed<MonthlyCardsPopup>(),
    Keyed<PiggyBankPopup>(),
    Keyed<LimitedTimeOfferPopup>(),

    Keyed<SevenDayChallengePopup>(),
    Keyed<MissionPopup>(),
    Keyed<SeasonPassPopup>(),
    Keyed<SeasonPassPurchasePopup>(),
    As<SeasonPassPurchasePopup>("Popup_VeilgateBountyPurchase"),

    As<EventTaskPopup>("Popup_ZadireduQuest"),
    As<EventTaskPopup>("Popup_TreasureHuntQuest"),
    As<EventTaskPopup>("Popup_ItemWheelQuest"),
    Keyed<EventExchangePopup>(),
    Keyed<EventExchangeQuantityPopup>(),

    Keyed<ZadireduPopup>(),
    Keyed<ZadireduJailPopup>(),
    Keyed<ZadireduInfoPopup>(),
    Keyed<TreasureHuntPopup>(),
    Keyed<TreasureCavePopup>(),
    Keyed<TreasureHuntMagicMovePopup>(),
    As<EventIntroPopup>("Popup_TreasureHuntIntro"),

    Keyed<TreasureTowerPopup>(),
    Keyed<TreasureTowerGamePopup>(),
    Keyed<TreasureTowerInsufficientCurrencyPopup>(),
    Keyed<TreasureTowerInfoPopup>(),
    Keyed<ItemWheelPopup>(),
    As<EventIntroPopup>("Popup_ItemWheelIntro"),

    Keyed<RushArenaPopup>(),
    Keyed<RushArenaRewardsPopup>(),
    Keyed<RushArenaInfoPopup>(),
    Keyed<WinLoseRushArenaPopup>(),
    Keyed<CoinCavePopup>(),
    Keyed<WinLoseCoinCavePopup>(),
    Keyed<PatrolPopup>(),
    Keyed<PatrolQuickEarningPopup>(),
    Keyed<VeilgateBountyPopup>(),

    Keyed<PvpArenaPopup>(),
    Keyed<PvpArenaInfoPopup>(),
    Keyed<PvpArenaRewardsPopup>(),
    Keyed<PvpArenaTicketPurchasePopup>(),
    Keyed<PvpChallengePopup>(),
    Keyed<PvpArenaShopPopup>(),
    Keyed<PvpArenaShopPurchasePopup>(),
    Keyed<PvpArenaLineupPopup>(),
    Keyed<PvpArenaLineupSelectHeroPopup>(),
    Keyed<PvpArenaMatchHistoryPopup>(),
    Keyed<PvpArenaLeagueChangePopup>(),
};

} // namespace

// Returns a view and copies no rows. The array has static storage, so the span and pointers to its
// entries stay valid for as long as the program runs, and a caller may keep them. Being constexpr,
// the table is ready before any code runs, so it can be read at any moment of the start-up.
std::span<const PopupPreloadEntry> PopupPreloadTable() { return Table; }

} // namespace vg
