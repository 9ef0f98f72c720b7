#include "app/RootScope.h"

#include "app/OffFeatures.h"
#include "app/boot/BootstrapService.h"
#include "backend/InstallBackend.h"
#include "backend/cloud/RemoteSaveTriggerService.h"
#include "base/container/Scope.h"
#include "battle/InstallBattle.h"
#include "battle/levelups/train/LuckyTrainAssetProvider.h"
#include "battle/setup/revival/RevivalService.h"
#include "config/InstallConfig.h"
#include "config/visuals/ChapterDatabaseProvider.h"
#include "core/InstallCore.h"
#include "core/assets/RemoteAssetService.h"
#include "core/boot/BootListeners.h"
#include "data/InstallData.h"
#include "data/store/PersistentRepoService.h"
#include "inbox/InboxService.h"
#include "inbox/InstallInbox.h"
#include "liveops/InstallLiveops.h"
#include "liveops/bounty/VeilgateBountyService.h"
#include "liveops/coincave/CoinCaveService.h"
#include "liveops/core/LiveopsService.h"
#include "liveops/diceboard/InstallDiceBoard.h"
#include "liveops/diceboard/ZadireduAssetProvider.h"
#include "liveops/diceboard/ZadireduLiveopsService.h"
#include "liveops/diceboard/ZadireduNotificationService.h"
#include "liveops/race/InstallRushArena.h"
#include "liveops/race/RushArenaInboxService.h"
#include "liveops/race/RushArenaService.h"
#include "liveops/race/RushArenaUnlockProvider.h"
#include "liveops/tower/TreasureTowerPackPurchaseService.h"
#include "liveops/tower/TreasureTowerService.h"
#include "liveops/trail/InstallForestTrail.h"
#include "liveops/trail/TreasureHuntLiveopsService.h"
#include "liveops/trail/TreasureHuntNotificationService.h"
#include "liveops/trials/InstallSideModes.h"
#include "liveops/wheel/InstallItemWheel.h"
#include "liveops/wheel/ItemWheelLiveopsService.h"
#include "liveops/wheel/ItemWheelNotificationService.h"
#include "menu/InstallMenu.h"
#include "menu/lobby/RateUsService.h"
#include "meta/InstallHeroScreens.h"
#include "meta/InstallLoadoutScreens.h"
#include "meta/InstallPlayer.h"
#include "meta/InstallRewards.h"
#include "meta/model/loadout/LoadoutDecorator.h"
#include "meta/services/energy/EnergyService.h"
#include "meta/services/equipment/EquipmentMigrationService.h"
#include "meta/services/profile/AvatarUnlockService.h"
#include "meta/services/profile/PlayerBagService.h"
#include "meta/services/profile/ProfileService.h"
#include "meta/services/rewards/ChapterRewardService.h"
#include "meta/services/rewards/ChapterRewardsService.h"
#include "meta/services/rewards/ChestRewardService.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "meta/services/runes/PrimalSlotUnlockService.h"
#include "meta/services/stats/EvolutionMultiplierService.h"
#include "meta/tutorial/ArenaUnlockProvider.h"
#include "meta/tutorial/FtueTriggerService.h"
#include "meta/tutorial/UnlockProviders.h"
#include "platform/InstallPlatform.h"
#include "platform/ads/AdMediationService.h"
#include "platform/ads/InterstitialGateService.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/attribution/AttributionService.h"
#include "platform/notifications/RetentionNotificationService.h"
#include "platform/version/BuildInfoService.h"
#include "pvp/InstallPvp.h"
#include "pvp/arena/ArenaFightReferee.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena/PvpArenaService.h"
#include "pvp/arena/PvpArenaUnlockProvider.h"
#include "pvp/profiles/InstallPlayerProfiles.h"
#include "quests/InstallQuests.h"
#include "quests/rules/AchievementsService.h"
#include "quests/rules/DailyRewardsService.h"
#include "quests/rules/PeriodicQuestService.h"
#include "quests/rules/QuestsSyncService.h"
#include "quests/rules/SeasonPassPurchaseService.h"
#include "quests/rules/SeasonPassService.h"
#include "quests/rules/SevenDayChallengeSyncService.h"
#include "quests/screens/MissionNotificationService.h"
#include "shop/InstallShop.h"
#include "shop/offers/chapter/ChapterPackService.h"
#include "shop/offers/limited/LimitedTimeOfferService.h"
#include "shop/offers/monthly/MonthlyCardPurchaseService.h"
#include "shop/offers/piggy/PiggyBankService.h"
#include "shop/offers/revival/RevivalPackPurchaseService.h"
#include "shop/offers/starter/StarterPackService.h"
#include "shop/store/IapService.h"
#include "ui/InstallUi.h"

namespace vg {
namespace {

// Every product is handed to the features that sell in this order, each taking only its own: a feature that counts
// purchases, or reacts to what others sold, sees them all in the same order on every device.
void OfferDeliveries(Scope& scope) {
    scope.Registered<RevivalPackPurchaseListener>().As<IPurchaseListener>();
    scope.Registered<MonthlyCardPurchaseService>().As<IPurchaseListener>();
    scope.Registered<ChapterPackPurchaseService>().As<IPurchaseListener>();
    scope.Registered<TreasureTowerPackPurchaseService>().As<IPurchaseListener>();
    scope.Registered<LimitedTimeOfferPurchaseListener>().As<IPurchaseListener>();
    scope.Registered<SeasonPassPurchaseService>().As<IPurchaseListener>();
    scope.Registered<VeilgateBountyService>().As<IPurchaseListener>();
    scope.Registered<PiggyBankPurchaseListener>().As<IPurchaseListener>();
}

// The features that open by a rule of their own are announced in this order when several open at the same visit to
// the lobby. A provider's trigger that is not offered here counts as introduced, and is never announced.
void UnlockProviders(Scope& scope) {
    scope.Registered<TreasureTowerService>().As<ICustomUnlockProvider>();
    scope.Registered<RuneUnlockProvider>().As<ICustomUnlockProvider>();
    scope.Registered<HeroUnlockProvider>().As<ICustomUnlockProvider>();
    scope.Registered<RushArenaUnlockProvider>().As<ICustomUnlockProvider>();
    scope.Registered<PvpArenaUnlockProvider>().As<ICustomUnlockProvider>();
}

// The boot sequence tells its listeners of each stage in these orders. The store comes after the app-loaded listeners
// of the list: it finishes the purchases that a closed game left unfinished.
void BootListeners(Scope& scope) {
    scope.Registered<EquipmentMigrationService>().As<IBootstrapAppLoadedListener>();
    scope.Registered<AnalyticsService>().As<IBootstrapAppLoadedListener>();
    scope.Registered<BuildInfoService>().As<IBootstrapAppLoadedListener>();
    scope.Registered<IapService>().As<IBootstrapAppLoadedListener>();

    scope.Registered<AnalyticsService>().As<IBootstrapLoginListener>();
    scope.Registered<ProfileService>().As<IBootstrapLoginListener>();
    scope.Registered<RushArenaService>().As<IBootstrapLoginListener>();
    scope.Registered<ArenaLeagueService>().As<IBootstrapLoginListener>();
    scope.Registered<PvpArenaService>().As<IBootstrapLoginListener>();
    scope.Registered<InboxService>().As<IBootstrapLoginListener>();
    scope.Registered<AttributionService>().As<IBootstrapLoginListener>();
    scope.Registered<RemoteSaveTriggerService>().As<IBootstrapLoginListener>();
    scope.Add<ChapterDatabaseProvider>().As<IBootstrapLoginListener>();
    scope.Add<LuckyTrainAssetProvider>().As<IBootstrapLoginListener>();

    scope.Registered<AnalyticsService>().As<IBootstrapConsentListener>();
    scope.Registered<AdMediationService>().As<IBootstrapConsentListener>();
    scope.Registered<AttributionService>().As<IBootstrapConsentListener>();
}

// The boot hands the final configuration to its listeners in this order, one after another.
void ConfigurationListeners(Scope& scope) {
    using Listener = IBootstrapConfigurationCompleted;
    scope.Registered<AchievementsService>().AsLast<Listener>();
    scope.Registered<DailyQuestService>().AsLast<Listener>();
    scope.Registered<WeeklyQuestService>().AsLast<Listener>();
    scope.Registered<CoinCaveService>().AsLast<Listener>();
    scope.Registered<EnergyService>().AsLast<Listener>();
    scope.Registered<AnalyticsService>().AsLast<Listener>();
    scope.Registered<PvpArenaService>().AsLast<Listener>();
    scope.Registered<RushArenaService>().AsLast<Listener>();
    scope.Registered<RushArenaInboxService>().AsLast<Listener>();
    scope.Registered<AvatarUnlockService>().AsLast<Listener>();
    scope.Registered<RetentionNotificationService>().AsLast<Listener>();
    scope.Registered<QuestsSyncService>().AsLast<Listener>();
    scope.Registered<EvolutionMultiplierService>().AsLast<Listener>();
    scope.Registered<FtueTriggerService>().AsLast<Listener>();
    scope.Registered<LoadoutDecorator>().AsLast<Listener>();
    scope.Registered<ChestRewardService>().AsLast<Listener>();
    scope.Registered<ChapterRewardService>().AsLast<Listener>();
    scope.Registered<RevivalService>().AsLast<Listener>();
    scope.Registered<RevivalPackPurchaseService>().AsLast<Listener>();
    scope.Registered<RevivalPackPurchaseListener>().AsLast<Listener>();
    scope.Registered<DailyRewardsService>().AsLast<Listener>();
    scope.Registered<MissionNotificationService>().AsLast<Listener>();
    scope.Registered<StarterPackPurchaseService>().AsLast<Listener>();
    scope.Registered<StarterPackService>().AsLast<Listener>();
    scope.Registered<MonthlyCardPurchaseService>().AsLast<Listener>();
    scope.Registered<ChapterPackService>().AsLast<Listener>();
    scope.Registered<ChapterPackPurchaseService>().AsLast<Listener>();
    scope.Registered<AdMediationService>().AsLast<Listener>();
    scope.Registered<InterstitialGateService>().AsLast<Listener>();
    scope.Registered<IapService>().AsLast<Listener>();
    scope.Registered<RewardFactory>().AsLast<Listener>();
    scope.Registered<RewardGrantService>().AsLast<Listener>();
    scope.Registered<PlayerBagService>().AsLast<Listener>();
    scope.Registered<LiveopsService>().AsLast<Listener>();
    scope.Registered<TreasureTowerService>().AsLast<Listener>();
    scope.Registered<ArenaUnlockProvider>().AsLast<Listener>();
    scope.Registered<TreasureTowerPackPurchaseService>().AsLast<Listener>();
    scope.Registered<SeasonPassService>().AsLast<Listener>();
    scope.Registered<ItemWheelLiveopsService>().AsLast<Listener>();
    scope.Registered<TreasureHuntLiveopsService>().AsLast<Listener>();
    scope.Registered<ZadireduLiveopsService>().AsLast<Listener>();
    scope.Registered<LimitedTimeOfferPurchaseListener>().AsLast<Listener>();
    scope.Registered<VeilgateBountyService>().AsLast<Listener>();
    scope.Registered<PiggyBankPurchaseListener>().AsLast<Listener>();
    scope.Registered<PiggyBankService>().AsLast<Listener>();
    scope.Registered<ZadireduAssetProvider>().AsLast<Listener>();
}

// Each frame the services that keep time tick in this order: the periodic quests and the coin cave before the saves
// are written, the remote assets last.
void FrameOrder(Scope& scope) {
    scope.Registered<DailyQuestService>().AsLast<ITickable>();
    scope.Registered<WeeklyQuestService>().AsLast<ITickable>();
    scope.Registered<CoinCaveService>().AsLast<ITickable>();
    scope.Registered<PersistentRepoService>().AsLast<ITickable>();
    scope.Registered<EnergyService>().AsLast<ITickable>();
    scope.Registered<RushArenaService>().AsLast<ITickable>();
    scope.Registered<PvpArenaService>().AsLast<ITickable>();
    scope.Registered<SevenDayChallengeSyncService>().AsLast<ITickable>();
    scope.Registered<QuestsSyncService>().AsLast<ITickable>();
    scope.Registered<StarterPackService>().AsLast<ITickable>();
    scope.Registered<LiveopsService>().AsLast<ITickable>();
    scope.Registered<PiggyBankService>().AsLast<ITickable>();
    scope.Registered<RemoteAssetService>().AsLast<ITickable>();
}

// Told last that the game is ready, after the tours, the combat power and the events: the chapter's milestones.
void GameReadyListeners(Scope& scope) { scope.Registered<ChapterRewardsService>().As<IBootstrapGameReady>(); }

// The lobby asks its features for their steps in this order, and steps of the same priority are put before the player
// in it: the missions, the starter pack and the rating, the events' introductions (the wheel, the trail, the board),
// and last the offers. The menu's own offer to resume an interrupted battle comes after them, and runs first.
void LobbyActionProviders(Scope& scope, bool withMenu) {
    scope.Registered<MissionNotificationService>().As<ILobbyActionProvider>();
    scope.Registered<StarterPackService>().As<ILobbyActionProvider>();
    if (withMenu) scope.Registered<RateUsService>().As<ILobbyActionProvider>();
    scope.Registered<ItemWheelLiveopsService>().As<ILobbyActionProvider>();
    scope.Registered<TreasureHuntLiveopsService>().As<ILobbyActionProvider>();
    scope.Registered<ZadireduLiveopsService>().As<ILobbyActionProvider>();
    scope.Registered<LimitedTimeOfferFactory>().As<ILobbyActionProvider>();
    scope.Registered<PiggyBankService>().As<ILobbyActionProvider>();
}

} // namespace

// The order is behaviour: services are initialised, ticked and told of the boot's stages in it, and the last
// registration of an interface wins. Constructors run before the saves are loaded and the configuration is final.
void RootScope::Configure(Scope& scope, bool withMenu) {
    InstallCore(scope);
    InstallOffFeatures(scope);
    InstallData(scope);
    InstallConfig(scope);
    InstallPlatform(scope);
    InstallBackend(scope);
    InstallUi(scope);
    InstallLoadout(scope);
    InstallRewards(scope);
    InstallLoadoutScreens(scope);
    InstallPlayer(scope);
    InstallHeroScreens(scope);
    InstallShop(scope);
    InstallQuests(scope);
    InstallInbox(scope);
    InstallLiveops(scope);
    InstallSideModes(scope);
    InstallRushArena(scope);
    InstallItemWheel(scope);
    InstallForestTrail(scope);
    InstallDiceBoard(scope);
    InstallBattle(scope);
    InstallPvp(scope);
    // The local game server judges the arena's fights by the match's own rules.
    scope.Add<ArenaFightReferee>().As<IArenaReferee>();
    InstallPlayerProfiles(scope);
    if (withMenu) InstallMenu(scope);
    BootListeners(scope);
    ConfigurationListeners(scope);
    OfferDeliveries(scope);
    UnlockProviders(scope);
    GameReadyListeners(scope);
    LobbyActionProviders(scope, withMenu);
    FrameOrder(scope);

    scope.Add<BootstrapService>().As<IBootProgress>();
    // The boot starts as soon as the saves are loaded; these start after it, in this order.
    scope.Registered<PrimalSlotUnlockService>().AsLast<IInitializable>();
    scope.Registered<ZadireduNotificationService>().AsLast<IInitializable>();
    scope.Registered<TreasureHuntNotificationService>().AsLast<IInitializable>();
    scope.Registered<ItemWheelNotificationService>().AsLast<IInitializable>();
}

} // namespace vg
