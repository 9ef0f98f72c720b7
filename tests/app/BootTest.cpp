/*
 * Boots the whole app in a fixture and checks what a start promises: the order of its stages,
 * which services answer and in what order, which failures it survives, what reaches the log, and
 * that a change of language keeps the player's data. A Witness in the app's scope listens to the
 * stages, notes them and can throw at a chosen one. StagesWhenFailingAt boots with such a witness
 * and returns its notes. Tests that boot twice fetch their services again after the second boot.
 */
#include "base/Error.h"
#include "core/boot/BootListeners.h"
#include "core/device/UniqueIdentifierService.h"
#include "core/messages/EventBus.h"
#include "core/scenes/SceneLoader.h"
#include "core/text/Loc.h"
#include "core/text/LocalizationService.h"
#include "core/time/ITimestampProvider.h"
#include "data/player/PlayerDataRepo.h"
#include "engine/scene/Scene.h"
#include "liveops/core/LiveopsService.h"
#include "liveops/diceboard/ZadireduLiveopsService.h"
#include "liveops/trail/TreasureHuntLiveopsService.h"
#include "liveops/wheel/ItemWheelLiveopsService.h"
#include "menu/lobby/RateUsService.h"
#include "menu/start/SessionRestoreService.h"
#include "meta/screens/energy/InsufficientCurrencyHandler.h"
#include "meta/services/rewards/ChapterRewardsService.h"
#include "meta/services/stats/CombatPowerService.h"
#include "meta/tutorial/FtueTriggerService.h"
#include "quests/rules/SevenDayChallengeService.h"
#include "quests/screens/MissionNotificationService.h"
#include "shop/offers/limited/LimitedTimeOfferService.h"
#include "shop/offers/piggy/PiggyBankService.h"
#include "shop/offers/starter/StarterPackService.h"
#include "shop/store/IapService.h"
#include "tests/app/support/AppFixture.h"
#include "tests/platform/support/PlatformFakes.h"
#include "ui/lobby/ILobbyBadge.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace vg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Notes each stage, and throws at one of them.
struct Witness final : IBootstrapAppLoadedListener,
                       IBootstrapLoginListener,
                       IBootstrapConsentListener,
                       IBootstrapConfigurationCompleted,
                       IBootstrapGameReady {
    // The test passes only the stage to Add, so the scope has to supply this part of the
    // constructor's arguments.
    struct Deps {
        ITimestampProvider& clock;
    } deps;
    Witness(Deps given, std::string failAt) : deps(given), failAt(std::move(failAt)) {}

    // Notes the stage before throwing, so the failing stage is in the list too. An empty failAt
    // matches no stage, and the witness then only watches.
    void Note(const std::string& stage) {
        stages.push_back(stage);
        if (stage == failAt) throw Error("broken");
    }
    void OnBootstrapApploaded() override { Note("loaded"); }
    // A login without a user ID gets another name, so finding "login" in the list also proves that
    // an ID came with it.
    void OnBootstrapLoginCompleted(const std::string& userId) override { Note(userId.empty() ? "anonymous" : "login"); }
    void OnConsentResolved(const ConsentData&) override { Note("consent"); }
    void OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) override {
        // Likewise, plain "config" proves that the clock already had a time to give when the
        // configuration was complete.
        Note(deps.clock.TryGetUtcNow() ? "config" : "config without a trusted time");
    }
    void OnGameReady() override { Note("ready"); }

    std::string failAt;
    std::vector<std::string> stages;
    // Declared last, so it is made after the list that its callback writes to and is gone before
    // that list is.
    Subscription announced = EventBus::Subscribe<GameReadyCommand>([this] { Note("announced"); });
};

class BootSequence : public AppFixture {
protected:
    // Returns the witness's own list, not a copy, so check it before booting again.
    const std::vector<std::string>& StagesWhenFailingAt(std::string stage) {
        Boot([stage](Scope& scope) {
            scope.Add<Witness>(stage)
                .As<IBootstrapAppLoadedListener, IBootstrapLoginListener, IBootstrapConsentListener,
                    IBootstrapConfigurationCompleted, IBootstrapGameReady>();
        });
        return Get<Witness>().stages;
    }
    // Lists the services in the order they are written. The cast to the interface matters: a
    // service with several bases has a different address for each, and GetAll deals in pointers to
    // this one.
    template <class Interface, class... Services> std::vector<Interface*> InOrder() {
        return {&static_cast<Interface&>(Get<Services>())...};
    }
};

TEST_F(BootSequence, ReachesGameReadyOfflineAndWritesEverySave) {
    EXPECT_THAT(StagesWhenFailingAt(""), ElementsAre("loaded", "login", "consent", "config", "ready", "announced"));

    std::vector<std::string> funnel;
    for (const auto& event : Get<FakeAnalytics>().Named("load_funnel")) funnel.push_back(event.TextOf("name"));
    // Other events may stand between these, and their order isn't checked here.
    EXPECT_THAT(funnel, testing::IsSupersetOf({"app_start", "login", "gameserver_login", "consent", "att", "config"}));

    // The records that the start rebuilds are written at the save point after it.
    RunSeconds(1);
    int saves = 0;
    // A file counts when it is a regular one, begins with the version field and ends in ".json".
    // The last test leaves out copies such as "x.json.previous", whose extension is ".previous".
    for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path()))
        saves += file.is_regular_file() &&
                 dataFolder.Read(file.path().filename().string()).starts_with("{\"dataVersion\"") &&
                 file.path().extension() == ".json";
    // The number is exact, so a new kind of record written at the start has to be counted in here.
    EXPECT_EQ(saves, 47);
}

TEST_F(BootSequence, TheGameIsReadyForTheToursFirstAndTheLobbyAsksItsFeaturesInOneOrder) {
    Boot();
    // Compares the whole list in order, so a new listener or a changed order of registration fails
    // here. The service that triggers the tours must come first.
    EXPECT_EQ(app->Root().GetAll<IBootstrapGameReady>(),
              (InOrder<IBootstrapGameReady, FtueTriggerService, CombatPowerService, IapService,
                       SevenDayChallengeService, LiveopsService, ChapterRewardsService>()));
    EXPECT_EQ(app->Root().GetAll<ILobbyActionProvider>(),
              (InOrder<ILobbyActionProvider, MissionNotificationService, StarterPackService, RateUsService,
                       ItemWheelLiveopsService, TreasureHuntLiveopsService, ZadireduLiveopsService,
                       LimitedTimeOfferFactory, PiggyBankService>()));
    // The interrupted battle's offer and the answer to a shortfall belong to the menu's scene, and go with it.
    Scope& menu = Get<SceneLoader>().Find(SceneIndex::MainMenu)->GetScope();
    EXPECT_FALSE(app->Root().TryGet<SessionRestoreService>());
    EXPECT_FALSE(app->Root().TryGet<InsufficientCurrencyHandler>());
    EXPECT_TRUE(menu.TryGet<SessionRestoreService>());
    EXPECT_TRUE(menu.TryGet<InsufficientCurrencyHandler>());
    // Of the lobby's badges, only those whose popups want the currencies in view raise the header over them.
    std::vector<std::string_view> raising;
    for (ILobbyBadge* badge : menu.GetAll<ILobbyBadge>())
        if (badge->Info().raisesHeader) raising.push_back(badge->Info().name);
    EXPECT_THAT(raising,
                testing::UnorderedElementsAre("chapterRewardsBadge", "monthlyCardBadge", "veilgateBountyBadge"));
}

TEST_F(BootSequence, AnEarlyListenersFailureIsSkippedAndALateOnesEndsIt) {
    // The list is the same as for an undisturbed start, because the stage is noted before the
    // throw. Only the logged error, which names the listener, shows that anything went wrong.
    EXPECT_THAT(StagesWhenFailingAt("login"),
                ElementsAre("loaded", "login", "consent", "config", "ready", "announced"));
    // Takes the errors out as it checks them; otherwise the second half would find two where it
    // expects one.
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("Witness: broken")));

    // Here "ready" and "announced" are missing: a failure at this stage stops the start instead of
    // being skipped.
    EXPECT_THAT(StagesWhenFailingAt("config"), ElementsAre("loaded", "login", "consent", "config"));
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("Bootstrap initialization failed")));
}

TEST_F(BootSequence, TheDeviceIdLastsAndStaysOutOfTheLog) {
    Boot();
    // Kept as a copy, because the second boot brings a new service to compare it with.
    const std::string deviceId = Get<UniqueIdentifierService>().GetDeviceId();
    Boot();
    EXPECT_EQ(Get<UniqueIdentifierService>().GetDeviceId(), deviceId);
    EXPECT_THAT(dataFolder.Read("game.log"),
                testing::AllOf(HasSubstr("Device ID ready"), testing::Not(HasSubstr(deviceId))));
}

TEST_F(BootSequence, TheCrashReportBeginsWithTheBackendCheckAndKeepsNothingFromBefore) {
    // The switch is static, so an earlier boot in the same process may have left it on. Turning it
    // off makes this boot begin its report anew.
    GameLogger::DisableCrashReporting();
    Boot();
    const std::string report = dataFolder.Read("game.log");
    // Looks at the first line alone, since the check of the backend must come before anything else
    // in the report.
    EXPECT_THAT(report.substr(0, report.find('\n')), HasSubstr("[BACKEND_SDK] "));
    EXPECT_THAT(report, testing::Not(HasSubstr("Starting bootstrap initialization")));
    // The line that the report lacks was logged, so its absence there is due to its time and not
    // to its never being written.
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("Starting bootstrap initialization"))) << "logged all the same";
}

using Restarts = AppFixture;

TEST_F(Restarts, ALanguageChosenInAPopupRebuildsTheAppAndLosesNothing) {
    TempFolder translation;
    translation.Write("text/de/common.csv", "key,text\nCommon/Claim,Abholen\n");
    host.assets.AddOverlay(translation.Path());
    Boot();

    const Handle<ConfirmationPopup> popup =
        Get<PopupLoader>().GetOrLoad<ConfirmationPopup>(PopupKeys::ConfirmationPopup);
    // Everything comes in as a parameter and nothing is captured, because a coroutine keeps its
    // parameters in its own frame but not the lambda's captures.
    const auto choose = [](ConfirmationPopup& self, PlayerDataRepo& player, LocalizationService& languages) -> Task<> {
        co_await self.GetScheduler().NextFrame();
        // Changed just before the restart, so the check for 7 below also covers data that had no
        // time to be saved by the usual way.
        player.SetSelectedChapter(7);
        // Both refusals must leave the app standing, or the popup would be gone before it could
        // ask for "de".
        EXPECT_FALSE(co_await languages.ApplyAndRestartAsync("en"));
        EXPECT_FALSE(co_await languages.ApplyAndRestartAsync("xx"));
        EXPECT_TRUE(co_await languages.ApplyAndRestartAsync("de"));
        // Nobody closes the popup, so this is still waiting when the old app is taken down. The
        // handle turning empty is the sign of that.
        co_await self.ShowUntilClosed({});
    };
    popup->Spawn(choose(*popup, Get<PlayerDataRepo>(), Get<LocalizationService>()));
    // The texts of the new language come in the background, and then the app is built again.
    EXPECT_TRUE(RunUntil([&popup] { return !popup; }));
    // Get looks in the rebuilt app, so the chapter has come through the restart, even before that
    // app is waited for as ready.
    EXPECT_EQ(Get<PlayerDataRepo>().GetData().selectedChapter, 7);
    EXPECT_EQ(Loc::Get("Common/Claim"), "Abholen");
    EXPECT_TRUE(RunUntil([this] { return app->IsReady(); }));
}

} // namespace
} // namespace vg
