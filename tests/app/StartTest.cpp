/*
 * Checks the way from launch to the menu or the first battle: the update notice, the intro, the
 * order of the services that listen to the boot, and the offer to resume a battle. StartSteps
 * boots with both scenes registered empty, so that one step can be run and answered by itself;
 * UpdateNotice and Intro build on it and move simulated time forward between the player's actions.
 * The order tests use the full launch instead and compare what the root scope gives for an
 * interface with services named by type.
 */
#include "app/boot/BootstrapService.h"
#include "backend/cloud/RemoteSaveTriggerService.h"
#include "base/Error.h"
#include "base/container/EntryPoints.h"
#include "battle/levelups/train/LuckyTrainAssetProvider.h"
#include "battle/setup/revival/RevivalService.h"
#include "config/remote/RemoteConfig.h"
#include "config/visuals/ChapterDatabaseProvider.h"
#include "core/assets/RemoteAssetService.h"
#include "core/boot/BootListeners.h"
#include "core/messages/EventBus.h"
#include "core/messages/TrackingMessages.h"
#include "core/scenes/SceneLoader.h"
#include "data/battle/GameplaySessionRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "data/store/PersistentRepoService.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "inbox/InboxService.h"
#include "liveops/bounty/VeilgateBountyService.h"
#include "liveops/coincave/CoinCaveService.h"
#include "liveops/core/LiveopsService.h"
#include "liveops/diceboard/ZadireduAssetProvider.h"
#include "liveops/diceboard/ZadireduLiveopsService.h"
#include "liveops/diceboard/ZadireduNotificationService.h"
#include "liveops/race/RushArenaInboxService.h"
#include "liveops/race/RushArenaService.h"
#include "liveops/tower/TreasureTowerPackPurchaseService.h"
#include "liveops/tower/TreasureTowerService.h"
#include "liveops/trail/TreasureHuntLiveopsService.h"
#include "liveops/trail/TreasureHuntNotificationService.h"
#include "liveops/wheel/ItemWheelLiveopsService.h"
#include "liveops/wheel/ItemWheelNotificationService.h"
#include "menu/start/IntroCutsceneController.h"
#include "menu/start/SessionRestoreService.h"
#include "menu/start/UpdateRequiredHandler.h"
#include "meta/model/loadout/LoadoutDecorator.h"
#include "meta/services/energy/EnergyService.h"
#include "meta/services/equipment/EquipmentMigrationService.h"
#include "meta/services/profile/AvatarUnlockService.h"
#include "meta/services/profile/PlayerBagService.h"
#include "meta/services/profile/ProfileService.h"
#include "meta/services/rewards/ChapterRewardService.h"
#include "meta/services/rewards/ChestRewardService.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "meta/services/runes/PrimalSlotUnlockService.h"
#include "meta/services/stats/EvolutionMultiplierService.h"
#include "meta/tutorial/ArenaUnlockProvider.h"
#include "meta/tutorial/FtueTriggerService.h"
#include "platform/ads/AdMediationService.h"
#include "platform/ads/InterstitialGateService.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/attribution/AttributionService.h"
#include "platform/notifications/RetentionNotificationService.h"
#include "platform/version/BuildInfoService.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena/PvpArenaService.h"
#include "quests/rules/AchievementsService.h"
#include "quests/rules/DailyRewardsService.h"
#include "quests/rules/PeriodicQuestService.h"
#include "quests/rules/QuestsSyncService.h"
#include "quests/rules/SeasonPassService.h"
#include "quests/rules/SevenDayChallengeSyncService.h"
#include "quests/screens/MissionNotificationService.h"
#include "shop/offers/chapter/ChapterPackService.h"
#include "shop/offers/limited/LimitedTimeOfferService.h"
#include "shop/offers/monthly/MonthlyCardPurchaseService.h"
#include "shop/offers/piggy/PiggyBankService.h"
#include "shop/offers/revival/RevivalPackPurchaseService.h"
#include "shop/offers/starter/StarterPackService.h"
#include "shop/store/IapService.h"
#include "tests/app/support/AppFixture.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

using testing::ElementsAre;

/// The steps between the splash and the menu, each by itself in empty scenes.
class StartSteps : public AppFixture {
protected:
    void BootWithEmptyScenes() {
        Boot([](Scope& root) { root.Add<EmptyScenes>(); });
    }
    Node& Root() { return Get<Stage>().PersistentScene().Root(); }

private:
    // Registers a scene with nothing in it for both the menu and the battle, so that a step which
    // switches scenes has somewhere to go without building the real content.
    struct EmptyScenes final : IStartable {
        struct Deps {
            SceneLoader& scenes;
        } deps;
        explicit EmptyScenes(Deps given) : deps(given) {}

        void Start() override {
            for (const SceneIndex index : {SceneIndex::MainMenu, SceneIndex::Gameplay})
                deps.scenes.Register(index, "Empty", [](Scope&) {});
        }
    };
};

class UpdateNotice : public StartSteps {
protected:
    // Boots, shows the notice, answers it and gives back the handler's future. A completed future
    // means the check is over and the start may go on; a pending one means it still waits for the
    // player, as when a required notice has come back.
    Future<> AnswerNotice(UpdateConfig config, const std::function<void()>& answer) {
        BootWithEmptyScenes();
        // Set after the boot, since the record belongs to the booted app, and before the handler
        // runs, since this is what it is to act on.
        Get<RemoteConfig>().updateConfig = std::move(config);
        const Future<> notice =
            Factory<UpdateRequiredHandler>(app->Root()).Run(&UpdateRequiredHandler::ExecuteAsync, nullptr);
        // Time for the popup to load and open: the answer looks for its button, which isn't there
        // before.
        RunSeconds(1);
        answer();
        // Time for the notice to close and, where the update is required, to open again before the
        // caller looks.
        RunSeconds(1);
        return notice;
    }
    // Emits the click of the notice's first button directly, so no touch or hit test takes part.
    Future<> PressUpdate(UpdateConfig config) {
        return AnswerNotice(std::move(config), [this] { Root().Find<Button>("button0").OnClick.Emit(); });
    }
    // Calls the popup's own back handler, found through the loader by its key, so no key event
    // takes part.
    Future<> PressBack(UpdateConfig config) {
        return AnswerNotice(std::move(config), [this] {
            Get<PopupLoader>().GetOrLoad<ConfirmationPopup>(PopupKeys::ConfirmationPopup)->OnBackPressed();
        });
    }
};

// The back key closes the notice though it shows no close button; a required one comes back all the same.
TEST_F(UpdateNotice, ARequiredNoticeClosedByTheBackKeyComesBack) {
    // Build 1'000'000 stands far above the running one, so the update counts as required. Pending
    // together with an active popup is what shows that the notice came back.
    EXPECT_TRUE(PressBack({.forceUpdateBuildNumber = 1'000'000, .androidStoreUrl = "https://store.test"}).IsPending());
    EXPECT_TRUE(Get<PopupLoader>().HasAnyActivePopup());
    EXPECT_THAT(host.OpenedLinks(), ElementsAre());
}

TEST_F(UpdateNotice, ASuggestedUpdateOpensTheStoreAndLetsThePlayerIn) {
    // The soft number only suggests the update: the same press as for a required one opens the
    // link and also ends the check.
    EXPECT_TRUE(
        PressUpdate({.softUpdateBuildNumber = 1'000'000, .androidStoreUrl = "https://store.test"}).IsCompleted());
    EXPECT_THAT(host.OpenedLinks(), ElementsAre("https://store.test"));
}

TEST_F(UpdateNotice, ARequiredUpdateComesBackAndOpensNothingButHttps) {
    // The address isn't https, so the press opens no link, and the required notice still returns.
    EXPECT_TRUE(
        PressUpdate({.forceUpdateBuildNumber = 1'000'000, .androidStoreUrl = "mailto:a@store.test"}).IsPending());
    EXPECT_TRUE(Get<PopupLoader>().HasAnyActivePopup());
    EXPECT_THAT(host.OpenedLinks(), ElementsAre());
}

TEST_F(UpdateNotice, ANoticeThatCannotBeLoadedEndsTheCheckWithTheFailure) {
    // Lives to the end of the test, because the overlay serves the broken prefab from this folder
    // while the popup loads.
    TempFolder broken;
    broken.Write("prefabs/popups/Popup_Confirmation.xml", "<canvas/>");
    host.assets.AddOverlay(broken.Path());
    BootWithEmptyScenes();
    Get<RemoteConfig>().updateConfig = {.softUpdateBuildNumber = 1'000'000};
    const Future<> notice =
        Factory<UpdateRequiredHandler>(app->Root()).Run(&UpdateRequiredHandler::ExecuteAsync, nullptr);
    RunFrames(1);
    // A failed future counts as completed too. This is asserted first because a result can be
    // asked for only once there is one.
    ASSERT_TRUE(notice.IsCompleted());
    // The load error travels inside the future and is thrown when the result is read, so whoever
    // awaits the check gets it.
    EXPECT_THROW(notice.Result(), Error);
    // Takes the errors out of the log while comparing them, so the expected one isn't left behind
    // for later checks.
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(testing::HasSubstr("Popup_Confirmation")));
}

class Intro : public StartSteps {
protected:
    /// Gives the funnel steps on the way to the first battle.
    std::vector<std::string> Play(bool skip) {
        // Each call boots the app anew, so one test can play the intro several times without state
        // from the round before.
        BootWithEmptyScenes();
        std::vector<std::string> steps;
        // The subscription must be held for as long as steps are to be heard. It is declared after
        // the list it writes to, so it ends before that list does.
        const auto funnel = EventBus::Subscribe<FTUEStepCommand>([&](const auto& step) { steps.push_back(step.name); });
        auto& intro = Root().CreateChild().Add<IntroCutsceneController>();
        // The callback writes into the same list as the funnel, so the result also shows that the
        // menu was built before the video started.
        intro.Spawn(intro.PlayAsync([&] { steps.push_back("menu built"); }));
        // Lets the video begin before a skip, which is why "video_start" comes ahead of
        // "video_skip".
        RunSeconds(1.5f);
        if (skip) intro.GetNode().Find<Button>("skipButton").OnClick.Emit();

        // A skip must bring the battle within a limit of 1, where a full showing gets 60.
        EXPECT_TRUE(RunUntil([this] { return Get<SceneLoader>().Find(SceneIndex::Gameplay); }, skip ? 1 : 60));
        RunFrames(3);
        // Once the battle is up, the intro must have cleared away all that it put below its node.
        EXPECT_TRUE(intro.GetNode().Children().empty());
        return steps;
    }
};

// A skip adds one step but doesn't replace the end: "video_end" is reported in all three rounds,
// so the funnel has no gap.
TEST_F(Intro, LeadsToTheBattleWhetherWatchedSkippedOrBroken) {
    EXPECT_THAT(Play(false), ElementsAre("menu built", "video_start", "video_end"));
    EXPECT_THAT(Play(true), ElementsAre("menu built", "video_start", "video_skip", "video_end"));

    // Added last, since the overlay would also spoil the rounds that need a working video. With an
    // empty canvas for the intro the steps are the same as when it is watched, plus one logged
    // error.
    TempFolder broken;
    broken.Write("prefabs/menu/intro.xml", "<canvas/>");
    host.assets.AddOverlay(broken.Path());
    EXPECT_THAT(Play(false), ElementsAre("menu built", "video_start", "video_end"));
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(testing::HasSubstr("Video playback error")));
}

// Gives the named services as pointers to one interface, in the order of the template arguments,
// which a braced list keeps. The cast matters: a service with several interfaces has a different
// address for each, and GetAll gives the one of the interface asked for.
template <class Listener, class... Services> std::vector<Listener*> InOrder(Scope& root) {
    return {static_cast<Listener*>(&root.Get<Services>())...};
}

TEST_F(StartSteps, TheBootTellsItsListenersInTheOrderOfTheRoot) {
    Launch();
    Scope& root = app->Root();
    // Compared whole, so a listener that is missing, added or moved fails the test. A new one has
    // to be written in here at the place where the root gives it.
    EXPECT_EQ(root.GetAll<IBootstrapAppLoadedListener>(),
              (InOrder<IBootstrapAppLoadedListener, EquipmentMigrationService, AnalyticsService, BuildInfoService,
                       IapService>(root)));
    // A service stands in the list of each interface it implements, with a place of its own in
    // each: AnalyticsService is second among the listeners above and first here.
    EXPECT_EQ(root.GetAll<IBootstrapLoginListener>(),
              (InOrder<IBootstrapLoginListener, AnalyticsService, ProfileService, RushArenaService, ArenaLeagueService,
                       PvpArenaService, InboxService, AttributionService, RemoteSaveTriggerService,
                       ChapterDatabaseProvider, LuckyTrainAssetProvider>(root)));
    EXPECT_EQ(root.GetAll<IBootstrapConsentListener>(),
              (InOrder<IBootstrapConsentListener, AnalyticsService, AdMediationService, AttributionService>(root)));
}

TEST_F(StartSteps, TheBootHandsTheConfigurationToItsListenersInTheOrderOfTheRoot) {
    Launch();
    Scope& root = app->Root();
    using Listener = IBootstrapConfigurationCompleted;
    // The full list again, so registering any further listener for the configuration needs an
    // entry here. Its neighbours show between which services it is told.
    EXPECT_EQ(
        root.GetAll<Listener>(),
        (InOrder<Listener, AchievementsService, DailyQuestService, WeeklyQuestService, CoinCaveService, EnergyService,
                 AnalyticsService, PvpArenaService, RushArenaService, RushArenaInboxService, AvatarUnlockService,
                 RetentionNotificationService, QuestsSyncService, EvolutionMultiplierService, FtueTriggerService,
                 LoadoutDecorator, ChestRewardService, ChapterRewardService, RevivalService, RevivalPackPurchaseService,
                 RevivalPackPurchaseListener, DailyRewardsService, MissionNotificationService,
                 StarterPackPurchaseService, StarterPackService, MonthlyCardPurchaseService, ChapterPackService,
                 ChapterPackPurchaseService, AdMediationService, InterstitialGateService, IapService, RewardFactory,
                 RewardGrantService, PlayerBagService, LiveopsService, TreasureTowerService, ArenaUnlockProvider,
                 TreasureTowerPackPurchaseService, SeasonPassService, ItemWheelLiveopsService,
                 TreasureHuntLiveopsService, ZadireduLiveopsService, LimitedTimeOfferPurchaseListener,
                 VeilgateBountyService, PiggyBankPurchaseListener, PiggyBankService, ZadireduAssetProvider>(root)));
}

TEST_F(StartSteps, TheBootStartsOnceTheSavesAreLoadedAndBeforeTheServicesThatListenForIt) {
    Launch();
    Scope& root = app->Root();
    // Only the order among these six is fixed. Saves come first, as the boot relies on them being
    // loaded, and the services that listen for the boot come after it.
    const std::vector<IInitializable*> expected =
        InOrder<IInitializable, PersistentRepoService, BootstrapService, PrimalSlotUnlockService,
                ZadireduNotificationService, TreasureHuntNotificationService, ItemWheelNotificationService>(root);
    std::vector<IInitializable*> named;
    // Keeps the root's order and leaves out services that aren't named above. If the root gives A,
    // saves, B, boot, the result is saves, boot, so others may be registered in between.
    for (IInitializable* service : root.GetAll<IInitializable>())
        if (std::ranges::find(expected, service) != expected.end()) named.push_back(service);
    // A named service that no longer implements the interface, or is registered twice, changes the
    // length and fails as well.
    EXPECT_EQ(named, expected);
}

TEST_F(StartSteps, TheServicesThatKeepTimeTickInTheOrderOfTheRoot) {
    Launch();
    Scope& root = app->Root();
    // As with the start order, only these services are held to their places; others may tick
    // between them.
    const std::vector<ITickable*> expected =
        InOrder<ITickable, DailyQuestService, WeeklyQuestService, CoinCaveService, PersistentRepoService, EnergyService,
                RushArenaService, PvpArenaService, SevenDayChallengeSyncService, QuestsSyncService, StarterPackService,
                LiveopsService, PiggyBankService, RemoteAssetService>(root);
    std::vector<ITickable*> named;
    for (ITickable* service : root.GetAll<ITickable>())
        if (std::ranges::find(expected, service) != expected.end()) named.push_back(service);
    EXPECT_EQ(named, expected);
}

TEST_F(StartSteps, OnlyACheckpointOfTheSelectedChapterIsOfferedAndNotInTheTutorial) {
    BootWithEmptyScenes();
    // Made by hand from the root's services, so the test can question it directly without the
    // lobby.
    const auto restore = app->Root().Make<SessionRestoreService>();
    // A checkpoint of chapter 1, which is also the chapter selected at this point.
    Get<GameplaySessionRepo>().SaveCheckpoint(
        [](GameplaySessionData& checkpoint) { checkpoint = {.chapterIndex = 1}; });
    // The checkpoint is there, but a player without any experience counts as still in the
    // tutorial.
    EXPECT_FALSE(restore->HasRestorableSession());

    // A single point of experience is enough to end that, with the checkpoint unchanged.
    Get<InventoryDataRepo>().AddExp(1);
    EXPECT_TRUE(restore->HasRestorableSession());
    // Only at the start, and only while the remote switch is on.
    PanelGroup& blocker = Get<Stage>().PersistentScene().Root().CreateChild().Add<PanelGroup>();
    // One step is offered when the lobby opens, and none for the same checkpoint on the way back
    // from a game.
    EXPECT_EQ(restore->GetLobbyActions(blocker, ActionTriggerSource::LobbyOpen).size(), 1u);
    EXPECT_TRUE(restore->GetLobbyActions(blocker, ActionTriggerSource::AfterGame).empty());
    // Changed in the live record after the service was made: the switch is read at each question
    // and not remembered.
    Get<RemoteConfig>().sessionRestoreConfig = false;
    EXPECT_FALSE(restore->HasRestorableSession());
    EXPECT_TRUE(restore->GetLobbyActions(blocker, ActionTriggerSource::LobbyOpen).empty());
    // Switched on again, so that the refusal below can come only from the chapter.
    Get<RemoteConfig>().sessionRestoreConfig = true;

    // The selection is now chapter 2 while the checkpoint holds 1, so nothing is offered.
    Get<PlayerDataRepo>().SetSelectedChapter(2);
    EXPECT_FALSE(restore->HasRestorableSession());
    EXPECT_TRUE(Get<GameplaySessionRepo>().HasValidSession()) << "another chapter's checkpoint stays";
}

} // namespace
} // namespace vg
