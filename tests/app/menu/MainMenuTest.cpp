#include "base/Error.h"
#include "base/records/EnumNames.h"
#include "base/records/Json.h"
#include "base/tasks/Scheduler.h"
#include "config/loading/DesignerAsset.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/EvolutionConfig.h"
#include "config/tables/ItemWeight.h"
#include "config/tables/QuestRows.h"
#include "config/tables/RewardRows.h"
#include "config/tables/SheetDatabase.h"
#include "config/tables/SheetDatabaseExtensions.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/enums/ChallengeType.h"
#include "core/messages/EventBus.h"
#include "core/messages/MenuMessages.h"
#include "core/messages/SaveMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/messages/TrackingMessages.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/SceneTransitionController.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "core/text/NumberFormatter.h"
#include "core/time/ITimestampProvider.h"
#include "data/battle/GameplaySessionRepo.h"
#include "data/events/CoinCaveDataRepo.h"
#include "data/events/TreasureTowerDataRepo.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/player/ChapterRewardsDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "data/pvp/PvpArenaDataRepo.h"
#include "data/quests/SeasonPassDataRepo.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScreenSpace.h"
#include "liveops/race/RushArenaService.h"
#include "menu/frame/HeaderComponent.h"
#include "menu/lobby/LobbyController.h"
#include "menu/tutorial/FTUEConfig.h"
#include "menu/tutorial/TourHandler.h"
#include "meta/kit/rewards/RewardCollectionService.h"
#include "meta/screens/rewards/ChaptersPopup.h"
#include "meta/services/energy/EnergyService.h"
#include "meta/services/heroes/HeroService.h"
#include "meta/services/stats/CombatPowerService.h"
#include "meta/tutorial/FtueTriggerService.h"
#include "meta/tutorial/IFTUEService.h"
#include "quests/rules/SeasonPassService.h"
#include "shop/offers/limited/LimitedTimeOfferBadge.h"
#include "shop/offers/starter/StarterPackService.h"
#include "shop/screen/ShopScreenMessages.h"
#include "tests/app/offers/OfferFixture.h"
#include "tests/app/support/AppFixture.h"
#include "tests/base/support/LogCapture.h"
#include "tests/battle/support/HeapCount.h"
#include "tests/engine/support/ScreenActions.h"
#include "tests/platform/support/PlatformFakes.h"
#include "ui/lobby/HeaderOverlay.h"
#include "ui/lobby/LobbyAction.h"
#include "ui/popups/PopupLoader.h"
#include "ui/widgets/HighlightTarget.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <limits>
#include <tuple>

namespace vg {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class MainMenu : public AppFixture {
protected:
    void LoadSaves(const std::string& folder) {
        app.reset();
        fs::remove_all(dataFolder.Path());
        fs::copy(folder, dataFolder.Path(), fs::copy_options::recursive);
    }
    void LoadFixture(const std::string& name) { LoadSaves(*host.assets.PathOf("fixtures/saves/" + name)); }

    /// Boots, and waits out the splash.
    void Open(Customize customize = {}) {
        Boot(std::move(customize));
        RunSeconds(2);
    }

    ScreenActions Screen() { return ScreenActions(app->GetEngine()); }
    bool Shows(std::string_view path) { return Screen().TryFindShown(path); }
    void Tap(std::string_view path) {
        Screen().TapOn(path);
        RunSeconds(0.6f);
    }
    bool IsInBattle() { return Get<SceneLoader>().Find(SceneIndex::Gameplay); }
    LobbyController& Lobby() {
        return Get<SceneLoader>().Find(SceneIndex::MainMenu)->GetScope().Get<LobbyController>();
    }
    /// Free to tap, with no step still to come.
    bool IsLobbyFree() {
        Node& tab = Screen().Shown("battleTab");
        return Get<PointerRouter>().PressTargetAt(ScreenRect(tab).Center()) == &tab && !Lobby().HasPendingSteps();
    }
    void ComeBackFromBattle(bool won) {
        EventBus::Publish(ChapterEndedCommand{1, won});
        EventBus::Publish(SceneUnloadTransitionCommand{});
        RunSeconds(3);
    }

    /// Taps what a tour's ring marks, as a player does: the ring itself takes no taps, the control under it does.
    void TapWhatTheRingMarks() {
        Node& ring = Screen().Shown("Popup_Highlight/bubble");
        Node* marked = Get<PointerRouter>().PressTargetAt(VisibleScreenRect(ring).Center());
        ASSERT_TRUE(marked) << "nothing under the ring takes taps";
        Screen().TapOn(*marked);
    }
    /// Does the one thing that the lobby asks for next. False once it leaves the player alone.
    bool FollowTheLobby() {
        for (int waited = 0; waited < 20; ++waited) {
            RunSeconds(0.5f);
            for (const char* path :
                 {"Popup_Highlight/bubble", "Popup_NewFeatures/closeButton", "Popup_Reward/closeButton",
                  "Popup_PlayerLevelUp/claimButton", "Popup_ChestReveal/closeButton",
                  "InsufficientCurrencyPopup/closeButton", "Popup_StarterPack/closeButton", "Popup_Patrol/closeButton",
                  "Popup_Mission/closeButton", "Popup_TreasureHuntIntro/closeButton",
                  "Popup_ItemWheelIntro/closeButton"}) {
                if (!Shows(path)) continue;
                RunSeconds(0.4f);
                const bool isRing = std::string_view(path) == "Popup_Highlight/bubble";
                // A ring on a control that takes no tap goes by itself.
                if (isRing && !Shows(path)) continue;
                // A button may still wait out a delay of its own, such as the rewards' close: the next round tries
                // again.
                if (!isRing && !Screen().CanTap(path)) continue;
                isRing ? TapWhatTheRingMarks() : Tap(path);
                RunSeconds(isRing ? 1.2f : 0.6f);
                return true;
            }
            if (IsLobbyFree()) return false;
        }
        const Popup* front = Get<PopupLoader>().FrontShowingPopup();
        ADD_FAILURE() << "The lobby is blocked, with nothing to tap" << (front ? " in " + front->GetNode().Name() : "");
        return false;
    }
    void FollowToTheEnd() {
        for (int taps = 0; FollowTheLobby(); ++taps) ASSERT_LT(taps, 30) << "The lobby never lets go";
    }

    /// A player who has lost in chapter 2 without seeing the menu: all three tours are due. One who has won it has the
    /// patrol's tour due as well. Their record of the tutorial holds none: without it, the chapters played count as
    /// shown.
    void OpenWithAllToursDue(bool wonChapter2 = false) {
        LoadFixture("new");
        dataFolder.Write("ftue_data.json", R"({"dataVersion": 0})");
        dataFolder.Write("player_data.json",
                         wonChapter2 ? R"({"dataVersion": 3, "level": 3, "maxPlayedLevel": 2, "selectedChapter": 3})"
                                     : R"({"dataVersion": 3, "level": 2, "maxPlayedLevel": 2, "selectedChapter": 2})");
        Open();
    }
    /// The pistols, coins, gems and keys that the player holds: what the tours give.
    std::tuple<std::ptrdiff_t, std::int64_t, std::int64_t, int> Belongings() {
        const auto& pieces = Get<EquipmentDataRepo>().GetData().items;
        const InventoryData& wallet = Get<InventoryDataRepo>().GetData();
        return std::tuple(std::ranges::count(pieces, "eqp_pistol", &EquipmentItemData::ItemId), wallet.coins,
                          wallet.gems, wallet.basicKeys);
    }
    /// The same, as the files hold them.
    std::tuple<std::ptrdiff_t, std::int64_t, std::int64_t, int> SavedBelongings() {
        const Json gear = Json::Parse(dataFolder.Read("equipment_data.json"), "gear");
        const Json wallet = Json::Parse(dataFolder.Read("inventory_data.json"), "wallet");
        std::ptrdiff_t pistols = 0;
        for (const Json& piece : gear.At("items").AsArray()) pistols += piece.At("ItemId").AsString() == "eqp_pistol";
        return std::tuple(pistols, wallet.At("coins").AsInt64(), wallet.At("gems").AsInt64(),
                          wallet.At("basicKeys").AsInt());
    }
    void LoseTheTutorialRecord() {
        for (const char* file : {"ftue_data.json", "ftue_data.json.previous"})
            if (fs::exists(dataFolder.PathOf(file))) dataFolder.Remove(file);
    }
    std::vector<std::int64_t> Funnel() {
        std::vector<std::int64_t> steps;
        for (const auto& event : Get<FakeAnalytics>().Named("ftue_funnel"))
            steps.push_back(event.IntegerOf("funnel_no"));
        return steps;
    }
};

TEST_F(MainMenu, PlayPaysOnceAndWithoutEnoughEnergyOffersARefill) {
    LoadFixture("mid");
    Open();
    auto& energy = Get<EnergyService>();
    ASSERT_TRUE(energy.TrySpendEnergy(46));
    Tap("playButton");
    EXPECT_TRUE(Shows("Popup_Energy"));
    Tap("Popup_Energy/closeButton");

    energy.AddEnergy(6);
    Button& play = Screen().Shown("playButton").Get<Button>();
    play.OnClick.Emit();
    play.OnClick.Emit();
    RunSeconds(2);
    EXPECT_EQ(energy.GetCurrentEnergy(), 5);
    EXPECT_TRUE(IsInBattle());
    EXPECT_FALSE(Shows("playButton"));
}

TEST_F(MainMenu, TheChapterListNumbersChaptersByPlaceWhereTheLabelLooksThemUpByNumber) {
    LoadFixture("mid");
    Open();
    FollowToTheEnd();
    std::vector<ItemWeight>& rows = Get<SheetDatabaseSo>().database.itemWeights;
    ASSERT_GE(rows.size(), 3u);
    std::swap(rows[0].chapter, rows[1].chapter);
    Get<PlayerDataRepo>().SetSelectedChapter(1);
    RunFrames();
    const std::string first = Loc::Get(LocKeys::ChapterName(1));
    EXPECT_EQ(Screen().Shown("chapterText").Get<Label>().Text(), "1. " + first);

    Tap("chapterButton");
    ASSERT_TRUE(Shows("Popup_Chapters"));
    EXPECT_EQ(Screen().Shown("Popup_Chapters/chapterTitle").Get<Label>().Text(), "1. " + first);
    Tap("Popup_Chapters/closeButton");

    // A chapter past the table: the list opens on its last row, and the label names the bare number.
    const int past = static_cast<int>(rows.size()) + 2;
    Get<PlayerDataRepo>().SetSelectedChapter(past);
    RunFrames();
    EXPECT_EQ(Screen().Shown("chapterText").Get<Label>().Text(), Loc::Format("Chapter/Title", past));
    EXPECT_THAT(log.warnings, testing::Contains(HasSubstr(fmt::format("ItemWeight not found for chapter {}", past))));
    Tap("chapterButton");
    EXPECT_EQ(Screen().Shown("Popup_Chapters/chapterTitle").Get<Label>().Text(),
              fmt::format("{}. {}", rows.size(), Loc::Get(LocKeys::ChapterName(static_cast<int>(rows.size())))));
    Tap("Popup_Chapters/closeButton");

    // A pick is heard only while the battle tab stands; there it is stored, saved and shown at once.
    int saves = 0;
    const auto saving = EventBus::Subscribe<SaveAllCommand>([&] { ++saves; });
    EventBus::Publish(NavigateToTabCommand{MainMenuTab::Shop});
    RunSeconds(1);
    EventBus::Publish(ChapterSelectedEvent{2});
    EXPECT_EQ(Get<PlayerDataRepo>().GetData().selectedChapter, past);
    EXPECT_EQ(saves, 0);
    EventBus::Publish(NavigateToTabCommand{MainMenuTab::Battle});
    RunSeconds(1);
    EventBus::Publish(ChapterSelectedEvent{2});
    EXPECT_EQ(Get<PlayerDataRepo>().GetData().selectedChapter, 2);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Screen().Shown("chapterText").Get<Label>().Text(), "2. " + Loc::Get(LocKeys::ChapterName(2)));
}

TEST_F(MainMenu, TheRefillTimerIsOutOfSightWhileFullAndTheSmallHeaderFollowsTheInventory) {
    LoadFixture("mid");
    Open();
    auto& energy = Get<EnergyService>();
    ASSERT_GE(energy.GetCurrentEnergy(), energy.GetMaxEnergy());
    EXPECT_FALSE(Shows("energyRefreshTimerText"));
    ASSERT_TRUE(energy.TrySpendEnergy(1));
    RunSeconds(0.1f);
    EXPECT_THAT(Screen().TextOf("energyRefreshTimerText"), testing::MatchesRegex("[0-9][0-9]:[0-9][0-9]"));

    Node& scene = Get<SceneLoader>().Find(SceneIndex::MainMenu)->Root();
    scene.Instantiate("menu/header_component").Add<HeaderComponent>();
    auto& inventory = Get<InventoryDataRepo>();
    inventory.AddCoins(1'500'000 - inventory.GetData().coins);
    RunSeconds(0.1f);
    EXPECT_EQ(Screen().TextOf("coinText"), Loc::Format("HeaderComponent/Coin", "1.5M"));
    EXPECT_EQ(Screen().TextOf("expText"),
              Loc::Format("HeaderComponent/XP", NumberFormatter::ToCompact(inventory.GetData().exp)));
}

TEST_F(MainMenu, TheHeaderShowsTheBareLevelAndARaisedHeaderFadesOutBeforeItDrops) {
    LoadFixture("mid");
    Open();
    const int level = GetLevelFromXp(Get<SheetDatabaseSo>().database, Get<InventoryDataRepo>().GetData().exp);
    ASSERT_GT(level, 0);
    EXPECT_EQ(Screen().TextOf("header/levelProgressBar"), std::to_string(level));

    Node& header = Screen().Shown("header");
    Guard raised = Get<HeaderOverlay>().Open(true);
    RunSeconds(0.4f);
    ASSERT_NE(header.TryGet<Canvas>(), nullptr);
    EXPECT_EQ(header.Alpha(), 1);
    raised.Release();
    RunSeconds(0.15f);
    EXPECT_NE(header.TryGet<Canvas>(), nullptr) << "still in front while it fades";
    EXPECT_GT(header.Alpha(), 0);
    EXPECT_LT(header.Alpha(), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(header.TryGet<Canvas>(), nullptr);
    EXPECT_EQ(header.Alpha(), 1);
}

// The banner plays out from its own place, whatever the player opens meanwhile.
TEST_F(MainMenu, ThePowerBannerCountsDownALossAndGoesByItselfWhereverThePlayerGoes) {
    LoadFixture("mid");
    Open();
    Node& banner = Get<SceneLoader>().Find(SceneIndex::MainMenu)->Root().Find("powerBanner");
    const Vec2 home = banner.Position();
    Get<Router>().Publish(CombatPowerChangedEvent{1200, 1000});
    RunSeconds(0.3f);
    EXPECT_TRUE(banner.IsActiveSelf());
    EXPECT_TRUE(banner.Find("loss").IsActiveSelf());
    EXPECT_FALSE(banner.Find("gain").IsActiveSelf());
    EXPECT_EQ(banner.Find<Label>("loss").Text(), "200");
    Tap("header/profileButton");
    RunSeconds(1.3f);
    EXPECT_TRUE(banner.IsActiveSelf()) << "still held, over the popup";
    EXPECT_NEAR(banner.Position().y, home.y + 50, 0.01f);
    EXPECT_EQ(banner.Find<Label>("combatPowerText").Text(), "1000");
    RunSeconds(0.5f);
    EXPECT_FALSE(banner.IsActiveSelf());
}

TEST_F(MainMenu, TheStripOfOffersComesAfterEveryOtherBadgeOfItsSide) {
    LoadFixture("mid");
    Open();
    int offers = 0;
    for (const char* column : {"rightBadges/outerColumn", "rightBadges/innerColumn"}) {
        bool pastTheOffers = false;
        for (const Node* badge : Screen().Shown("lobby").Find(column).Children()) {
            const bool isOffer = badge->Name().starts_with("offerBadge");
            EXPECT_FALSE(pastTheOffers && !isOffer) << badge->Name() << " after the offers in " << column;
            pastTheOffers = pastTheOffers || isOffer;
            offers += isOffer;
        }
    }
    EXPECT_EQ(offers, LimitedTimeOfferBadge::MaxVisibleBadges);
}

// The badges poll their features every frame: they make a text only when what they show changes.
TEST_F(MainMenu, ASteadyLobbyFrameAllocatesNothing) {
    // A new player's lobby runs the trial screen's cards behind it with every mode still locked.
    for (const char* fixture : {"late", "new"}) {
        SCOPED_TRACE(fixture);
        LoadFixture(fixture);
        Open();
        FollowToTheEnd();
        RunSeconds(3);
        ASSERT_TRUE(IsLobbyFree());
        // A countdown is written again as its whole seconds change, and may ask for room then: the lobby's countdowns
        // don't all turn over in the same frame.
        int allocatingFrames = 0;
        constexpr int Seconds = 5;
        for (int frame = 0; frame < Seconds * 60; ++frame) {
            const HeapCount heap;
            RunFrames();
            allocatingFrames += heap.Taken() > 0;
        }
        EXPECT_LE(allocatingFrames, 2 * (Seconds + 1));
    }
}

TEST_F(MainMenu, AnUpdateNoticeStandsOverTheSplashAndTheMenuWaitsForIt) {
    LoadFixture("mid");
    Launch();
    Get<RemoteConfig>().updateConfig.softUpdateBuildNumber = 1'000'000;
    RunSeconds(5);
    EXPECT_TRUE(Shows("Splash"));
    EXPECT_FALSE(Shows("playButton"));
    EXPECT_TRUE(Screen().Shown("Popup_Confirmation").IsInside(Screen().Shown("Splash")));
    Tap("Popup_Confirmation/closeButton");
    RunSeconds(2);
    EXPECT_TRUE(IsLobbyFree());
    EXPECT_EQ(host.OpenedLinks().size(), 0u);
}

TEST_F(MainMenu, ALockedTabSaysWhenItOpensAndAnOpenOneFollowsCommands) {
    LoadFixture("new");
    Open();
    FollowToTheEnd();
    Tap("battleTab");
    Tap("gemButton");
    EXPECT_EQ(Screen().TextOf("Toast"), "Play chapter 2 to unlock");
    EXPECT_TRUE(Shows("playButton"));

    LoadFixture("mid");
    Open();
    std::vector<std::string> heard;
    const Subscription tabs = EventBus::Subscribe<FooterTabChangedEvent>([&](const FooterTabChangedEvent& changed) {
        heard.push_back(fmt::format("tab {}", static_cast<int>(changed.tab)));
    });
    const Subscription scrolls =
        EventBus::Subscribe<ScrollToShopSectionCommand>([&](const ScrollToShopSectionCommand& scroll) {
            heard.push_back(scroll.section == ShopSection::Coins ? "Coins" : "elsewhere");
        });
    EventBus::Publish(NavigateFromChallengeTypeCommand{ChallengeType::GoldObtained});
    EXPECT_THAT(heard, ElementsAre("tab 0", "Coins")) << "the tab changes before the shop scrolls";
    EXPECT_TRUE(Shows("coinSection"));
    EXPECT_FALSE(Shows("playButton"));
    // A change by command snaps the highlight under its tab once the new screen has been laid out, a frame later.
    const auto highlightX = [&] { return ScreenRect(Screen().Shown("highlightBackground")).Center().x; };
    const auto tabX = [&](std::string_view tab) { return ScreenRect(Screen().Shown(tab)).Center().x; };
    RunFrames();
    EXPECT_NEAR(highlightX(), tabX("shopTab"), 1);
    EventBus::Publish(NavigateFromChallengeTypeCommand{ChallengeType::Kills});
    EXPECT_FALSE(Shows("coinSection"));
    EXPECT_TRUE(Shows("playButton"));
    EXPECT_NEAR(highlightX(), tabX("shopTab"), 1);
    RunFrames();
    EXPECT_NEAR(highlightX(), tabX("battleTab"), 1);
    EventBus::Publish(NavigateFromChallengeTypeCommand{static_cast<ChallengeType>(40)});
    EXPECT_TRUE(Shows("playButton")) << "a kind of progress that the game doesn't know leads nowhere";
    EXPECT_THAT(heard, ElementsAre("tab 0", "Coins", "tab 2"));
    EventBus::Publish(NavigateToTabCommand{static_cast<MainMenuTab>(7)});
    EXPECT_TRUE(Shows("playButton")) << "a tab that the bar doesn't have is skipped";
    EXPECT_THAT(heard, ElementsAre("tab 0", "Coins", "tab 2"));
}

// The heroes' level-up panel is the menu's: it waits out of sight right after the tab bar, and slides up in front of
// it as far as the top of the hero grid.
TEST_F(MainMenu, TheHeroLevelUpPanelStandsInFrontOfTheTabBarUpToTheGrid) {
    LoadFixture("mid");
    Open();
    Tap("equipmentTab");
    Tap("heroesTab");
    Node& footer = Screen().Shown("footer");
    Node* panel = footer.Parent()->TryFind("levelUpPanel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Parent(), footer.Parent());
    EXPECT_EQ(panel->SiblingIndex(), footer.SiblingIndex() + 1);
    EXPECT_FALSE(panel->IsActiveSelf());

    Tap("hero_joe/upgradeButton");
    const Rect shown = ScreenRect(*panel);
    EXPECT_NEAR(shown.max.y, ScreenRect(Screen().Shown("heroGrid")).max.y, 1);
    EXPECT_NEAR(shown.min.y, ScreenRect(*footer.Parent()).min.y, 1);
    Tap("levelUpPanel/closeButton");
    EXPECT_FALSE(panel->IsActiveSelf());
}

// The flights into the bags are the menu's: they stand beside its header, and are put away with it in a battle.
TEST_F(MainMenu, RewardsFlyBesideTheHeaderAndGoAwayWithTheMenu) {
    LoadFixture("mid");
    Open();
    Get<RewardCollectionService>().CollectRewards({{CollectableIconType::Coin, TargetType::Coin, 40}});
    RunSeconds(0.2f);
    Node& flights = Screen().Shown("RewardCollection");
    EXPECT_EQ(flights.Parent(), Screen().Shown("header").Parent());
    EXPECT_EQ(flights.Size(), flights.Parent()->Size()) << "the bags lie where they would on the whole screen";

    Get<SceneLoader>().Register(SceneIndex::Gameplay, "Empty", [](Scope&) {});
    EventBus::Publish(SceneTransitionCommand{SceneIndex::Gameplay});
    RunSeconds(3);
    ASSERT_TRUE(IsInBattle());
    EXPECT_FALSE(flights.IsActiveInHierarchy());
}

TEST_F(MainMenu, AnUnfinishedBattleIsResumedForFreeOrGivenUp) {
    for (const bool resume : {true, false}) {
        LoadFixture("mid");
        Boot();
        Get<GameplaySessionRepo>().SaveCheckpoint(
            [](GameplaySessionData& checkpoint) { checkpoint = {.chapterIndex = 12}; });
        Get<SceneLoader>().Register(SceneIndex::Gameplay, "Empty", [](Scope&) {});
        RunSeconds(2);
        Tap(resume ? "Popup_Confirmation/button1" : "Popup_Confirmation/button0");
        RunSeconds(2);
        EXPECT_EQ(IsInBattle(), resume);
        EXPECT_EQ(Get<GameplaySessionRepo>().HasValidSession(), resume);
        EXPECT_EQ(Get<EnergyService>().GetCurrentEnergy(), 50);
    }
}

TEST_F(MainMenu, TheRatingIsAskedForOnceAndOnlyAfterAWin) {
    LoadFixture("mid");
    // Only the dice board's intro stays seen, so that it doesn't come first.
    dataFolder.Write("settings.json", R"({"ZadireduIntroShown_veilgate_board_1767571200": 1})");
    Open();
    ComeBackFromBattle(false);
    EXPECT_FALSE(Shows("Popup_RateUs"));
    ComeBackFromBattle(true);
    // The lobby is free again as the player answers, while the prompt fades out.
    Screen().TapOn("Popup_RateUs/rateButton");
    RunFrames(2);
    EXPECT_TRUE(Shows("Popup_RateUs"));
    EXPECT_FALSE(Lobby().HasPendingSteps());
    RunSeconds(0.6f);
    EXPECT_EQ(Get<FakeRating>().requests, 1);
    ComeBackFromBattle(true);
    EXPECT_FALSE(Shows("Popup_RateUs"));
}

TEST_F(MainMenu, ABattleThatFailsToLoadGivesTheMenuBackWithoutTheStepsThatFollowAGame) {
    LoadFixture("mid");
    dataFolder.Write("settings.json", R"({"ZadireduIntroShown_veilgate_board_1767571200": 1})");
    Open();
    EventBus::Publish(ChapterEndedCommand{1, true});
    Get<SceneLoader>().Register(SceneIndex::Gameplay, "Broken", [](Scope&) { throw Error("no waves"); });
    EventBus::Publish(SceneTransitionCommand{SceneIndex::Gameplay});
    RunSeconds(3);
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("no waves")));
    EXPECT_FALSE(IsInBattle());
    EXPECT_FALSE(Shows("Popup_RateUs")) << "no game was played";
    ComeBackFromBattle(true);
    EXPECT_TRUE(Shows("Popup_RateUs"));
}

/// Queues a step that fails, and one after it.
struct FaultyFeature final : ILobbyActionProvider {
    bool hasRunTheNext = false;

    LobbyActions GetLobbyActions(PanelGroup& blocker, ActionTriggerSource) override {
        LobbyActions actions = OnlyLobbyAction(blocker, {"Next", LobbyPriority::Later, [this] {
                                                             hasRunTheNext = true;
                                                             return Task<>();
                                                         }});
        actions.push_back(
            MakeLobbyAction(blocker, {"Faulty", LobbyPriority::Restore, []() -> Task<> { throw Error("broken"); }}));
        return actions;
    }
};

TEST_F(MainMenu, AFailingActionNeitherBlocksTheLobbyNorStopsTheNext) {
    LoadFixture("mid");
    Open([](Scope& root) { root.Add<FaultyFeature>().As<ILobbyActionProvider>(); });
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("[Faulty] Unexpected error: broken")));
    EXPECT_TRUE(Get<FaultyFeature>().hasRunTheNext);
    EXPECT_TRUE(IsLobbyFree());
}

/// Has one step due after a game, which notes whether the way back to the lobby was still under way as it started.
struct AfterGameFeature final : ILobbyActionProvider {
    const SceneTransitionController* transitions = nullptr;
    std::optional<bool> startedWhileTransitioning;

    LobbyActions GetLobbyActions(PanelGroup& blocker, ActionTriggerSource source) override {
        if (source != ActionTriggerSource::AfterGame) return {};
        return OnlyLobbyAction(blocker, {"AfterGame", LobbyPriority::Restore, [this] {
                                             startedWhileTransitioning = transitions->IsTransitioning();
                                             return Task<>();
                                         }});
    }
};

// The lobby's line moves on every frame, also while the way back from a battle still covers the menu.
TEST_F(MainMenu, TheStepsThatFollowAGameStartAsSoonAsTheMenuShowsAgain) {
    LoadFixture("mid");
    dataFolder.Write("settings.json", R"({"ZadireduIntroShown_veilgate_board_1767571200": 1})");
    Open([](Scope& root) { root.Add<AfterGameFeature>().As<ILobbyActionProvider>(); });
    FollowToTheEnd();
    Get<AfterGameFeature>().transitions = &Get<SceneTransitionController>();
    Get<SceneLoader>().Register(SceneIndex::Gameplay, "Empty", [](Scope&) {});
    EventBus::Publish(SceneTransitionCommand{});
    RunSeconds(3);
    ASSERT_TRUE(IsInBattle());
    ComeBackFromBattle(false);
    EXPECT_EQ(Get<AfterGameFeature>().startedWhileTransitioning, true);
}

/// Can't say what it has due.
struct BrokenFeature final : ILobbyActionProvider {
    LobbyActions GetLobbyActions(PanelGroup&, ActionTriggerSource) override { throw Error("unreadable"); }
};

// The features listed after one that fails are asked again the next time; what came before it still runs.
TEST_F(MainMenu, AFeatureThatFailsToSayWhatIsDueStopsTheOnesAfterItForThisTime) {
    LoadFixture("mid");
    Open([](Scope& root) {
        root.Add<BrokenFeature>().As<ILobbyActionProvider>();
        root.Add<FaultyFeature>().As<ILobbyActionProvider>();
    });
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("unreadable")));
    EXPECT_FALSE(Get<FaultyFeature>().hasRunTheNext);
    EXPECT_TRUE(IsLobbyFree());
}

/// Has one step due each time the player comes back.
struct ReturnFeature final : ILobbyActionProvider {
    int runs = 0;

    LobbyActions GetLobbyActions(PanelGroup& blocker, ActionTriggerSource source) override {
        if (source != ActionTriggerSource::AfterGame) return {};
        return OnlyLobbyAction(blocker, {"Counted", LobbyPriority::Later, [this] {
                                             ++runs;
                                             return Task<>();
                                         }});
    }
};

// Only a battle's start drops the steps that wait: a later gathering adds to them.
TEST_F(MainMenu, StepsGatheredAgainJoinThoseThatStillWait) {
    LoadFixture("mid");
    Open([](Scope& root) { root.Add<ReturnFeature>().As<ILobbyActionProvider>(); });
    FollowToTheEnd();
    PanelGroup& blocker = Screen().Shown("lobbyBlocker").Get<PanelGroup>();
    Lobby().SetupLobbyActions(blocker, ActionTriggerSource::AfterGame);
    Lobby().SetupLobbyActions(blocker, ActionTriggerSource::AfterGame);
    FollowToTheEnd();
    EXPECT_EQ(Get<ReturnFeature>().runs, 2);
}

TEST_F(MainMenu, TheToursComeInOrderAndEachStepIsReported) {
    OpenWithAllToursDue();
    FollowToTheEnd();
    EXPECT_THAT(Funnel(), ElementsAre(27, 28, 37, 38, 29, 30, 31, 32, 33, 34, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                                      49, 50, 51, 52));
    EXPECT_EQ(Get<FakeAttribution>().tutorialCompletions, 1);
    Open();
    EXPECT_FALSE(FollowTheLobby());
}

// A returning player whose tutorial record is lost with its previous copy is led through no tour again, and given none
// of its gifts again (the shop's key and pistol, the patrol's claim): the record is rebuilt as done from the chapters
// played, and said so once. A new player, whose progress has passed no step, is led in as the tests above show.
TEST_F(MainMenu, ALostTutorialRecordOfAReturningPlayerIsRebuiltAsDone) {
    LoadFixture("mid");
    dataFolder.Remove("ftue_data.json");
    const auto rebuilt = [this] {
        return std::ranges::count_if(log.warnings, [](const std::string& line) {
            return line.find("[FtueTrigger] The tutorial's record was not read as saved") != std::string::npos;
        });
    };
    const auto before = SavedBelongings();
    for (int start = 0; start < 2; ++start) {
        Open();
        EXPECT_FALSE(FollowTheLobby());
        EXPECT_EQ(Belongings(), before);
    }
    EXPECT_EQ(rebuilt(), 1);
    const auto& record = Get<IFTUEService>();
    EXPECT_TRUE(record.HasSeenShopIntro() && record.HasGivenShopKey() && record.HasSeenPatrolIntro() &&
                record.HasSeenTrigger("HeroUnlock") && record.HasGivenHeroShard());
}

// The same for a player whose last battle was the one that opened the tours, who has since been led through them: the
// record lost at each start, each start gives nothing again.
TEST_F(MainMenu, ALostTutorialRecordPaysNothingAgainAfterTheBattleThatOpenedTheTours) {
    OpenWithAllToursDue();
    FollowToTheEnd();
    ASSERT_TRUE(Get<IFTUEService>().HasSeenShopIntro());
    app.reset();
    const auto before = SavedBelongings();
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        LoseTheTutorialRecord();
        Open();
        FollowToTheEnd();
        EXPECT_EQ(Belongings(), before);
        app.reset();
    }
}

// A start that finds the tutorial's and the starter pack's records lost writes them only with their rebuild: killed at
// any moment before it is ready, the next start rebuilds them again, and gives neither the tours' gifts nor a second
// sale of the pack.
TEST_F(MainMenu, AStartKilledBeforeItRebuildsALostRecordPaysNothingAgain) {
    LoadFixture("mid");
    LoseTheTutorialRecord();
    for (const char* file : {"newbie_pack_data.json", "newbie_pack_data.json.previous"})
        if (fs::exists(dataFolder.PathOf(file))) dataFolder.Remove(file);
    const auto before = SavedBelongings();
    // What is on the disk at the last frame before the start is ready, without the saves of an orderly exit.
    const TempFolder atTheKill;
    Launch();
    for (int frame = 0; frame < 2000 && !app->IsReady(); ++frame) {
        fs::remove_all(atTheKill.Path());
        fs::copy(dataFolder.Path(), atTheKill.Path(), fs::copy_options::recursive);
        RunFrames(1);
    }
    ASSERT_TRUE(app->IsReady());
    LoadSaves(atTheKill.Path());
    Open();
    FollowToTheEnd();
    EXPECT_EQ(Belongings(), before);
    EXPECT_FALSE(Get<StarterPackService>().GetTimeUntilExpiry() > TimeSpan());
}

// The seven-day challenge's badge waits for its introduction to be seen, or for the lobby opening that finds the
// challenge newly reached: a row that asks for a chapter to be played is not reached by the chapter's opening alone.
TEST_F(MainMenu, TheSevenDayBadgeWaitsForTheOpeningThatFindsItsRowReached) {
    using enum FtueTriggerId;
    LoadFixture("mid");
    Json record = Json::Parse(dataFolder.Read("ftue_data.json"), "record");
    record.Set("sevenDayChallengeIntroSeen", Json(false));
    dataFolder.Write("ftue_data.json", record.Dump());
    Boot();
    RemoteConfig config = Get<RemoteConfig>();
    for (FtueTriggerConfig& row : config.ftueConfig.entries)
        if (row.triggerId == "SevenDayChallengeUnlock") row = {"SevenDayChallengeUnlock", 13, "Defeat", true};
    Get<FtueTriggerService>().OnConfigCompleted(Get<SheetDatabase>(), config);
    PlayerData& player = Get<PlayerDataRepo>().GetData();
    player.level = 13;
    RunSeconds(2);
    FollowToTheEnd();
    EXPECT_FALSE(Shows("sevenDayChallengeBadge"));

    player.maxPlayedLevel = 13;
    ComeBackFromBattle(false);
    EXPECT_TRUE(Shows("sevenDayChallengeBadge"));
    FollowToTheEnd();
    EXPECT_TRUE(Get<IFTUEService>().HasSeenSevenDayChallengeIntro());
    EXPECT_TRUE(Shows("sevenDayChallengeBadge"));
}

// The lobby stands the patrol's button up as it shows and as the player comes back from a battle, from what it finds
// then: an introduction marked seen in between shows nothing until the return.
TEST_F(MainMenu, ThePatrolsButtonFollowsItsIntroductionAsTheLobbyShowsAndOnTheReturnFromABattle) {
    LoadFixture("chapter2");
    Open();
    FollowToTheEnd();
    ASSERT_FALSE(Get<IFTUEService>().HasSeenPatrolIntro());
    EXPECT_FALSE(Shows("patrolBadge"));
    Get<IFTUEService>().MarkPatrolIntroSeen();
    RunSeconds(1);
    EXPECT_FALSE(Shows("patrolBadge"));
    ComeBackFromBattle(false);
    EXPECT_TRUE(Shows("patrolBadge"));
}

TEST_F(MainMenu, AfterTheGearsTourThePatrolsLeadsBackToTheBattleTab) {
    OpenWithAllToursDue(true);
    FollowToTheEnd();
    EXPECT_THAT(Funnel(), testing::IsSupersetOf({52, 59, 60, 61, 62, 63}));
    EXPECT_TRUE(Get<IFTUEService>().HasSeenPatrolIntro());
}

// The patrol's tour is over with the claim, while the patrol stays open.
TEST_F(MainMenu, ThePatrolsTourEndsWithItsClaimWithThePatrolStillOpen) {
    LoadFixture("mid");
    Open();
    FollowToTheEnd();
    Resolver& menu = Get<SceneLoader>().Find(SceneIndex::MainMenu)->GetScope();
    const Future<> played =
        Factory<TourHandler>(menu).Execute(*FindTour(FtueTriggerId::PatrolUnlock), std::set<FtueTriggerId>{});
    RunSeconds(1);
    TapWhatTheRingMarks();
    RunSeconds(3);
    TapWhatTheRingMarks();
    for (int taps = 0; played.IsPending(); ++taps) {
        ASSERT_LT(taps, 10) << "the tour waits on";
        RunSeconds(1);
        for (const char* path : {"Popup_Reward/closeButton", "Popup_PlayerLevelUp/claimButton"})
            if (Shows(path) && Screen().CanTap(path)) Tap(path);
    }
    EXPECT_TRUE(Shows("Popup_Patrol"));
}

// An error while the claim is highlighted is that stage's: the tour still waits for the claim.
TEST_F(MainMenu, AnErrorAtThePatrolsClaimStillWaitsForTheClaim) {
    LoadFixture("mid");
    Open();
    FollowToTheEnd();
    const auto broken = [](Resolver&) -> bool { throw Error("broken"); };
    const TourStep steps[] = {
        {.target = HighlightTargetId::PatrolButton, .look = {}, .funnelName = {}, .funnelIndex = 0},
        {.target = HighlightTargetId::PatrolClaimButton,
         .look = {},
         .funnelName = {},
         .funnelIndex = 0,
         .isPossible = broken,
         .stage = "ShowPatrolClaimButtonHighlight"}};
    const Tour tour{FtueTriggerId::PatrolUnlock, "PatrolHighlightAction", steps, 1,
                    FindTour(FtueTriggerId::PatrolUnlock)->endsWith};
    Resolver& menu = Get<SceneLoader>().Find(SceneIndex::MainMenu)->GetScope();
    const Future<> played = Factory<TourHandler>(menu).Execute(tour, std::set<FtueTriggerId>{});
    RunSeconds(1);
    TapWhatTheRingMarks();
    RunSeconds(2);
    ASSERT_TRUE(Shows("Popup_Patrol"));
    EXPECT_THAT(
        std::exchange(log.errors, {}),
        ElementsAre(HasSubstr("[PatrolHighlightAction] Unexpected error in ShowPatrolClaimButtonHighlight: broken")));
    EXPECT_TRUE(played.IsPending());
    menu.Get<Router>().Publish(PatrolRewardClaimedCommand{});
    RunSeconds(0.1f);
    EXPECT_FALSE(played.IsPending());
}

// An unexpected error ends the tour, which still counts as seen; a stage that has a name of its own is named in the
// log.
TEST_F(MainMenu, AnErrorInATourEndsItSeenAndNamesItsStage) {
    LoadFixture("mid");
    Open();
    FollowToTheEnd();
    const auto broken = [](Resolver&) -> bool { throw Error("broken"); };
    const struct {
        std::string_view stage;
        const char* line;
    } cases[] = {{"", "[EquipmentHighlightAction] Unexpected error: broken"},
                 {"ShowEquipmentItemHighlight",
                  "[EquipmentHighlightAction] Unexpected error in ShowEquipmentItemHighlight: broken"}};
    for (const auto& each : cases) {
        const TourStep steps[] = {{.target = HighlightTargetId::EquipmentButton,
                                   .look = {},
                                   .funnelName = "eqp_icon",
                                   .funnelIndex = 47,
                                   .isPossible = broken,
                                   .stage = each.stage}};
        const Tour tour{FtueTriggerId::EquipmentUnlock, "EquipmentHighlightAction", steps};
        Resolver& menu = Get<SceneLoader>().Find(SceneIndex::MainMenu)->GetScope();
        const Future<> played = Factory<TourHandler>(menu).Execute(tour, std::set<FtueTriggerId>{});
        RunSeconds(1);
        EXPECT_FALSE(played.IsPending());
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr(each.line)));
        EXPECT_TRUE(Get<IFTUEService>().HasSeenEquipmentIntro());
    }
}

// Once the pistol has been tapped, the gear's tour leads on from its detail to the equip button, and no longer marks
// the pistol's cell.
TEST_F(MainMenu, TheGearsTourLetsGoOfThePistolOnceItIsTapped) {
    OpenWithAllToursDue();
    const auto tapped = [this] { return testing::Value(Funnel(), testing::Contains(50)); };
    for (int taps = 0; !tapped(); ++taps) {
        ASSERT_LT(taps, 30) << "the pistol was never tapped";
        ASSERT_TRUE(FollowTheLobby());
    }
    ASSERT_THAT(Funnel(), testing::Not(testing::Contains(52)));
    EXPECT_EQ(Get<HighlightTargets>().Find(HighlightTargetId::EquipmentPistolItem), nullptr);
}

TEST_F(MainMenu, ATourWhoseTargetIsOutOfSightEndsSeenAndIsNotOfferedAgain) {
    LoadFixture("mid");
    dataFolder.Write("ftue_data.json", R"({"shopIntroSeen": true, "equipmentIntroSeen": true, "shopKeyGiven": true,
        "quickEarnIntroSeen": true, "sevenDayChallengeIntroSeen": true, "questsIntroSeen": true,
        "trialIntroSeen": true, "heroShardGiven": true,
        "seenTriggers": ["TreasureTowerUnlock", "RuneUnlock", "RushArenaUnlock", "HeroUnlock", "PvpArenaUnlock"]})");
    Open();
    // Away from the patrol's badge when its tour comes, with nothing to lead back.
    EventBus::Publish(NavigateToTabCommand{MainMenuTab::Shop});
    LogCapture log;
    FollowToTheEnd();
    EXPECT_TRUE(Get<IFTUEService>().HasSeenPatrolIntro());
    EXPECT_THAT(Funnel(), testing::Not(testing::Contains(59)));
    EXPECT_THAT(log.lines,
                testing::Contains(testing::HasSubstr("[PatrolHighlightAction] PatrolButton not found, skipping FTUE")));

    Open();
    FollowToTheEnd();
    EXPECT_THAT(Funnel(), testing::Not(testing::Contains(59)));
}

TEST_F(MainMenu, KilledAtAnyStepOfTheToursTheNextStartGetsThrough) {
    for (int taps = 0;; ++taps) {
        SCOPED_TRACE(taps);
        OpenWithAllToursDue();
        for (int tap = 0; tap < taps; ++tap)
            if (!FollowTheLobby()) return;

        // What is on the disk now, without the saves of an orderly exit.
        const TempFolder atTheKill;
        fs::copy(dataFolder.Path(), atTheKill.Path(), fs::copy_options::recursive);
        LoadSaves(atTheKill.Path());
        Open();
        FollowToTheEnd();
        const auto& record = Get<IFTUEService>();
        ASSERT_TRUE(record.HasSeenEvolutionIntro() && record.HasSeenShopIntro() && record.HasSeenEquipmentIntro());
    }
}

TEST_F(MainMenu, ATourEndsWhereThePlayerCouldNotGoOn) {
    OpenWithAllToursDue();
    auto& wallet = Get<InventoryDataRepo>();
    ASSERT_TRUE(wallet.RemoveBasicKeys(1) && wallet.RemoveCoins(400));
    LogCapture log;
    FollowToTheEnd();
    // The key's button is shown without a key too, but it takes no tap then.
    EXPECT_THAT(Funnel(), testing::IsSupersetOf({39, 40, 41}));
    EXPECT_THAT(Funnel(), testing::Not(testing::Contains(42)));
    EXPECT_THAT(log.warnings,
                testing::Contains(HasSubstr("[ShopHighlightAction] ShopBasicKeyButton not found, skipping FTUE")));
    EXPECT_TRUE(Get<IFTUEService>().HasSeenShopIntro());
    EXPECT_FALSE(Get<IFTUEService>().HasSeenEvolutionIntro());
}

// The evolution's step and its buy button are one sequence: short of coins both show, and the tap on the gray button
// says so; where the first step can't be bought yet, neither shows. Either way the tour comes again, until a purchase.
TEST_F(MainMenu, TheEvolutionsTourShowsItsStepOnlyWithABuyButtonToTap) {
    struct Case {
        const char* name;
        bool firstStepOutOfReach;
        std::vector<std::int64_t> funnel;
    };
    for (const Case& c :
         {Case{"short of coins", false, {29, 30, 31, 32, 33, 34}}, Case{"first step out of reach", true, {29, 30}}}) {
        SCOPED_TRACE(c.name);
        OpenWithAllToursDue();
        ASSERT_TRUE(Get<InventoryDataRepo>().RemoveCoins(400));
        if (c.firstStepOutOfReach) Get<SheetDatabaseSo>().database.evolutionConfigsV2.front().level = 99;
        log.warnings.clear();
        FollowToTheEnd();
        std::vector<std::int64_t> evolution;
        std::ranges::copy_if(Funnel(), std::back_inserter(evolution),
                             [](std::int64_t step) { return step >= 29 && step <= 34; });
        EXPECT_EQ(evolution, c.funnel);
        EXPECT_EQ(
            std::ranges::count(log.warnings, std::string("[FTUE] [EvolutionHighlightAction] EvoFirstItemBuyButton "
                                                         "not found, skipping FTUE step")),
            c.firstStepOutOfReach ? 1 : 0);
        EXPECT_FALSE(Get<IFTUEService>().HasSeenEvolutionIntro());
        app.reset();
    }
}

// Without a known time a tap on a badge that needs it only asks the player to check the connection; the piggy bank's
// tap is counted only once the time is known.
TEST_F(MainMenu, ThePiggyBanksTapIsCountedOnlyWhenItsPopupCanOpen) {
    LoadFixture("mid");
    Open([](Scope& root) { root.Add<SwitchableClock>().As<ITimestampProvider>(); });
    FollowToTheEnd();
    std::ptrdiff_t taps = 0;
    const Subscription counting = EventBus::Subscribe<ButtonTapEvent>(
        [&](const ButtonTapEvent& tap) { taps += tap.tapName == "piggy_bank_badge_open"; });
    const auto counted = [&] { return std::pair(taps, std::ssize(Get<FakeAnalytics>().Named("piggy_bank"))); };
    const auto before = counted();

    Get<SwitchableClock>().isTrusted = false;
    Tap("piggyBankBadge");
    EXPECT_FALSE(Shows("Popup_PiggyBank"));
    EXPECT_EQ(counted(), before);

    Get<SwitchableClock>().isTrusted = true;
    Tap("piggyBankBadge");
    EXPECT_TRUE(Shows("Popup_PiggyBank"));
    EXPECT_EQ(counted(), std::pair(before.first + 1, before.second + 1));
}

TEST_F(MainMenu, TheInfoButtonOpensItsBubbleOverItselfAndLeavesTheChaptersShut) {
    LoadFixture("mid");
    Open();
    FollowToTheEnd();
    std::vector<std::string> taps;
    const Subscription hearing =
        EventBus::Subscribe<ButtonTapEvent>([&](const ButtonTapEvent& tap) { taps.push_back(tap.tapName); });

    Tap("menuButton");
    ASSERT_TRUE(Shows("Popup_Tooltip/bubble"));
    EXPECT_FALSE(Shows("Popup_Chapters"));
    const Rect button = ScreenRect(Screen().Shown("menuButton"));
    const Rect arrow = ScreenRect(Screen().Shown("Popup_Tooltip/arrow"));
    const Node& bubble = Screen().Shown("Popup_Tooltip/bubble");
    EXPECT_NEAR(arrow.Center().x, button.Center().x, 1);
    EXPECT_NEAR(arrow.min.y, button.max.y, 8); // the tip, on the button
    EXPECT_EQ(VisibleScreenRect(bubble).Size(), ScreenRect(bubble).Size());

    Tap("Popup_Tooltip/closeButton");
    RunSeconds(0.5f);
    EXPECT_FALSE(Shows("Popup_Tooltip"));
    EXPECT_FALSE(Shows("Popup_Chapters"));
    // Both taps are among those too frequent to be worth sending.
    EXPECT_THAT(taps, testing::IsEmpty());
}

// An announcement ends as its icon lands, while the popup fades out, and its icon flies to the feature's button even
// where the player can't see that button now: here the patrol's, in the lobby, while the shop shows.
TEST_F(MainMenu, AnAnnouncementEndsAsItsIconLandsWhereverItsButtonIs) {
    OpenWithAllToursDue(true);
    const std::string patrol = Loc::Get("NewFeatures/VeilgateWatchUnlocked");
    bool metThePatrol = false;
    for (int announcement = 0; announcement < 5 && !metThePatrol; ++announcement) {
        SCOPED_TRACE(announcement);
        const Popup* popup = nullptr;
        ASSERT_TRUE(RunUntil(
            [&] {
                popup = Get<PopupLoader>().FindCached("Popup_NewFeatures");
                return popup && popup->IsShowing();
            },
            5));
        metThePatrol = Screen().TextOf("Popup_NewFeatures/descriptionText") == patrol;
        if (metThePatrol) EventBus::Publish(NavigateToTabCommand{MainMenuTab::Shop});
        RunSeconds(0.5f);
        const std::size_t steps = Funnel().size();
        Tap("Popup_NewFeatures/closeButton");
        EXPECT_TRUE(popup->IsShowing()) << "the icon is on its way";
        EXPECT_EQ(Funnel().size(), steps);
        ASSERT_TRUE(RunUntil([&] { return Funnel().size() > steps; }, 3));
        EXPECT_TRUE(popup->GetNode().IsActiveSelf()) << "still fading out";
    }
    EXPECT_TRUE(metThePatrol);
}

// A feature whose text the language lacks is announced in the designer's own words.
TEST_F(MainMenu, AnAnnouncementWhoseTextIsMissingShowsTheDesignersWords) {
    LoadFixture("first_shop");
    Open([](Scope& root) {
        root.AddMade<FTUEConfig>([](Resolver& resolver) {
            auto config = std::make_unique<FTUEConfig>(
                LoadDesignerAsset<FTUEConfig>(resolver.Get<AssetFiles>(), "FeatureAnnouncements"));
            for (FeaturePopupConfig& feature : config->announcements) feature.textKey = "NewFeatures/NoSuchText";
            config->ShopDescription = "The shop is open.";
            return config;
        });
    });
    ASSERT_TRUE(RunUntil([&] { return Shows("Popup_NewFeatures/closeButton"); }, 5));
    EXPECT_EQ(Screen().TextOf("Popup_NewFeatures/descriptionText"), "The shop is open.");
}

TEST_F(MainMenu, TheShopsTourLeadsFromItsTabToItsKeyInOneHighlight) {
    LoadFixture("first_shop");
    Open();
    ASSERT_TRUE(RunUntil([&] { return Shows("Popup_NewFeatures/closeButton"); }, 5));
    RunSeconds(0.5f);
    Tap("Popup_NewFeatures/closeButton");
    ASSERT_TRUE(RunUntil([&] { return Shows("Popup_Highlight/bubble"); }, 5));
    RunSeconds(0.5f);
    const Popup* highlight = Get<PopupLoader>().FindCached("Popup_Highlight");
    ASSERT_TRUE(highlight);
    TapWhatTheRingMarks();
    bool stayedUp = true;
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        stayedUp = stayedUp && highlight->IsShowing();
    }
    EXPECT_TRUE(stayedUp) << "the shade stays while the ring moves from the shop's tab to its key";
    EXPECT_THAT(Funnel(), testing::IsSupersetOf({39, 40, 41}));
    TapWhatTheRingMarks();
    RunSeconds(1);
    EXPECT_THAT(Funnel(), testing::IsSupersetOf({42, 43}));
}

// The shop's tour is over as the first chest, which its key opens, has shown what it held, with the chest still open;
// that reveal is reported once, and later chests report nothing.
TEST_F(MainMenu, TheShopsTourEndsWithTheFirstChestsRevealAndReportsItOnce) {
    LoadFixture("first_shop");
    Open();
    int reveals = 0;
    const Subscription counting = EventBus::Subscribe<FTUEStepCommand>(
        [&](const FTUEStepCommand& step) { reveals += step.name == "first_chest_end" ? 1 : 0; });
    ASSERT_TRUE(RunUntil([&] { return Shows("Popup_NewFeatures/closeButton"); }, 5));
    RunSeconds(0.5f);
    Tap("Popup_NewFeatures/closeButton");
    ASSERT_TRUE(RunUntil([&] { return Shows("Popup_Highlight/bubble"); }, 5));
    RunSeconds(0.5f);
    TapWhatTheRingMarks();
    RunSeconds(1);
    TapWhatTheRingMarks();
    ASSERT_TRUE(RunUntil([&] { return Shows("Popup_ChestReveal"); }, 5));
    EXPECT_FALSE(Get<IFTUEService>().HasSeenShopIntro()) << "the tour waits for the reveal";
    EXPECT_EQ(reveals, 0);
    ASSERT_TRUE(RunUntil([&] { return Get<IFTUEService>().HasSeenShopIntro(); }, 10));
    EXPECT_EQ(reveals, 1);
    EXPECT_TRUE(Shows("Popup_ChestReveal")) << "the tour doesn't wait for the chest to close";

    EventBus::Publish(ChestAnimationCompleteCommand{});
    RunSeconds(0.5f);
    EXPECT_EQ(reveals, 1);
}

TEST_F(MainMenu, TheGearsTourEndsAtTheTabWithNoPistolToWear) {
    LoadFixture("new");
    dataFolder.Write("player_data.json",
                     R"({"dataVersion": 3, "level": 2, "maxPlayedLevel": 2, "selectedChapter": 2})");
    dataFolder.Write("ftue_data.json", R"({"shopIntroSeen": true, "shopKeyGiven": true})");
    Open();
    FollowToTheEnd();
    EXPECT_THAT(Funnel(), testing::IsSupersetOf({47, 48}));
    EXPECT_THAT(Funnel(), testing::Not(testing::Contains(49)));
    EXPECT_TRUE(Get<IFTUEService>().HasSeenEquipmentIntro());
}

TEST_F(MainMenu, HeroesComeWithOneGift) {
    LoadFixture("mid");
    dataFolder.Remove("heroes.json");
    dataFolder.Write("ftue_data.json", R"({"shopIntroSeen": true, "equipmentIntroSeen": true})");
    for (int start = 0; start < 2; ++start) Open();
    FollowToTheEnd();
    EXPECT_EQ(Get<HeroService>().GetShardAmount("hero_joe"), 10);
    EXPECT_EQ(Get<HeroService>().GetHeroScrolls(), 460);
    EXPECT_TRUE(Get<IFTUEService>().HasSeenTrigger("HeroUnlock"));
}

TEST_F(MainMenu, TheArenaIsAnnouncedOnceWhenItOpens) {
    LoadFixture("mid");
    dataFolder.Write("ftue_data.json", R"({"shopIntroSeen": true, "equipmentIntroSeen": true, "shopKeyGiven": true,
        "patrolIntroSeen": true, "quickEarnIntroSeen": true, "sevenDayChallengeIntroSeen": true,
        "questsIntroSeen": true, "trialIntroSeen": true, "heroShardGiven": true,
        "seenTriggers": ["TreasureTowerUnlock", "RuneUnlock", "RushArenaUnlock", "HeroUnlock"]})");
    Open();
    bool announced = false;
    for (int taps = 0; taps < 10; ++taps) {
        announced = announced ||
                    (Shows("Popup_NewFeatures") &&
                     Screen().TextOf("Popup_NewFeatures/descriptionText").find("Arena unlocked") != std::string::npos);
        if (!FollowTheLobby()) break;
    }
    EXPECT_TRUE(announced);
    EXPECT_TRUE(Get<IFTUEService>().HasSeenTrigger("PvpArenaUnlock"));
    Open();
    EXPECT_FALSE(FollowTheLobby());
}

TEST_F(MainMenu, TheFeaturesThatOpenByTheirOwnRuleAreAnnouncedInTurnAndOnce) {
    LoadFixture("mid");
    dataFolder.Write("ftue_data.json", R"({"shopIntroSeen": true, "equipmentIntroSeen": true, "shopKeyGiven": true,
        "patrolIntroSeen": true, "quickEarnIntroSeen": true, "sevenDayChallengeIntroSeen": true,
        "questsIntroSeen": true, "trialIntroSeen": true, "heroShardGiven": true})");
    Open();
    std::vector<std::string> told;
    for (int taps = 0; taps < 20; ++taps) {
        for (int waited = 0; waited < 10 && !Shows("Popup_NewFeatures/closeButton") && !IsLobbyFree(); ++waited)
            RunSeconds(0.5f);
        if (Shows("Popup_NewFeatures/closeButton"))
            told.push_back(Screen().TextOf("Popup_NewFeatures/descriptionText"));
        if (!FollowTheLobby()) break;
    }
    // The tower, the runes, the heroes, the race and the arena, each shown and then closed.
    EXPECT_THAT(told, ElementsAre(HasSubstr("Treasure Tower"), HasSubstr("Runes"), HasSubstr("Heroes"),
                                  HasSubstr("Veilgate Rush"), HasSubstr("Arena")));
    EXPECT_THAT(Funnel(), ElementsAre(76, 77, 78, 79, 80, 81, 74, 75, 82, 83));
    std::vector<std::string> raceSteps;
    for (const auto& event : Get<FakeAnalytics>().Named("ftue_funnel"))
        if (event.TextOf("step_name").starts_with("rush_arena")) raceSteps.push_back(event.TextOf("step_name"));
    EXPECT_THAT(raceSteps, ElementsAre("rush_arena_visible", "rush_arena_end"));
    for (const char* trigger : {"TreasureTowerUnlock", "RuneUnlock", "HeroUnlock", "RushArenaUnlock", "PvpArenaUnlock"})
        EXPECT_TRUE(Get<IFTUEService>().HasSeenTrigger(trigger)) << trigger;
    Open();
    EXPECT_FALSE(FollowTheLobby());
}

TEST_F(MainMenu, TheTrialTabsDotSpeaksForItsTicketModesAndNotForTheArenasCard) {
    LoadFixture("mid");
    Open();
    FollowToTheEnd();
    auto& cave = Get<CoinCaveDataRepo>();
    while (cave.GetTickets() > 0) cave.SpendTicket();
    cave.MarkRewardedAdUsed(Get<ITimestampProvider>().GetUtcNow());
    auto& tower = Get<TreasureTowerDataRepo>();
    while (tower.GetData().tickets > 0) tower.ConsumeTicket();
    tower.MarkRewardedAdUsed(Get<ITimestampProvider>().GetUtcNow());
    auto& race = Get<RushArenaService>();
    ASSERT_TRUE(race.HasNotification());
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("trialTab/redDot")) << "the race has a ticket";

    while (race.TrySpendTicket("test")) {
    }
    race.OnNotificationSeen();
    ASSERT_FALSE(race.HasNotification());
    ASSERT_GT(Get<PvpArenaDataRepo>().GetTickets(), 0);
    RunSeconds(0.5f);
    EXPECT_FALSE(Shows("trialTab/redDot")) << "the arena's tickets light its own card's dot alone";
}

// The chapter rewards' badge shakes every 2.3 s by the game clock: news that comes during a shake waits for the next.
// No other badge shakes for its news.
TEST_F(MainMenu, TheChapterRewardsBadgeWithNewsShakesFromTheNextBeatOfTheClockAndNoOtherBadgeDoes) {
    LoadFixture("mid");
    Open();
    FollowToTheEnd();
    auto& claims = Get<ChapterRewardsDataRepo>();
    for (const auto& milestone : Get<SheetDatabaseSo>().database.chapterMilestoneRewards)
        claims.ClaimMilestone(milestone.milestoneId);
    RunSeconds(0.5f);
    const Node& icon = Screen().Shown("chapterRewardsBadge/icon");
    ASSERT_FALSE(Shows("chapterRewardsBadge/redDot"));

    constexpr float Beat = 2.3f;
    RunSeconds(Beat - std::fmod(Get<Scheduler>().Time(), Beat) + 0.02f);
    claims.ClearAllClaims();
    // The other badges that have news.
    std::vector<const Node*> others;
    for (const char* column : {"leftBadges", "rightBadges"})
        Screen().Shown("lobby").Find(column).ForEachInTree([&](const Node& node) {
            if (node.Name() == "redDot" && node.IsActiveInHierarchy() && node.Parent()->Name() != "chapterRewardsBadge")
                others.push_back(&node.Parent()->Find("icon"));
        });
    ASSERT_FALSE(others.empty());
    float othersSwing = 0;
    const auto largestSwing = [&](float seconds) {
        float largest = 0;
        for (const float end = Get<Scheduler>().Time() + seconds; Get<Scheduler>().Time() < end;) {
            RunFrames();
            largest = std::max(largest, std::abs(icon.Rotation()));
            for (const Node* other : others) othersSwing = std::max(othersSwing, std::abs(other->Rotation()));
        }
        return largest;
    };
    EXPECT_EQ(largestSwing(Beat - 0.1f), 0);
    EXPECT_TRUE(Shows("chapterRewardsBadge/redDot"));
    EXPECT_GT(largestSwing(0.3f), 1);
    EXPECT_EQ(othersSwing, 0);
}

TEST_F(MainMenu, TheShopTellsItsTabsDotEveryFrameWhileAnotherTabIsUp) {
    LoadFixture("mid");
    Open();
    Get<InventoryDataRepo>().AddBasicKeys(1);
    std::vector<bool> told;
    const Subscription listening = EventBus::Subscribe<ShopNotificationChangedCommand>(
        [&](const ShopNotificationChangedCommand& changed) { told.push_back(changed.hasNotification); });
    RunFrames(4);
    EXPECT_GE(told.size(), 4u);
    EXPECT_TRUE(std::ranges::all_of(told, std::identity{}));
    EXPECT_TRUE(Shows("shopTab/redDot"));

    // The dot takes the word as it comes, and the shop's next frame lights it again.
    EventBus::Publish(ShopNotificationChangedCommand{false});
    EXPECT_FALSE(Shows("shopTab/redDot"));
    RunFrames(1);
    EXPECT_TRUE(Shows("shopTab/redDot"));
}

// The evolution tab's dot follows every build of the step list, which each change of coins brings.
TEST_F(MainMenu, TheEvolutionTabsDotFollowsTheCoinsWhileAnotherTabIsUp) {
    LoadFixture("mid");
    Open();
    auto& inventory = Get<InventoryDataRepo>();
    ASSERT_TRUE(inventory.RemoveCoins(inventory.GetData().coins));
    RunFrames(1);
    EXPECT_FALSE(Shows("evolutionTab/redDot"));
    inventory.AddCoins(1'000'000);
    RunFrames(1);
    EXPECT_TRUE(Shows("evolutionTab/redDot"));
}

/// The badges that the lobby of the mid save shows under the shipped settings.
constexpr const char* MidBadges[] = {"chapterRewardsBadge",    "bagBadge",       "missionBadge",
                                     "sevenDayChallengeBadge", "patrolBadge",    "pvpArenaBadge",
                                     "monthlyCardBadge",       "piggyBankBadge", "seasonPassBadge",
                                     "veilgateBountyBadge",    "zadireduBadge"};

// The last answer of the remote settings, kept for a start without the network, with a schedule far beyond the
// anchors that any document may hold: it is refused by name, and the shipped schedule stands.
TEST_F(MainMenu, ASavedScheduleOfTenThousandAnchorsIsRefusedAndTheShippedBadgesStay) {
    LoadFixture("mid");
    std::string anchors;
    for (int i = 0; i < 10'000; ++i)
        anchors += fmt::format(R"({}{{"anchor_id":"a{}","anchor_epoch":{},"event_type":"{}","duration_seconds":259200,)"
                               R"("gap_seconds":{},"attachment_name":"season_default"}})",
                               i ? "," : "", i, 1'767'225'600 + i * 3600, i % 2 ? "season_pass" : "item_wheel",
                               (4 + i % 5) * 86400);
    dataFolder.Write("services.json", R"({"remoteSettings": "http://127.0.0.1:1/settings"})");
    dataFolder.Write("remote_settings.cache", R"({"timedEventsConfig":{"anchors":[)" + anchors + "]}}");
    Open();
    FollowToTheEnd();
    EXPECT_THAT(log.warnings,
                testing::Contains(
                    HasSubstr("Refused timedEventsConfig: timedEventsConfig.anchors: 10000 items are not from 0 to")));
    for (const char* badge : MidBadges) EXPECT_TRUE(Shows(badge)) << badge;
}

// A quest card writes its rewards as its list words them: a daily or weekly quest's ribbons as a bare number, a
// challenge's ribbons and gems close to their "x", and an achievement's reward as a tile's count, "x 20".
TEST_F(MainMenu, AQuestCardWritesItsRewardsAsItsListWordsThem) {
    LoadFixture("mid");
    Open();
    FollowToTheEnd();
    Tap("missionBadge");
    ASSERT_TRUE(RunUntil([this] { return Shows("Popup_Mission/achievementsTab"); }));
    for (const std::string_view page : {"dailyQuests", "weeklyQuests"}) {
        Tap(fmt::format("Popup_Mission/{}Tab", page));
        const std::string ribbons = Screen().TextOf(fmt::format("Popup_Mission/{}Page/card/rewards/cardCaption", page));
        EXPECT_THAT(ribbons, testing::MatchesRegex("[0-9]+")) << page;
    }
    Tap("Popup_Mission/achievementsTab");
    EXPECT_THAT(Screen().TextOf("Popup_Mission/achievementsPage/card/rewards/cardCaption"),
                testing::MatchesRegex("x [0-9.KM]+"));
    Tap("Popup_Mission/closeButton");
    ASSERT_TRUE(RunUntil([this] { return !Shows("Popup_Mission"); }));

    // A challenge of the week shows its ribbons and its gems, even where it gives none of them.
    for (ChallengeConfig& row : Get<SheetDatabaseSo>().database.challenges) row.gems = 0;
    Tap("sevenDayChallengeBadge");
    ASSERT_TRUE(RunUntil([this] { return Shows("Popup_SevenDayChallenge/card"); }));
    const Node& tiles = Screen().Shown("Popup_SevenDayChallenge/card/rewards");
    ASSERT_EQ(tiles.Children().size(), 2u);
    EXPECT_THAT(tiles.Children()[0]->Find<Label>("cardCaption").Text(), testing::MatchesRegex("x[1-9][0-9]*"));
    EXPECT_EQ(tiles.Children()[1]->Find<Label>("cardCaption").Text(), "x0");
}

// The pass's bar beyond its track shows from the start, counting towards its first step, before any of it is open.
TEST_F(MainMenu, ThePassShowsItsBarBeyondTheTrackBeforeTheTrackIsDone) {
    LoadFixture("mid");
    Open();
    FollowToTheEnd();
    Tap("seasonPassBadge");
    ASSERT_TRUE(RunUntil([this] { return Shows("Popup_SeasonPass/steps"); }));
    EXPECT_THAT(Screen().TextOf("Popup_SeasonPass/overflowBar"), testing::MatchesRegex("0/[1-9][0-9]*"));
    EXPECT_TRUE(Shows("Popup_SeasonPass/claimOverflowButton")) << "it is there to tap, and pays only when it can";
    EXPECT_FALSE(Shows("Popup_SeasonPass/overflowChestButton/claimableOverflowOverlay"));

    // Past the last step, the chest glows while it can be claimed and tells what it holds.
    Get<SeasonPassDataRepo>().AddXp(10'000'000);
    ASSERT_TRUE(RunUntil([this] { return Shows("Popup_SeasonPass/overflowChestButton/claimableOverflowOverlay"); }));
    Tap("Popup_SeasonPass/overflowChestButton");
    EXPECT_TRUE(RunUntil([this] { return Shows("rewardTooltip"); }));
}

// Three steps of the track reached: the trail runs to the middle of the third, which the season hasn't gone past yet.
TEST_F(MainMenu, ThePassLaysItsTrailAndShadesOverTheStepsReached) {
    LoadFixture("mid");
    Open();
    FollowToTheEnd();
    const std::vector<SeasonPassStepConfig>& steps = Get<SeasonPassService>().GetStepsForActiveCycle();
    ASSERT_GT(steps.size(), 4u);
    auto& pass = Get<SeasonPassDataRepo>();
    pass.AddXp(steps[2].xpRequired - pass.GetData().currentXp);
    Tap("seasonPassBadge");
    ASSERT_TRUE(RunUntil([this] { return Shows("Popup_SeasonPass/steps"); }));
    EXPECT_EQ(Screen().TextOf("Popup_SeasonPass/currentLevelText"), "4");

    const Node& list = Screen().Shown("Popup_SeasonPass/steps");
    const auto height = [&list](std::string_view overlay) { return list.Find(overlay).Size().y; };
    // The list's room above, below and between its rows, and a row's height.
    constexpr float Top = 8, Bottom = 8, Gap = 12, Row = 250;
    const auto count = static_cast<float>(steps.size());
    EXPECT_FLOAT_EQ(height("headerOverlay"), Top);
    EXPECT_FLOAT_EQ(height("footerOverlay"), Bottom);
    EXPECT_FLOAT_EQ(height("fullProgressOverlay"), Top + (Row + Gap) * (count - 1) + Row / 2);
    EXPECT_FLOAT_EQ(height("progressOverlay"), Top + (Row + Gap) * 2 + Row / 2);
    EXPECT_FLOAT_EQ(height("unlockedOverlay"), Top + (Row + Gap) * 3);
    EXPECT_FLOAT_EQ(height("lockedOverlay"), Bottom + (Row + Gap) * (count - 3));
    EXPECT_FLOAT_EQ(height("colorfulOverlay"), Top + Bottom + (Row + Gap) * count);

    auto& rows = const_cast<Node&>(list).Get<RecyclingList>();
    rows.ScrollToItem(0);
    RunFrames(2);
    std::vector<bool> marked;
    for (int step = 0; step < 3; ++step) {
        const Node* row = rows.RowNode(step);
        ASSERT_TRUE(row) << step;
        marked.push_back(row->Find("overlayFixer").IsActiveSelf());
    }
    EXPECT_THAT(marked, testing::ElementsAre(true, true, false)) << "marked once the next step is reached";
    // Rows recycled by the scroll stand among their siblings in the order of their steps.
    for (int step = 0; step < 5; ++step) {
        rows.ScrollToItem(step, 0.5f, 0.5f);
        RunFrames(1);
        std::vector<int> order;
        for (const Node* row : list.Find("content").ActiveChildren())
            if (const Node* number = row->TryFind("stepNumberText"))
                order.push_back(std::stoi(number->Get<Label>().Text()));
        EXPECT_TRUE(std::ranges::is_sorted(order)) << testing::PrintToString(order);
    }
    rows.ScrollToItem(0);
    RunFrames(2);

    // A tap on a slot claims that track's reward of that step, and a track without its pass claims nothing.
    Get<SeasonPassService>().PurchaseTier(SeasonPassTier::Epic);
    RunFrames(2);
    Screen().TapOn(rows.RowNode(1)->Find("epicSlot"));
    ASSERT_TRUE(RunUntil([&] { return pass.GetData().claimedEpicSteps.contains(1); }));
    EXPECT_FALSE(pass.GetData().claimedFreeSteps.contains(1));
    ASSERT_TRUE(RunUntil([this] { return Shows("Popup_Reward/closeButton"); }));
    RunSeconds(1.5f);
    Tap("Popup_Reward/closeButton");
    ASSERT_TRUE(RunUntil([this] { return !Shows("Popup_Reward"); }));
    Screen().TapOn(rows.RowNode(0)->Find("legendarySlot"));
    RunSeconds(1);
    EXPECT_TRUE(pass.GetData().claimedLegendarySteps.empty());
}

TEST_F(MainMenu, ThePassBadgeShowsAStepBetweenTheEndsOfAnInt) {
    LoadFixture("mid");
    Open();
    FollowToTheEnd();
    for (const char* badge : MidBadges) EXPECT_TRUE(Shows(badge)) << badge;
    // Steps that no checked document holds, as values set around the checks could be: measured apart in a wider type.
    for (SeasonPassFeatureConfig& feature : Get<SeasonPassRemoteConfig>().features) {
        feature.steps.front().xpRequired = std::numeric_limits<int>::min();
        feature.steps.back().xpRequired = std::numeric_limits<int>::max();
    }
    Get<SeasonPassService>().OnConfigCompleted(Get<SheetDatabase>(), Get<RemoteConfig>());
    RunSeconds(0.5f);
    EXPECT_THAT(Screen().TextOf("seasonPassBadge/xpProgressText"), HasSubstr("2147483648/"));
}

TEST_F(MainMenu, ATrialCardWearsItsDotWhileATicketOrAFreeOneWaitsAndTheRaceUntilItsPriceWasSeen) {
    enum Mode { Cave, Tower, Race };
    constexpr const char* Dots[] = {"coinCaveCard/redDot", "towerCard/redDot", "rushArenaCard/redDot"};
    enum class Left { Ticket, FreeTicket, Nothing };
    struct Case {
        Mode mode;
        Left left;
        bool lit;
    };
    // For the race, the free ticket stands for its price for another entry, until the player has seen it.
    constexpr Case Cases[] = {
        {Cave, Left::Ticket, true},  {Cave, Left::FreeTicket, true},  {Cave, Left::Nothing, false},
        {Tower, Left::Ticket, true}, {Tower, Left::FreeTicket, true}, {Tower, Left::Nothing, false},
        {Race, Left::Ticket, true},  {Race, Left::FreeTicket, true},  {Race, Left::Nothing, false},
    };
    for (const auto [mode, left, lit] : Cases) {
        SCOPED_TRACE(testing::Message() << Dots[mode] << ", left " << int(left));
        LoadFixture("mid");
        Open();
        FollowToTheEnd();
        const bool keepsTicket = left == Left::Ticket;
        const bool keepsFreeOne = left != Left::Nothing;
        auto& arena = Get<PvpArenaDataRepo>();
        while (arena.GetTickets() > 0) arena.SpendTicket();
        auto& cave = Get<CoinCaveDataRepo>();
        if (mode != Cave || !keepsTicket)
            while (cave.GetTickets() > 0) cave.SpendTicket();
        if (mode != Cave || !keepsFreeOne) cave.MarkRewardedAdUsed(Get<ITimestampProvider>().GetUtcNow());
        auto& tower = Get<TreasureTowerDataRepo>();
        if (mode != Tower || !keepsTicket)
            while (tower.GetData().tickets > 0) tower.ConsumeTicket();
        if (mode != Tower || !keepsFreeOne) tower.MarkRewardedAdUsed(Get<ITimestampProvider>().GetUtcNow());
        auto& race = Get<RushArenaService>();
        if (mode != Race || !keepsTicket)
            while (race.TrySpendTicket("test")) {
            }
        if (mode != Race || !keepsFreeOne) race.OnNotificationSeen();

        Tap("trialTab");
        RunSeconds(0.5f);
        EXPECT_EQ(Shows(Dots[mode]), lit);
        EXPECT_EQ(Shows("trialTab/redDot"), lit);
    }
}

// The popup that comes back after the run is the same visit: only opening the race again counts the price as seen.
TEST_F(MainMenu, TheRaceWearsItsDotAfterARunThatUsedItsLastTicketUntilThePlayerOpensItAgain) {
    LoadFixture("mid");
    Open();
    FollowToTheEnd();
    Get<SceneLoader>().Register(SceneIndex::Gameplay, "Empty", [](Scope&) {});
    Tap("trialTab");
    RunSeconds(1);
    Tap("rushArenaCard");
    RunSeconds(1);
    Tap("Popup_RushArena/startButton");
    RunSeconds(3);
    ASSERT_TRUE(IsInBattle());
    ASSERT_EQ(Get<RushArenaService>().GetTicketCount(), 0);

    ComeBackFromBattle(false);
    ASSERT_TRUE(Shows("Popup_RushArena/watchAdButton")) << "the day's advert comes before an entry for gems";
    Tap("Popup_RushArena/closeButton");
    RunSeconds(1);
    EXPECT_TRUE(Shows("rushArenaCard/redDot"));

    Tap("rushArenaCard");
    RunSeconds(1);
    Tap("Popup_RushArena/closeButton");
    RunSeconds(1);
    EXPECT_FALSE(Shows("rushArenaCard/redDot"));
}

TEST_F(MainMenu, ARowUnlocksByWinningOrByPlayingItsChapter) {
    using enum FtueTriggerId;
    LoadFixture("new");
    Boot();
    auto& triggers = Get<FtueTriggerService>();
    RemoteConfig config;
    config.ftueConfig.entries = {{"questsunlock", 3, "win", true},
                                 {"ShopUnlock", 3, "Defeat", true},
                                 {"TrialUnlock", 1, "Defeat", false},
                                 {"NoSuchThing", 1, "Defeat", true}};
    triggers.OnConfigCompleted(Get<SheetDatabase>(), config);
    EXPECT_EQ(triggers.TryGetUnlockLevel(QuestsUnlock), 4);
    EXPECT_EQ(triggers.TryGetUnlockLevel(ShopUnlock), 3);

    PlayerData& player = Get<PlayerDataRepo>().GetData();
    player.level = player.maxPlayedLevel = 3;
    EXPECT_THAT(triggers.Evaluate().rows, ElementsAre(ShopUnlock));
    player.level = 4;
    EXPECT_THAT(triggers.Evaluate().rows, ElementsAre(ShopUnlock, QuestsUnlock));
    EXPECT_EQ(Get<InventoryDataRepo>().GetBasicKeyCount(), 1);
    EXPECT_FALSE(triggers.IsFeatureUnlocked(TrialUnlock));
}

// A trigger that neither a provider nor a flag of the tutorial's record decides counts as introduced, so a row of it
// would never be announced.
TEST_F(MainMenu, EveryActiveRowOfTheShippedSettingsWaitsToBeIntroduced) {
    LoadFixture("new");
    dataFolder.Write("ftue_data.json", "{}");
    Boot();
    const auto& rows = Get<RemoteConfig>().ftueConfig.entries;
    ASSERT_FALSE(rows.empty());
    for (const FtueTriggerConfig& row : rows) {
        if (!row.isActive) continue;
        const auto trigger = ParseEnum<FtueTriggerId>(row.triggerId);
        ASSERT_TRUE(trigger) << row.triggerId;
        EXPECT_FALSE(Get<FtueTriggerService>().IsSeen(*trigger)) << row.triggerId;
    }
}

} // namespace
} // namespace vg
