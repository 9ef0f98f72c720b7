/*
 * Runs the arena's services, popups and handlers on the game's local server, with the clock, the
 * save and the server's troubles set by each test. The base fixture installs and boots the game
 * and enters the arena before a test's body begins, so a test starts with a league, candidates and
 * tickets. Tests of a fight go from TryStartMatchAsync over the pending match, which the referee
 * can replay, to SubmitResultAsync, and then compare score, tickets, gems and events. Tests of a
 * popup open it with data of their own, or through its handler when the services behind it matter.
 * Waiting runs the game's time on, so the order of taps, waits and changes of weather is part of
 * each case.
 */
#include "pvp/arena/PvpArenaService.h"

#include "backend/InstallBackend.h"
#include "backend/server/LocalGameServer.h"
#include "backend/session/GameServerService.h"
#include "base/records/Records.h"
#include "battle/analytics/LoadoutReport.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/HeroRows.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabase.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/boot/BootListeners.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/SceneMessages.h"
#include "core/messages/TimeMessages.h"
#include "core/text/Loc.h"
#include "core/text/TimeSpanExtensions.h"
#include "data/loadout/HeroDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "data/pvp/PvpArenaDataRepo.h"
#include "data/pvp/PvpDataRepo.h"
#include "data/pvp/PvpSnapshotSideDto.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "inbox/InboxService.h"
#include "inbox/InstallInbox.h"
#include "liveops/race/InstallRushArena.h"
#include "liveops/trials/TrialScreenController.h"
#include "meta/model/loadout/IPlayerStatService.h"
#include "meta/services/heroes/HeroService.h"
#include "meta/tutorial/ArenaUnlockProvider.h"
#include "meta/tutorial/FeatureUnlockService.h"
#include "pvp/InstallPvp.h"
#include "pvp/arena/ArenaFightReferee.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena/PvpArenaRankingMails.h"
#include "pvp/arena/PvpArenaUnlockProvider.h"
#include "pvp/arena/PvpLineupService.h"
#include "pvp/arena_ui/PvpArenaInfoPopup.h"
#include "pvp/arena_ui/PvpArenaLeaderboardAdapter.h"
#include "pvp/arena_ui/PvpArenaLeagueChangePopup.h"
#include "pvp/arena_ui/PvpArenaLeagueChangePopupHandler.h"
#include "pvp/arena_ui/PvpArenaMatchHistoryPopup.h"
#include "pvp/arena_ui/PvpArenaPopup.h"
#include "pvp/arena_ui/PvpArenaPopupHandler.h"
#include "pvp/arena_ui/PvpArenaRewardsPopup.h"
#include "pvp/arena_ui/PvpArenaShopPopup.h"
#include "pvp/arena_ui/PvpArenaShopPurchasePopup.h"
#include "pvp/arena_ui/PvpArenaTicketPurchasePopup.h"
#include "pvp/arena_ui/PvpChallengePopup.h"
#include "pvp/profiles/InstallPlayerProfiles.h"
#include "pvp/profiles/PlayerLoadoutService.h"
#include "pvp/setup/Pvp_MatchLoader.h"
#include "pvp/setup/Pvp_StatBuilder.h"
#include "tests/base/support/LogCapture.h"
#include "tests/core/support/PaidAheadWalk.h"
#include "tests/liveops/support/SideModesFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <tuple>

namespace vg {
namespace {

using Weather = LocalGameServer::Trouble::Kind;

/// The arena on the game's own local server, on a Monday evening unless told otherwise, entered; from a save of these
/// files, by name, when given.
struct PvpArenaServiceTest : SideModesFixture {
    // The order matters: the save's files and every registration come before Boot, and so do the
    // settings, while the arena can be entered only after it. installMore runs last among the
    // installs, so it can build on what the arena registered.
    explicit PvpArenaServiceTest(DateTime start = DateTime(2026, 1, 5, 18),
                                 const std::vector<std::pair<std::string, std::string>>& save = {},
                                 const std::function<void(Scope&)>& installMore = {}) {
        for (const auto& [name, content] : save) dataFiles.Write(name, content);
        InstallBackend(scope);
        InstallInbox(scope);
        InstallPvp(scope);
        // As the root scope offers them.
        scope.Registered<PvpArenaUnlockProvider>().As<ICustomUnlockProvider>();
        // These services are registered already; here they also become login listeners, so that
        // the login during the boot reaches them.
        scope.Registered<ArenaLeagueService>().As<IBootstrapLoginListener>();
        scope.Registered<PvpArenaService>().As<IBootstrapLoginListener>();
        scope.Registered<InboxService>().As<IBootstrapLoginListener>();
        // Registered under its own type as well as its interface, since the tests fetch the
        // referee themselves to replay fights and to rate lineups.
        scope.Add<ArenaFightReferee>().As<ArenaFightReferee, IArenaReferee>();
        InstallPlayerProfiles(scope);
        if (installMore) installMore(scope);
        SetClock(start);
        // A reference into the live settings: a test that changes them later changes what the
        // running services read.
        PvpArenaConfig& config = Get<RemoteConfig>().pvpArenaConfig;
        config.isFeatureActive = true;
        config.unlockLevel = 0;
        // The numbers that the ticket tests count with: 3 a day and at most 2 bought for 50 gems
        // each, so 5 at hand after buying all.
        config.ticketsPerDay = 3;
        config.ticketPurchaseCost = 50;
        config.maxTicketPurchasesPerDay = 2;
        // The prices of the paid redraws in turn. The first redraw of a series is free, so the
        // cost reads 0, then 10, then 20.
        config.refreshGemCosts = {10, 20};
        Boot();
        RunSeconds(1);
        EXPECT_TRUE(Await(League().EnterArenaAsync()));
    }

    PvpArenaService& Arena() { return Get<PvpArenaService>(); }
    ArenaLeagueService& League() { return Get<ArenaLeagueService>(); }
    // The trouble stays until the next call, so a test that wants its server back has to set
    // Weather::None.
    void SetWeather(Weather weather) { Get<LocalGameServer>().SetTrouble({weather}); }
    // The stored balance. Gems still queued for the counter are part of it, although they can't be
    // spent yet.
    std::int64_t Gems() { return Get<InventoryDataRepo>().GetData().gems; }

    // Takes the future before the task is moved into the scope, then runs the game for a fixed 12
    // s, which is longer than the ten seconds that the league waits for a read. Every call
    // therefore costs 12 s of game time, however soon the task ends, and a test near a boundary
    // has to count them in. A task that isn't done by then fails the test and gives a default
    // value.
    template <class T> T Await(Task<T> task) {
        const Future<T> result = task.GetFuture();
        Get<TaskScope>().Spawn(std::move(task));
        RunSeconds(12);
        EXPECT_TRUE(result.IsCompleted());
        return result.IsCompleted() ? result.Result() : T{};
    }
};

/// Half a minute before the week's last hour, in which the arena closes to settle it.
struct ArenaBeforeItsPause : PvpArenaServiceTest {
    // A second after the boot and the 12 s of entering pass before the test begins. That makes it
    // about 22:59:43, still short of the pause at 23:00, and the test's first 20 s lead past it.
    ArenaBeforeItsPause() : PvpArenaServiceTest(DateTime(2026, 1, 11, 22, 59, 30)) {}
};

TEST_F(ArenaBeforeItsPause, ThePauseIsAnnouncedWhenItStartsAndNotAtTheNextPoll) {
    int announced = 0;
    // Kept in a variable for the whole test, so that the counting goes on through every wait.
    const Subscription counting = League().ArenaPaused.Subscribe([&announced] { ++announced; });
    EXPECT_FALSE(League().IsPaused());
    // Entering took part of the half minute; the state is polled once a minute.
    RunSeconds(20);
    EXPECT_TRUE(League().IsPaused());
    EXPECT_EQ(announced, 1);
    // The refresh at the boundary and the polls after it hear that the arena is paused, and say nothing more.
    RunSeconds(70);
    // At least one poll falls into these 70 s, so an announcement repeated at a poll would make
    // this 2.
    EXPECT_EQ(announced, 1);
}

TEST_F(PvpArenaServiceTest, TheArenasPopupsCloseOnATapBesideThem) {
    // Each popup is opened only after the one before has closed. One that stayed open fails under
    // its own key.
    const auto tapBeside = [this](const auto& popup, std::string_view key) {
        // A corner of the screen, beside the panel.
        PressAt({30, 30});
        ReleasePointer();
        Settle();
        EXPECT_FALSE(popup.IsShowing()) << key;
    };
    tapBeside(Open<PvpArenaPopup>(PvpArenaPopup::Key), PvpArenaPopup::Key);
    tapBeside(Open<PvpArenaTicketPurchasePopup>(PvpArenaTicketPurchasePopup::Key), PvpArenaTicketPurchasePopup::Key);
    tapBeside(Open<PvpChallengePopup>(PvpChallengePopup::Key), PvpChallengePopup::Key);
    tapBeside(Open<PvpArenaMatchHistoryPopup>(PvpArenaMatchHistoryPopup::Key), PvpArenaMatchHistoryPopup::Key);
    tapBeside(Open<PvpArenaInfoPopup>(PvpArenaInfoPopup::Key), PvpArenaInfoPopup::Key);
}

TEST_F(PvpArenaServiceTest, TheInfoPopupKeepsALabelsWordsWhenItsValueIsEmpty) {
    // The popup is kept and used again, so this reference still shows the labels after the second
    // opening.
    auto& info = Open<PvpArenaInfoPopup>(PvpArenaInfoPopup::Key, {"How it works", "First rules."});
    // The labels hold the first words when the popup is opened again. An empty title must leave
    // them alone, while the body, which isn't empty, is replaced.
    info.Hide();
    Settle();
    Open<PvpArenaInfoPopup>(PvpArenaInfoPopup::Key, {"", "Second rules."});
    EXPECT_EQ(info.GetNode().Find("titleText").Get<Label>().Text(), "How it works");
    EXPECT_EQ(info.GetNode().Find("bodyText").Get<Label>().Text(), "Second rules.");
}

TEST_F(PvpArenaServiceTest, TheShopShowsItsCouponsCompactAndStaysOpenOnATapBesideIt) {
    const auto& shop = Open<PvpArenaShopPopup>(PvpArenaShopPopup::Key, {.currencyBalance = 12345});
    EXPECT_EQ(Shown("couponText").Get<Label>().Text(), "12.3K");
    // The same corner closes the arena's other popups; the shop must ignore it.
    PressAt({30, 30});
    ReleasePointer();
    Settle();
    EXPECT_TRUE(shop.IsShowing());
}

TEST_F(PvpArenaServiceTest, TheShopsPickerCountsUpToWhatCanBeBoughtAndPricesTheQuantity) {
    using Shows = std::pair<std::string, std::string>;
    // Quantity and price are read together, so a change that reaches only one of the two texts
    // fails.
    const auto read = [this] {
        return Shows(Shown("quantityText").Get<Label>().Text(), Shown("priceText").Get<Label>().Text());
    };
    const auto tap = [this](std::string_view button) {
        TapOn(fmt::format("Popup_PvpArenaShopPurchase/{}", button));
        Settle();
    };
    Open<PvpArenaShopPurchasePopup>(PvpArenaShopPurchasePopup::Key, {.costPerUnit = 300, .maxQuantity = 3});
    EXPECT_EQ(read(), Shows("1", "x300"));
    // One tap more than there is room for: 1 goes to 2 and 3 and stays there, at 3 x 300 = 900.
    for (int taps = 0; taps < 3; ++taps) tap("plusButton");
    EXPECT_EQ(read(), Shows("3", "x900"));
    tap("minusButton");
    EXPECT_EQ(read(), Shows("2", "x600"));
    // The slider and the buttons set one quantity, so moving the slider has to change both texts
    // as well.
    Shown("quantitySlider").Get<Slider>().SetValue(3);
    EXPECT_EQ(read(), Shows("3", "x900"));

    // Closes the first picker, so that the next opening starts with its own limit and a count of 1
    // again.
    PressBack();
    std::vector<int> bought;
    Open<PvpArenaShopPurchasePopup>(
        PvpArenaShopPurchasePopup::Key,
        {.costPerUnit = 300, .maxQuantity = 1, .onPurchase = [&bought](int quantity) { bought.push_back(quantity); }});
    tap("plusButton");
    tap("minusButton");
    EXPECT_EQ(read(), Shows("1", "x300"));
    // With a limit of 1 there is nothing to choose, so neither button moves the count and the
    // slider can't be dragged.
    EXPECT_FALSE(Shown("quantitySlider").Get<Slider>().IsInteractable());

    // The picker only reports the quantity: the lobby decides when it goes.
    tap("confirmButton");
    EXPECT_THAT(bought, testing::ElementsAre(1));
    EXPECT_TRUE(Popups().GetOrLoad<PvpArenaShopPurchasePopup>()->IsShowing());
}

// The coupons and the goods go as the quantity is confirmed, not once the picker has faded.
TEST_F(PvpArenaServiceTest, AShopPurchaseIsPaidAsItsQuantityIsConfirmed) {
    // One tap on plus makes the quantity 2: that costs 2 x 100 of the 300 coupons and brings 2 x
    // 50 gems.
    Get<RemoteConfig>().pvpArenaConfig.shopItems = {
        {.id = "shop_gem", .reward = {"gem", 50}, .price = 100, .maxPurchases = 5}};
    Get<PvpArenaDataRepo>().AddPvpArenaCurrency(300);
    const std::int64_t gems = Gems();
    // The handler joins the popups to the service. A picker opened by itself, as in the test
    // before, would report the quantity and pay nothing.
    Factory<PvpArenaPopupHandler>(scope).Execute();
    Settle();
    TapOn("Popup_PvpArena/shopButton");
    Settle();
    TapOn("Popup_PvpArenaShop/buyButton");
    Settle();
    TapOn("Popup_PvpArenaShopPurchase/plusButton");
    TapOn("Popup_PvpArenaShopPurchase/confirmButton");
    // Read before Settle, while the picker may still be fading: both the coupons and the gems must
    // have moved by now.
    EXPECT_EQ(Arena().GetPvpArenaCurrency(), 100);
    EXPECT_EQ(Gems(), gems + 100);
    Settle();
    EXPECT_FALSE(Popups().GetOrLoad<PvpArenaShopPurchasePopup>()->IsShowing());
    // The shop stayed open beneath the picker and has to show the new balance without being opened
    // again.
    EXPECT_EQ(Shown("Popup_PvpArenaShop/couponText").Get<Label>().Text(), "100");
}

// A ticket that goes while the server starts the match leaves the list open, and the match is not reported started.
TEST_F(PvpArenaServiceTest, AChallengeWhoseTicketWentWhileTheServerAnsweredIsNotReportedStarted) {
    // Runs while the server handles the call: it spends every ticket and then returns nothing,
    // which leaves the answer to the server. The start is thus granted, but no ticket is left when
    // the game comes to take one.
    Get<LocalGameServer>().AnswerFirst("arena_attack_start",
                                       [&](const std::string&, std::string_view) -> std::optional<std::string> {
                                           while (Arena().HasTickets()) Arena().TrySpendTicket("elsewhere");
                                           return std::nullopt;
                                       });
    Factory<PvpArenaPopupHandler>(scope).Execute();
    Settle();
    TapOn("Popup_PvpArena/challengeButton");
    RunSeconds(1);
    ASSERT_TRUE(Popups().GetOrLoad<PvpChallengePopup>()->IsShowing());
    // Recorded from here on, once the list is open, so that only what the tap sets off is counted.
    const auto& transitions = Record<SceneTransitionCommand>();
    const LogCapture log;
    TapOn("Popup_PvpChallenge/challengeButton0");
    RunSeconds(1);
    const auto taps = Analytics().Named("arena_interaction");
    // The attempt is reported even though the match falls through; the success is what must not
    // be.
    EXPECT_EQ(std::ranges::count(taps, "challenge_attempt", [](const auto& tap) { return tap.TextOf("type"); }), 1);
    EXPECT_EQ(std::ranges::count(taps, "challenge_success", [](const auto& tap) { return tap.TextOf("type"); }), 0);
    EXPECT_TRUE(Popups().GetOrLoad<PvpChallengePopup>()->IsShowing());
    EXPECT_TRUE(transitions.empty()) << "no match starts";
    EXPECT_THAT(log.lines, testing::Not(testing::Contains(testing::HasSubstr("Challenge vs"))));
}

// On a promotion the new league's lettered name shows once its card has come in, the cards' sparkles twinkle, a tap
// skips to the end and the next closes it, telling the lobby once.
TEST_F(PvpArenaServiceTest, TheLeagueChangeShowsTheNewNameAtTheEndAndClosesAtTheSecondTap) {
    int closed = 0;
    Open<PvpArenaLeagueChangePopup>(PvpArenaLeagueChangePopup::Key, {.isPromotion = true,
                                                                     .oldNameImage = "leagues/name_0",
                                                                     .newNameImage = "leagues/name_1",
                                                                     .onClose = [&closed] { ++closed; }});
    Node& newCard = Popups().FindCached(PvpArenaLeagueChangePopup::Key)->GetNode().Find("newCard");
    Node& newName = newCard.Find("nameImage");
    EXPECT_FALSE(newName.IsActiveSelf()) << "not while the card comes in";
    // The picture is in place from the start; only the showing of it waits for the card.
    EXPECT_EQ(newName.Get<Image>().GetSprite()->name, "leagues/name_1");
    const auto sparkles = newCard.Find("sparkles").Children();
    ASSERT_FALSE(sparkles.empty());
    const float before = sparkles[0]->Alpha();
    RunSeconds(0.3f);
    EXPECT_NE(sparkles[0]->Alpha(), before);

    // The first tap only skips to the end: a frame later the name is there, and the lobby has not
    // been told yet.
    TapOn("Popup_PvpArenaLeagueChange/tapButton");
    RunFrames(1);
    EXPECT_TRUE(newName.IsActiveSelf());
    EXPECT_EQ(closed, 0);
    // Lets the skipped animation come to rest, so that the next tap is taken as the one that
    // closes.
    Settle();
    TapOn("Popup_PvpArenaLeagueChange/tapButton");
    Settle();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Popups().FindCached(PvpArenaLeagueChangePopup::Key)->IsShowing());
}

// A popup that can't be loaded ends the showing with its failure, and leaves nothing open: the lobby, which lets the
// showing run by itself, goes on beneath.
TEST_F(PvpArenaServiceTest, ALeagueChangeWhosePopupCannotBeLoadedFailsItsShowing) {
    // Replaces the prefab with an empty canvas that has none of the popup's parts, so that the
    // loading fails.
    AddAsset("prefabs/popups/Popup_PvpArenaLeagueChange.xml", "<canvas/>");
    const Future<> shown = Factory<PvpArenaLeagueChangePopupHandler>(scope).Execute(
        ArenaLeagueChange{LeagueType::League_0, LeagueType::League_1});
    RunFrames(1);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_THROW(shown.Result(), Error);
    EXPECT_FALSE(Popups().HasAnyActivePopup());
    // The errors that the failed loading logs are expected here, so they are taken out of the
    // fixture's log.
    log.errors.clear();
}

// The rays behind the new card turn once in 15 s and each sparkle once in 3 s, anticlockwise at an even pace, on real
// time; rays put away rest unturned.
TEST_F(PvpArenaServiceTest, TheLeagueCardsRaysAndSparklesTurnAtAnEvenPace) {
    Open<PvpArenaLeagueChangePopup>(PvpArenaLeagueChangePopup::Key, {.isPromotion = true});
    Node& newCard = Popups().FindCached(PvpArenaLeagueChangePopup::Key)->GetNode().Find("newCard");
    Node& rays = newCard.Find("glowPop");
    Node& sparkle = *newCard.Find("sparkles").Children()[0];
    const float raysFrom = rays.Rotation();
    const float sparkleFrom = sparkle.Rotation();
    RunSeconds(0.75f);
    // 0.75 s is a twentieth of the rays' 15 s, so 360 / 20 = 18 degrees, and a quarter of the
    // sparkle's 3 s, so 90. The margins leave room for the length of a frame.
    EXPECT_NEAR(rays.Rotation() - raysFrom, 18, 2);
    EXPECT_NEAR(sparkle.Rotation() - sparkleFrom, 90, 4);
    RunSeconds(3);
    // After 3.75 s in all the rays have made a quarter turn and the sparkle one and a quarter, 450
    // degrees: the angle grows on past 360 and doesn't start again.
    EXPECT_NEAR(rays.Rotation() - raysFrom, 90, 2);
    EXPECT_NEAR(sparkle.Rotation() - sparkleFrom, 450, 4);
    newCard.Get<PvpArenaLeagueChangeCardView>().SetGlowPopVisible(false);
    EXPECT_EQ(rays.Rotation(), 0);
}

TEST_F(PvpArenaServiceTest, AFightsScoreChangeReadsInTheGainColourOnlyWhenItGained) {
    const Color gain{0.35f, 0.85f, 0.2f, 1};
    const Color loss{0.9f, 0.25f, 0.2f, 1};
    // Zero is no gain, so it reads without a plus and in the loss colour, like a negative change.
    const struct {
        int delta;
        std::string text;
        Color colour;
    } cases[] = {{15, "+15", gain}, {0, "0", loss}, {-8, "-8", loss}};
    for (const auto& [delta, text, colour] : cases) {
        Open<PvpArenaMatchHistoryPopup>(PvpArenaMatchHistoryPopup::Key,
                                        {.rows = {{.name = "Rival", .scoreDelta = delta}}});
        const Label& shown = Shown("deltaText").Get<Label>();
        EXPECT_EQ(shown.Text(), text);
        EXPECT_EQ(shown.GetColor(), colour) << delta;
        // Closes this case's popup before the next opens with another change of score.
        PressBack();
    }
}

TEST_F(PvpArenaServiceTest, ARivalsWinReadsWithItsPlusAndALossAsTheServerSendsIt) {
    PvpChallengePopupData data;
    data.OwnLineupPower = 12'345;
    // A win gets a plus unless it is negative, so 0 reads +0 and -2 stays -2. A loss is shown just
    // as it came: the first rival's 4 is positive and still gets no plus. The last rival leaves it
    // at its default, which reads 0.
    data.Opponents = {{.Medals = 12'345, .WinDelta = 0, .LoseDelta = 4},
                      {.Medals = 9'999, .WinDelta = 6, .LoseDelta = -4},
                      {.WinDelta = -2}};
    Open<PvpChallengePopup>(PvpChallengePopup::Key, data);
    const std::pair<std::string, std::string> expected[] = {{"+0", "4"}, {"+6", "-4"}, {"-2", "0"}};
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(TextOf(fmt::format("candidate{}/winText", index)), expected[index].first) << index;
        EXPECT_EQ(TextOf(fmt::format("candidate{}/lossText", index)), expected[index].second) << index;
    }
    // Powers read compact from five digits on.
    EXPECT_EQ(TextOf("medalCountText"), "12.3K");
    EXPECT_EQ(TextOf("candidate0/powerText"), "12.3K");
    EXPECT_EQ(TextOf("candidate1/powerText"), "9999");
}

TEST_F(PvpArenaServiceTest, TheChallengeListSaysItIsClosedOnlyWhenThePlayerClosesIt) {
    int closed = 0;
    const auto open = [&] {
        return &Open<PvpChallengePopup>(PvpChallengePopup::Key, {.OnClose = [&closed] { ++closed; }});
    };
    // The three ways in which a player can close the list. Each has to tell the opener once, so
    // the count ends at 3.
    const std::function<void()> closings[] = {[this] { TapOn("Popup_PvpChallenge/closeButton"); },
                                              [this] { TapOn("Popup_PvpChallenge/backgroundButton"); },
                                              [this] { PressBack(); }};
    for (const auto& close : closings) {
        const PvpChallengePopup* popup = open();
        close();
        Settle();
        EXPECT_FALSE(popup->IsShowing());
    }
    EXPECT_EQ(closed, 3);
    // Hidden by its opener, for a match, the list says nothing.
    open()->Hide();
    Settle();
    EXPECT_EQ(closed, 3);
}

TEST_F(PvpArenaServiceTest, TheRefreshButtonTakesTheFreeLookWhateverItsPriceAndThePaidLookOtherwise) {
    const struct {
        bool free;
        std::string_view sprite;
        std::string_view label;
    } cases[] = {{true, "ui/button_green", "Free Refresh"}, {false, "ui/button_blue", "Refresh 40"}};
    for (const auto& [free, sprite, label] : cases) {
        // Both cases carry the price of 40, so the free look must follow from IsRefreshFree and
        // not from a price of zero.
        Open<PvpChallengePopup>(PvpChallengePopup::Key, {.IsRefreshFree = free, .RefreshCost = 40});
        EXPECT_EQ(Shown("refreshButton").Get<Image>().GetSprite()->name, sprite) << free;
        EXPECT_EQ(TextOf(free ? "refreshFree" : "refreshPriceText"), label);
        // The other look has to be off the screen as well, or the button would show a price and
        // call itself free.
        EXPECT_EQ(TryFindShown(free ? "refreshPrice" : "refreshFree"), nullptr) << free;
        PressBack();
    }
}

TEST_F(PvpArenaServiceTest, TheRewardTablesOpenOnThePlayersLeagueAndDaySwitchingLocallyWithTheirOwnCountdowns) {
    // All tables are handed over at the opening, so switching leagues and boards later asks
    // nobody. Only the player's own league gets tables here; the others stay empty.
    PvpArenaRewardsPopupData data{.CurrentLeague = LeagueType::League_2,
                                  .DailyTimeRemaining = TimeSpan::FromSeconds(59.2),
                                  .SeasonTimeRemaining = TimeSpan::FromHours(30)};
    data.Leagues[LeagueType::League_2].Boards[LeaderboardType::Daily].Tiers = {{.From = 1, .To = 1},
                                                                               {.From = 4, .To = 10}};
    data.Leagues[LeagueType::League_2].Boards[LeaderboardType::Event].Tiers = {{.From = 1, .To = 3}};
    // More rewards than the row has cells, then fewer once the row is reused.
    data.Leagues[LeagueType::League_2].Boards[LeaderboardType::Daily].Tiers[0].Rewards.resize(6);
    data.Leagues[LeagueType::League_2].Boards[LeaderboardType::Event].Tiers[0].Rewards.resize(1);
    ASSERT_TRUE(Popups().Show<PvpArenaRewardsPopup>(PvpArenaRewardsPopup::Key, data));
    // One frame only, as the time is read closely: 59.2 s less a frame still rounds up to 60,
    // while letting the popup settle first could cost more.
    RunFrames(1);
    // 59.2 s left reads as a whole minute.
    EXPECT_EQ(TextOf("eventTimerText"),
              FormatCooldown(TimeSpan::FromSeconds(60), Loc::Get("PvpArena/TodaySRewardsResetIn")));
    // The countdown goes by the time spent in the popup, not by the calendar, which a player may set forward.
    SetClock(Clock().GetUtcNow() + TimeSpan::FromHours(1));
    RunFrames(1);
    EXPECT_EQ(TextOf("eventTimerText"),
              FormatCooldown(TimeSpan::FromSeconds(60), Loc::Get("PvpArena/TodaySRewardsResetIn")));
    Settle();
    const auto selected = [this](std::string_view tab) {
        return TryFindShown(fmt::format("{}/selected", tab)) != nullptr;
    };
    // Rows that are out of use can stay in the list as hidden nodes, so only labels that are
    // active up to the root count.
    const auto ranks = [this] {
        std::vector<std::string> shown;
        for (const Label* label : Shown("rewardAdapter").GetAllInChildren<Label>())
            if (label->GetNode().Name() == "rangeLabel" && label->GetNode().IsActiveInHierarchy())
                shown.push_back(label->Text());
        return shown;
    };
    EXPECT_TRUE(selected("leagueTab2"));
    EXPECT_TRUE(selected("dailyTab"));
    // The leagues up to the player's own are filled: 0, 1 and 2 of the five.
    for (int league = 0; league < 5; ++league)
        EXPECT_EQ(TryFindShown(fmt::format("leagueFill{}", league)) != nullptr, league <= 2) << league;
    // The reward cells shown, and those the row has, on the row of the band of ranks `range`.
    const auto cells = [this](std::string_view range) {
        // Goes from a row's label to its parent and from there to the cells, and counts first the
        // visible ones and then all. If no row has this range, both counts are 0, so the
        // comparison fails without reading a row that isn't there.
        for (const Label* label : Shown("rewardAdapter").GetAllInChildren<Label>())
            if (label->GetNode().Name() == "rangeLabel" && label->Text() == range) {
                const Node& items = label->GetNode().Parent()->Find("rewardItems");
                return std::make_pair(items.ActiveChildren().size(), items.Children().size());
            }
        return std::make_pair(std::size_t{0}, std::size_t{0});
    };
    EXPECT_THAT(ranks(), testing::ElementsAre("1", "4 - 10"));
    EXPECT_EQ(cells("1"), (std::pair<std::size_t, std::size_t>{4, 4})) << "the rewards past the last cell aren't shown";
    EXPECT_EQ(TryFindShown("rankHeader"), nullptr);

    // The week's table has one row where the day's had two, and a single reward where four cells
    // were filled: the reused row has to hide three cells and keep them for later.
    TapOn("weeklyTab");
    Settle();
    // The time spent in the popup so far is taken off the 30 hours, and what is left reads as 29.9
    // hours do.
    EXPECT_EQ(TextOf("eventTimerText"), FormatCooldown(TimeSpan::FromHours(29.9), Loc::Get("Common/SeasonEndsIn")));
    EXPECT_THAT(ranks(), testing::ElementsAre("1 - 3"));
    EXPECT_EQ(cells("1 - 3"), (std::pair<std::size_t, std::size_t>{1, 4})) << "a reused row keeps its cells";
    TapOn("leagueTab0");
    Settle();
    EXPECT_TRUE(ranks().empty()) << "a league without tables shows an empty list";
    TapOn("dailyTab");
    // The day's countdown ran on while the week's was shown. After another 60 s its 59.2 s are
    // over, and the text says so in place of a negative time.
    RunSeconds(60);
    EXPECT_EQ(TextOf("eventTimerText"), Loc::Get("Common/Finished"));
}

/// With the other modes of the trial tab.
struct ArenaOnTheTrialTab : PvpArenaServiceTest {
    // The race is installed through the base's last argument, so that it is registered before the
    // boot like everything else.
    ArenaOnTheTrialTab() : PvpArenaServiceTest(DateTime(2026, 1, 5, 18), {}, InstallRushArena) {}
};

TEST_F(ArenaOnTheTrialTab, TheArenaCardWearsItsOwnDotWhileTheTabsDotSpeaksForTheTicketModesAlone) {
    const auto& trials = Root().Instantiate("liveops/trials").Add<TrialScreenController>();
    RunFrames(2);
    // The arena must have something to tell, or the silence of the tab's own dot below would prove
    // nothing.
    ASSERT_TRUE(Arena().HasNotification());
    EXPECT_NE(TryFindShown("pvpArenaCard/redDot"), nullptr);
    EXPECT_FALSE(trials.HasAnyNotification()) << "no coin cave, tower or race has anything to do";
}

TEST_F(PvpArenaServiceTest, ARivalsProfileLoadsBehindTheBlockingOverlayAndAFailureSaysSomethingWentWrong) {
    // Recorded before the call, so that showing and hiding are both caught. They must come once
    // each: an overlay shown without being hidden would leave the player locked out.
    const auto& shown = Record<ShowBlockingLoadingCommand>();
    const auto& hidden = Record<HideBlockingLoadingCommand>();
    const auto& toasts = Record<ShowGlobalInfoCommand>();
    SetWeather(Weather::Offline);
    EXPECT_FALSE(Await(Get<PlayerLoadoutService>().ShowPlayerAsync("rival", "Rival", "avatar_01", true)));
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(hidden.size(), 1u);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, Loc::Get("Common/SomethingWentWrong"));
}

// A rival's avatar counts as a profile tap even where the server names no owner, and then opens nothing.
TEST_F(PvpArenaServiceTest, ATapOnARivalWithoutAnOwnerIsCountedAndOpensNoProfile) {
    // Takes the server's own standings and clears a single owner, so that the rest of the answer
    // stays as the server makes it.
    const ServerReply reply = Await(Get<GameServerService>().CallAsync("arena_standings", "{}"));
    ASSERT_TRUE(reply.Answered());
    auto standings = FromJsonText<ArenaStandingsResponse>(reply.text, "standings");
    ASSERT_FALSE(standings.candidates.empty());
    standings.candidates[0].owner_id.clear();
    // Set before the handler opens the lobby, so that each reading of the standings from then on
    // gets the changed ones. The answer is made from a local of the test, which outlives these
    // calls.
    Get<LocalGameServer>().AnswerFirst(
        "arena_standings", [&](const std::string&, std::string_view) { return std::optional(ToJsonText(standings)); });
    Factory<PvpArenaPopupHandler>(scope).Execute();
    Settle();
    TapOn("Popup_PvpArena/challengeButton");
    RunSeconds(1);
    // Recorded once the list has loaded, so that an overlay counted here could only come from the
    // tap.
    const auto& loading = Record<ShowBlockingLoadingCommand>();
    TapOn("Popup_PvpChallenge/avatarButton0");
    RunSeconds(1);
    const auto taps = Analytics().Named("arena_interaction");
    EXPECT_EQ(std::ranges::count(taps, "profile_tap", [](const auto& tap) { return tap.TextOf("type"); }), 1);
    EXPECT_TRUE(loading.empty()) << "no profile is fetched";
    EXPECT_FALSE(TryFindShown("Popup_PlayerInfo"));
}

// So does an avatar in the week's fights, where the other side came without an id.
TEST_F(PvpArenaServiceTest, ATapOnAFightWhoseRivalHasNoOwnerIsCountedAndOpensNoProfile) {
    ArenaFightHistoryResponse history{.week_ts = DateTime(2026, 1, 5).ToUnixMilliseconds()};
    // The fight names its rival and an avatar but gives no id, so there is something to tap and
    // nobody to look up.
    history.defenses.push_back({.attacker_name = "Nobody",
                                .attacker_avatar_key = "avatar_01",
                                .outcome = "win",
                                .score_delta = -8,
                                .ts_ms = DateTime(2026, 1, 5, 17).ToUnixMilliseconds()});
    Get<LocalGameServer>().AnswerFirst("arena_fight_history", [&](const std::string&, std::string_view) {
        return std::optional(ToJsonText(history));
    });
    Factory<PvpArenaPopupHandler>(scope).Execute();
    Settle();
    TapOn("Popup_PvpArena/historyButton");
    RunSeconds(1);
    const auto& loading = Record<ShowBlockingLoadingCommand>();
    const auto& toasts = Record<ShowGlobalInfoCommand>();
    TapOn("Popup_PvpArenaMatchHistory/profileButton");
    RunSeconds(1);
    const auto taps = Analytics().Named("arena_interaction");
    EXPECT_EQ(std::ranges::count(taps, "profile_tap", [](const auto& tap) { return tap.TextOf("type"); }), 1);
    EXPECT_TRUE(loading.empty()) << "no profile is fetched";
    // No profile is no error here: the player isn't shown a failure, and the list of fights stays
    // open.
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(TryFindShown("Popup_PlayerInfo"));
    EXPECT_TRUE(TryFindShown("Popup_PvpArenaMatchHistory"));
}

TEST_F(PvpArenaServiceTest, ARivalsProfileReadsRaritiesInAnyLetterCaseAndSlotsRunesByTheirFamily) {
    // Takes the first rune of the family from the sheets, so the test doesn't depend on any one
    // rune's id.
    const auto runeOf = [this](RuneCategory category) {
        return std::ranges::find(Get<SheetDatabaseSo>().database.runes, category, &RuneConfig::category)->id;
    };
    ArenaProfileDetailResponse detail{.found = true, .combat_power = 1234, .lineup = {"hero_joe"}};
    detail.side.heroes = {{"hero_joe", 3, 1}};
    // A rarity is recognised in any letter case, and a name that is no rarity gives None. The item
    // itself stays in the list, so the counts below are those of the input.
    detail.side.loadout.equipment = {{"eqp_pistol", "legendaryplus1", 2}, {"eqp_smg", "gold", 1}};
    detail.side.loadout.runes = {{runeOf(RuneCategory::Core), "epic"},
                                 {runeOf(RuneCategory::Core), "EpicPlus1"},
                                 {runeOf(RuneCategory::Phase), "shiny"}};

    const auto loadout = Get<PlayerLoadoutService>().BuildRemotePlayer(detail, "Rival", "avatar_01");
    ASSERT_TRUE(loadout);
    ASSERT_EQ(loadout->equipment.size(), 2u);
    EXPECT_EQ(loadout->equipment[0].rarity, EquipmentRarity::LegendaryPlus1);
    EXPECT_EQ(loadout->equipment[1].rarity, EquipmentRarity::None);
    ASSERT_EQ(loadout->runes.size(), 3u);
    EXPECT_EQ(loadout->runes[1].rarity, RuneRarity::EpicPlus1);
    EXPECT_EQ(loadout->runes[2].rarity, RuneRarity::None);
    // Slots are counted within a family: the two core runes take 0 and 1, and the phase rune
    // begins at 0 again.
    EXPECT_EQ(std::vector({loadout->runes[0].slotIndex, loadout->runes[1].slotIndex, loadout->runes[2].slotIndex}),
              std::vector({0, 1, 0}));
    EXPECT_EQ(loadout->combatPower, 1234);
    EXPECT_EQ(loadout->previewHeroId, "hero_joe");
}

TEST_F(PvpArenaServiceTest, TheTableHoldsStillUnderTheClimbAndScrollsAgainHoweverTheClimbEnds) {
    PvpArenaPopupData standings;
    for (int rank = 1; rank <= 30; ++rank)
        standings.rows.push_back({.Rank = rank, .IsLocal = rank == 5, .Username = fmt::format("player {}", rank)});
    auto& lobby = Open<PvpArenaPopup>(PvpArenaPopup::Key, standings);
    const RecyclingList& table = lobby.GetNode().Find("list").Get<RecyclingList>();
    // The player's row as it was before the match. The standings have the player 5th now, so the
    // climb leads from 25 up to 5.
    const PvpArenaLeaderboardViewItemData before{.Rank = 25, .IsLocal = true, .Username = "player 5"};

    lobby.RevealRank(before);
    // After 0.2 s the climb is still under way, and 4 s more take it past its end. The waits below
    // rest on the same two times.
    RunSeconds(0.2f);
    EXPECT_FALSE(table.IsDraggable());
    RunSeconds(4);
    EXPECT_TRUE(table.IsDraggable());

    // One climb in place of another: the first one's end frees nothing under the second.
    lobby.RevealRank(before);
    RunSeconds(0.2f);
    lobby.RevealRank(before);
    RunSeconds(0.2f);
    EXPECT_FALSE(table.IsDraggable());
    RunSeconds(4);
    EXPECT_TRUE(table.IsDraggable());

    // A lobby closed half way through a climb opens again with a table that scrolls.
    lobby.RevealRank(before);
    RunSeconds(0.2f);
    lobby.Hide();
    Settle();
    Open<PvpArenaPopup>(PvpArenaPopup::Key, standings);
    // The lobby is used again, so this is the table that the broken-off climb had locked.
    EXPECT_TRUE(table.IsDraggable());
}

TEST_F(PvpArenaServiceTest, TheTableOpensAtItsTopKeepsItsPlaceOnRefreshesAndCentresThePlayerAfterNoClimb) {
    PvpArenaPopupData standings;
    for (int rank = 1; rank <= 30; ++rank)
        standings.rows.push_back({.Rank = rank, .IsLocal = rank == 25, .Username = fmt::format("player {}", rank)});
    auto& lobby = Open<PvpArenaPopup>(PvpArenaPopup::Key, standings);
    auto& table = lobby.GetNode().Find("list").Get<RecyclingList>();
    // A row far out of view has no node, and the checks tell from that where the table stands: row
    // 0 is there at the top, row 24 isn't.
    EXPECT_NE(table.RowNode(0), nullptr);
    EXPECT_EQ(table.RowNode(24), nullptr);

    table.ScrollToItem(12, 0.5f, 0.5f);
    Settle();
    // The same standings again: filling the rows anew must not send the table back to its top.
    lobby.Refresh(standings);
    Settle();
    EXPECT_NE(table.RowNode(12), nullptr);
    EXPECT_EQ(table.RowNode(0), nullptr);

    // A match is played with the lobby open underneath, out of sight while the menu is: it comes back as the player
    // left it, and never counts as closed meanwhile.
    lobby.GetNode().SetActive(false);
    Settle();
    EXPECT_TRUE(lobby.IsShowing());
    EXPECT_FALSE(lobby.WhenHidden().IsCompleted());
    lobby.GetNode().SetActive(true);
    Settle();
    EXPECT_TRUE(lobby.IsShowing());
    EXPECT_EQ(lobby.GetNode().Alpha(), 1);
    EXPECT_NE(table.RowNode(12), nullptr);
    EXPECT_EQ(table.RowNode(0), nullptr);

    // A match that left the player no better off: no climb, and the player's row in sight.
    lobby.RevealRank({.Rank = 20, .IsLocal = true, .Username = "player 25"});
    RunSeconds(1);
    EXPECT_NE(table.RowNode(24), nullptr);
    EXPECT_EQ(table.RowNode(12), nullptr);
}

TEST_F(PvpArenaServiceTest, TheClimbCountsFromTheOldPlaceOnlyWhenTheRankIsBetter) {
    // Ten players 10 points apart; the player now 4th with 55, before the match 7th with 40.
    PvpArenaPopupData standings;
    // The others have 100 - 10 x rank points, so 55 fits 4th place, between 70 for the 3rd and 50
    // for the 5th.
    for (int rank = 1; rank <= 10; ++rank)
        standings.rows.push_back({.Rank = rank,
                                  .IsLocal = rank == 4,
                                  .Username = fmt::format("player {}", rank),
                                  .Score = rank == 4 ? 55 : 100 - 10 * rank});
    auto& lobby = Open<PvpArenaPopup>(PvpArenaPopup::Key, standings);
    auto& board = lobby.GetNode().Find("board").Get<PvpArenaLeaderboardAdapter>();
    std::vector<std::pair<int, int>> ticks;
    std::vector<std::string> tickedNames;
    // Gathers every step of the player's row, so that the path of the climb can be checked after
    // it has ended.
    board.OnOwnRowTicked = [&](const PvpArenaLeaderboardViewItemData& row) {
        ticks.emplace_back(row.Rank, row.Score);
        tickedNames.push_back(row.Username);
    };

    struct Case {
        const char* what;
        PvpArenaLeaderboardViewItemData before;
        bool plays;
    };
    const Case cases[] = {
        // Renamed since the match was launched: the row counts under the name it has now.
        {"a better rank", {.Rank = 7, .IsLocal = true, .Username = "old name", .Score = 40}, true},
        {"the same rank with another score", {.Rank = 4, .IsLocal = true, .Username = "player 4", .Score = 50}, false},
        {"a worse rank", {.Rank = 2, .IsLocal = true, .Username = "player 4", .Score = 90}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ticks.clear();
        tickedNames.clear();
        lobby.RevealRank(c.before);
        // Long enough for a whole climb, so a case without one must have shown no step at all by
        // then.
        RunSeconds(4);
        if (!c.plays) {
            EXPECT_TRUE(ticks.empty());
            continue;
        }
        // Each number once, from the old place to the new.
        ASSERT_FALSE(ticks.empty());
        EXPECT_EQ(ticks.front(), std::pair(7, 40));
        EXPECT_EQ(ticks.back(), std::pair(4, 55));
        // Two equal neighbours would mean a step in which neither rank nor score changed.
        EXPECT_EQ(std::ranges::adjacent_find(ticks), ticks.end());
        EXPECT_THAT(tickedNames, testing::Each(std::string("player 4")));
        // The row that flies over the table has to carry the current name too, not the one from
        // before the match.
        EXPECT_EQ(board.GetNode().Find("flyer").Find<Label>("nameText").Text(), "player 4");
        // The score counts on while a rank stands, so one rank can come many times in a row. Cut
        // to one each, they must read 7, 6, 5, 4 with no rank left out.
        std::vector<int> ranks;
        for (const auto& [rank, score] : ticks)
            if (ranks.empty() || ranks.back() != rank) ranks.push_back(rank);
        EXPECT_THAT(ranks, testing::ElementsAre(7, 6, 5, 4));
    }
}

TEST_F(PvpArenaServiceTest, ATapDuringTheClimbReportsThePlayerWhoseRowWasTapped) {
    // The player now 4th, before the match 7th: while the pinned row counts through 6 and 5, and the table shows the
    // others at the places they held, each tap must still name the player it shows.
    PvpArenaPopupData standings;
    for (int rank = 1; rank <= 10; ++rank)
        standings.rows.push_back({.Rank = rank,
                                  .IsLocal = rank == 4,
                                  .Username = fmt::format("player {}", rank),
                                  .Score = rank == 4 ? 55 : 100 - 10 * rank,
                                  .OwnerId = fmt::format("id {}", rank)});
    // Index 3 is rank 4, the player, whose row is also pinned outside the table.
    standings.owner = standings.rows[3];
    std::vector<PvpArenaLeaderboardViewItemData> tapped;
    standings.onProfile = [&tapped](const PvpArenaLeaderboardViewItemData& row) { tapped.push_back(row); };
    auto& lobby = Open<PvpArenaPopup>(PvpArenaPopup::Key, standings);
    const RecyclingList& table = lobby.GetNode().Find("list").Get<RecyclingList>();

    lobby.RevealRank({.Rank = 7, .IsLocal = true, .Username = "player 4", .Score = 40, .OwnerId = "id 4"});
    // Part of the way through the climb. The assertion below stops the test if the climb is over
    // by now, as the taps would then show nothing of what is tested.
    RunSeconds(0.75f);
    const std::string pinnedRank = Shown("ownerRow/rank").Find<Label>("rankText").Text();
    ASSERT_NE(pinnedRank, "4") << "the climb has ended already";
    TapOn("ownerRow/ownerButton");
    ASSERT_EQ(tapped.size(), 1U);
    EXPECT_TRUE(tapped.back().IsLocal);
    EXPECT_EQ(std::to_string(tapped.back().Rank), pinnedRank) << "the row as it reads";
    EXPECT_EQ(tapped.back().OwnerId, "id 4");

    int others = 0;
    for (int index = 0; index < 10; ++index) {
        Node* row = table.RowNode(index);
        // A row out of view has no node and one with an alpha of 0 can't be seen, so neither is
        // tapped.
        if (!row || row->Alpha() == 0) continue;
        const std::string name(row->Find<Label>("nameText").Text());
        if (name.empty() || name == "player 4") continue;
        TapOn(row->Find("standingButton"));
        ASSERT_FALSE(tapped.empty());
        EXPECT_EQ(tapped.back().Username, name);
        // The number in the name gives the id that must come with it: "player 6" has to report "id
        // 6".
        EXPECT_EQ(tapped.back().OwnerId, "id " + name.substr(std::string_view("player ").size()));
        ++others;
    }
    // Makes sure that the loop didn't pass over every row and succeed without a single tap.
    EXPECT_GT(others, 0);
}

TEST_F(PvpArenaServiceTest, ADayGrantsItsTicketsInPlaceOfThoseHeldAndPurchasesStopAtTheDaysCap) {
    EXPECT_EQ(Arena().GetTicketCount(), 3);
    Get<InventoryDataRepo>().AddGems(1000);
    const std::int64_t gems = Gems();
    // Five are asked for, but the day's cap leaves 2: 3 + 2 makes 5 held, and the price is 2 x 50
    // = 100 gems, not 250. With the cap reached, the next purchase fails.
    EXPECT_TRUE(Arena().TryPurchaseTickets(5, "test"));
    EXPECT_EQ(Arena().GetTicketCount(), 5);
    EXPECT_EQ(Gems(), gems - 100);
    EXPECT_FALSE(Arena().TryPurchaseTickets(1, "test"));

    // The arena's day ends at midnight on the server's clock.
    RunSeconds(6 * 3600 + 5);
    // From Monday at 18:00 the wait leads five seconds past midnight. The new day's 3 take the
    // place of the 5 held and don't make 8, and both purchases are open again.
    EXPECT_EQ(Arena().GetTicketCount(), 3);
    EXPECT_EQ(Arena().GetRemainingPurchasesToday(), 2);
}

TEST_F(PvpArenaServiceTest, CouponsEarnedOutsideTheGrantCountTowardsTheBalanceAndTheLifetimeTotal) {
    const PvpArenaDataRepo& data = Get<PvpArenaDataRepo>();
    const LogCapture log;
    Arena().AddPvpArenaCurrency(0, "test");
    EXPECT_EQ(Arena().GetPvpArenaCurrency(), 0);
    Arena().AddPvpArenaCurrency(7, "test");
    EXPECT_EQ(Arena().GetPvpArenaCurrency(), 7);
    // Nothing has been spent, so the lifetime total and the balance are still the same.
    EXPECT_EQ(data.GetPvpArenaCurrencyEarnedTotal(), 7);
    EXPECT_THAT(log.lines,
                testing::Contains("[PVP_ARENA] [PvpArenaService] Earned 7 arena currency (test). Balance: 7"));
}

TEST_F(PvpArenaServiceTest, TheArenaOpensSwitchedOnAtItsLevelAndLocksAgainBelowIt) {
    PvpArenaConfig& config = Get<RemoteConfig>().pvpArenaConfig;
    config.unlockLevel = 10;
    struct Case {
        bool switchedOn;
        int level;
        bool open;
    };
    // The last row is a cloud restore that sets the player back: nothing of the earlier unlock is kept.
    for (const auto [switchedOn, level, open] : {Case{true, 9, false}, Case{true, 10, true}, Case{false, 12, false},
                                                 Case{true, 12, true}, Case{true, 9, false}}) {
        SCOPED_TRACE(testing::Message() << "on " << switchedOn << ", level " << level);
        config.isFeatureActive = switchedOn;
        Get<PlayerDataRepo>().GetData().level = level;
        // The four ways to ask must agree in every row, or one screen would offer an arena that
        // another holds locked.
        EXPECT_EQ(Get<FeatureUnlockService>().IsFeatureUnlocked("Arena"), open);
        EXPECT_EQ(Get<ArenaUnlockProvider>().IsUnlocked(), open);
        EXPECT_EQ(Get<PvpArenaUnlockProvider>().IsUnlocked(), open);
        EXPECT_EQ(Arena().IsOpen(), open);
    }
    // Before the settings have come, closed whatever the level.
    const ArenaUnlockProvider early({Get<PlayerDataRepo>()});
    EXPECT_FALSE(early.IsUnlocked());
}

TEST_F(PvpArenaServiceTest, TheFirstRedrawIsFreeAndTheNextArePaidOnlyOnceTheServerRedrew) {
    Get<InventoryDataRepo>().AddGems(1000);
    const std::int64_t gems = Gems();
    EXPECT_EQ(Arena().GetRefreshCost(), 0);
    EXPECT_TRUE(Await(Arena().TryRefreshChallengeAsync("test")));
    // The free redraw is used up, so the cost steps from 0 to the first price in the list.
    EXPECT_EQ(Arena().GetRefreshCost(), 10);
    SetWeather(Weather::Failing);
    RunSeconds(1.1f);
    EXPECT_FALSE(Await(Arena().TryRefreshChallengeAsync("test")));
    // The server failed, so the price that was shown must not have been taken.
    EXPECT_EQ(Gems(), gems);
    SetWeather(Weather::None);
    RunSeconds(1.1f);
    EXPECT_TRUE(Await(Arena().TryRefreshChallengeAsync("test")));
    // Paid at the price from before the call, 10; only after that does the cost step on to 20.
    EXPECT_EQ(Gems(), gems - 10);
    EXPECT_EQ(Arena().GetRefreshCost(), 20);
    // Gems still flying to the counter don't pay yet: the player sees none.
    Get<InventoryDataRepo>().AddGemsToQueue(Gems());
    RunSeconds(1.1f);
    EXPECT_FALSE(Await(Arena().TryRefreshChallengeAsync("test")));
    EXPECT_EQ(Gems(), gems - 10);
    EXPECT_EQ(Arena().GetRefreshCost(), 20);
}

// The server redraws only where the cloud save shows the redraw free or paid for, or the gems that pay for it: a
// client that asks without paying gets at most the one that its gems would pay for, until a ticket gives a free one.
TEST_F(PvpArenaServiceTest, ARedrawIsAnsweredOnlyWhereTheSaveShowsItFreeOrPaidFor) {
    // With no gems at all, only a free redraw can be covered at first.
    Get<InventoryDataRepo>().RemoveGems(Gems());
    // Uploads the save and then asks the server directly, past the service that takes the payment.
    // The upload has to come first, because the server judges by the saved gems and redraws.
    const auto unpaid = [&] {
        EXPECT_TRUE(Await(Get<PvpLineupService>().SyncToCloudBoundedAsync()));
        return Await(League().RefreshCandidatesAsync());
    };
    EXPECT_TRUE(Await(Arena().TryRefreshChallengeAsync("test")));
    EXPECT_FALSE(unpaid());
    // Ten gems cover one redraw at the first price, so the first request passes. They still lie in
    // the save at the second, but they count for one redraw only.
    Get<InventoryDataRepo>().AddGems(10);
    EXPECT_TRUE(unpaid());
    EXPECT_FALSE(unpaid());
    // The gems owe that one: the game's own redraw for them is refused, and nothing is paid.
    EXPECT_FALSE(Await(Arena().TryRefreshChallengeAsync("test")));
    EXPECT_EQ(Gems(), 10);
    // An attack takes a ticket, and gives a free redraw again.
    const ArenaCandidateRow rival = League().GetCandidates().front();
    ASSERT_TRUE(Await(Arena().TryStartMatchAsync(rival.owner_id, rival.avatar_key)));
    // Starting a match takes no ticket by itself, and it is the ticket spent that brings the free
    // redraw back.
    ASSERT_TRUE(Arena().TrySpendTicket("test"));
    EXPECT_TRUE(Await(Arena().SubmitResultAsync(false)));
    EXPECT_TRUE(Await(Arena().TryRefreshChallengeAsync("test")));
    EXPECT_EQ(Gems(), 10);
}

TEST_F(PvpArenaServiceTest, AResultThatCouldNotBeSentIsSentLaterAndCountsOnce) {
    const ArenaCandidateRow rival = League().GetCandidates().front();
    const int before = League().GetOwnScore();
    SetWeather(Weather::Failing);
    // A start that fails must leave no match waiting to be loaded.
    EXPECT_FALSE(Await(Arena().TryStartMatchAsync(rival.owner_id, rival.avatar_key)));
    EXPECT_FALSE(Arena().HasPendingMatch());
    SetWeather(Weather::None);
    ASSERT_TRUE(Await(Arena().TryStartMatchAsync(rival.owner_id, rival.avatar_key)));
    // The match is handed out once; a second request finds nothing, so it can't be loaded twice.
    const auto pending = Arena().TakePendingMatchJson();
    ASSERT_TRUE(pending);
    EXPECT_FALSE(Arena().TakePendingMatchJson());
    // The referee plays the fight out, so the result sent below is the one that the server will
    // find too.
    const bool won = Get<ArenaFightReferee>().Replay(*pending)->victory;

    SetWeather(Weather::Offline);
    // The result doesn't get through, so the run stays pending, which lets the same call send it
    // later.
    EXPECT_FALSE(Await(Arena().SubmitResultAsync(won)));
    EXPECT_TRUE(League().PendingRun());
    SetWeather(Weather::None);
    EXPECT_TRUE(Await(Arena().SubmitResultAsync(won)));
    EXPECT_FALSE(League().PendingRun());
    // The points carry their own sign, so a loss is added to the score just as a win is.
    const int points = won ? rival.win_points : rival.loss_points;
    EXPECT_EQ(League().GetOwnScore(), before + points);
    const auto ended = Analytics().Named("arena_endgame");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].TextOf("result"), won ? "win" : "lose");
    EXPECT_EQ(ended[0].IntegerOf("player_point_change"), points);
    // Two commas part three fields, all of them empty, as no rounds were played here.
    EXPECT_EQ(ended[0].TextOf("rounds"), ",,");
    // Nothing is left to send.
    EXPECT_TRUE(Await(Arena().SubmitResultAsync(won)));
    // Submitting with nothing pending succeeds and adds nothing, so the fight counts once.
    EXPECT_EQ(League().GetOwnScore(), before + points);
}

TEST_F(PvpArenaServiceTest, ARankingMailIsKeyedByItsWeekAndDayOrItsWeekAndPaidOnceAlsoUnderAnOlderKey) {
    PvpArenaRankingMails mails({Arena(), Get<PvpArenaDataRepo>()});
    // One content serves both mails. The daily key takes the week and the day, and the weekly one
    // leaves the day out and ends in w.
    const std::string content = R"({"week_ts":1767571200,"day_index":3,"league":2,"rank":5})";
    const auto daily = mails.TryResolve({.content = content, .code = PvpArenaRankingMails::DailyCode});
    const auto weekly = mails.TryResolve({.content = content, .code = PvpArenaRankingMails::WeeklyCode});
    ASSERT_TRUE(daily && weekly);
    EXPECT_EQ(daily->claimKey, "1767571200_3");
    EXPECT_EQ(weekly->claimKey, "1767571200_w");
    EXPECT_EQ(weekly->source, RewardSource::PvpArenaWeekly);

    // Results claimed in a save that keyed them with the mail's code stay claimed.
    Get<PvpArenaDataRepo>().TryMarkArenaResultClaimed("2101_1767571200_6");
    Get<PvpArenaDataRepo>().TryMarkArenaResultClaimed("2102_1767571200_2");
    // The first older key counts for its week although it ends in a day, and the second for day 2
    // of that week. Day 3 has no older key and is still to be claimed.
    EXPECT_TRUE(mails.IsClaimed("1767571200_w"));
    EXPECT_FALSE(mails.TryMarkClaimed("1767571200_w"));
    EXPECT_TRUE(mails.IsClaimed("1767571200_2"));
    EXPECT_FALSE(mails.IsClaimed("1767571200_3"));
    // Only the first marking answers true, which is what keeps a mail from being paid twice.
    EXPECT_TRUE(mails.TryMarkClaimed("1767571200_3"));
    EXPECT_FALSE(mails.TryMarkClaimed("1767571200_3"));
}

TEST_F(PvpArenaServiceTest, EverySettledOrAbandonedResultBringsTheTableAgain) {
    int refreshed = 0;
    const Subscription counting = League().StateRefreshed.Subscribe([&refreshed] { ++refreshed; });
    // No run is pending: the result settles with nothing to send, and the table is read all the same.
    EXPECT_TRUE(Await(Arena().SubmitResultAsync(true)));
    EXPECT_EQ(refreshed, 1);
    const ArenaCandidateRow rival = League().GetCandidates().front();
    ASSERT_TRUE(Await(Arena().TryStartMatchAsync(rival.owner_id, rival.avatar_key)));
    // Counted from zero again, as starting the match may have brought a refresh of its own.
    refreshed = 0;
    // Gives no task to wait for, so the second that follows lets the refresh that it sets off come
    // in.
    Arena().AbandonResult();
    RunSeconds(1);
    EXPECT_EQ(refreshed, 1);
}

// Only a run that the server no longer holds, or can no longer complete, is given up; a refusal of the call's
// envelope says nothing of the run, whatever its reason code, and the result is sent again.
TEST_F(PvpArenaServiceTest, AResultThatTheServerRefusesIsGivenUpOnlyWhenTheRunIsSpent) {
    // Leaves room for the attacks of all the cases, each of which starts a match of its own.
    Get<RemoteConfig>().pvpArenaConfig.ticketsPerDay = 12;
    std::optional<GameServerError> refusal;
    // Stays in place for the whole test: it throws the refusal while there is one and otherwise
    // leaves the answer to the server. The loop sets and clears the refusal through the captured
    // reference.
    Get<LocalGameServer>().AnswerFirst("arena_attack_complete",
                                       [&](const std::string&, std::string_view) -> std::optional<std::string> {
                                           if (refusal) throw *refusal;
                                           return std::nullopt;
                                       });
    // The code alone doesn't decide: NotFound and FailedPrecondition each stand both in a row that
    // spends the run and in one that doesn't. What tells them apart is a message that speaks of
    // the envelope, in any letter case.
    const struct {
        GameServerError::Code code;
        const char* message;
        bool spent;
        /// The envelope's refusal is an error of the build, logged as one.
        bool envelope;
    } cases[] = {
        {GameServerError::NotFound, "No such run", true, false},
        {GameServerError::FailedPrecondition, "The run is spent", true, false},
        {GameServerError::Internal, "Try again", false, false},
        {GameServerError::FailedPrecondition, "ENVELOPE REQUIRED", false, true},
        {GameServerError::NotFound, "INVALID ENVELOPE: it was taken already", false, true},
        {GameServerError::InvalidArgument, "Invalid envelope: sealed with another pair", false, true},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.message);
        const ArenaCandidateRow rival = League().GetCandidates().front();
        ASSERT_TRUE(Await(Arena().TryStartMatchAsync(rival.owner_id, rival.avatar_key)));
        const auto pending = Arena().TakePendingMatchJson();
        ASSERT_TRUE(pending);
        const bool won = Get<ArenaFightReferee>().Replay(*pending)->victory;
        refusal = GameServerError(400, refused.code, refused.message);
        // For a spent run the call answers true although the server refused, since nothing is left
        // to send. Otherwise it answers false and the run stays pending.
        EXPECT_EQ(Await(Arena().SubmitResultAsync(won)), refused.spent);
        EXPECT_EQ(League().PendingRun().has_value(), !refused.spent);
        // Takes the errors out of the fixture's log, so that each case counts its own and none is
        // left at the end.
        const std::vector<std::string> errors = std::exchange(log.errors, {});
        ASSERT_EQ(errors.size(), refused.envelope ? 1u : 0u);
        // The server's words, as it gave them.
        if (refused.envelope)
            EXPECT_THAT(errors.front(),
                        testing::EndsWith(
                            fmt::format("(http 400, grpc {}): {}", static_cast<int>(refused.code), refused.message)));
        // With the refusal gone, a run that was kept is now sent; where it was given up, the call
        // succeeds with nothing to do. Either way the next case begins without a pending run.
        refusal.reset();
        EXPECT_TRUE(Await(Arena().SubmitResultAsync(won)));
        EXPECT_FALSE(League().PendingRun());
    }
}

TEST_F(PvpArenaServiceTest, AClaimedWinCountsOnlyWhenTheFightGivesIt) {
    Get<RemoteConfig>().pvpArenaConfig.ticketsPerDay = 12;
    int wins = 0;
    int losses = 0;
    // Fights until both outcomes have been seen, twelve times at most, as the rivals decide how
    // soon that is.
    for (int attempt = 0; attempt < 12 && (wins == 0 || losses == 0); ++attempt) {
        EXPECT_TRUE(Await(League().RefreshStandingsAsync(false)));
        const ArenaCandidateRow rival = League().GetCandidates().front();
        ASSERT_TRUE(Await(Arena().TryStartMatchAsync(rival.owner_id, rival.avatar_key)));
        // Copied before the result is sent, because the pending run is gone afterwards and its
        // points are needed for the comparison.
        const ArenaAttackStartResponse run = *League().PendingRun();
        const auto fight = Get<ArenaFightReferee>().Replay(*Arena().TakePendingMatchJson());
        ASSERT_TRUE(fight && fight->ended);
        ++(fight->victory ? wins : losses);

        // Claims a win whatever the replay gave; the points that arrive must still be those of the
        // fight.
        EXPECT_TRUE(Await(Arena().SubmitResultAsync(true)));
        EXPECT_FALSE(League().PendingRun());
        const auto history = Await(League().GetMatchHistoryAsync());
        ASSERT_TRUE(history);
        // Takes the first attack in the list, which has to be the fight just settled.
        const auto attack = std::ranges::find(*history, true, &PvpMatchHistoryEntry::attacker);
        ASSERT_NE(attack, history->end());
        EXPECT_EQ(attack->scoreDelta, fight->victory ? run.win_points : run.loss_points);
        // A claim that the fight doesn't bear out isn't reported as a match's end, so there are as
        // many events as wins, not as attempts.
        EXPECT_EQ(Analytics().Named("arena_endgame").size(), static_cast<std::size_t>(wins));
    }
    // Both outcomes must have come up, or half of what is tested was never tried.
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
}

// Both sides of a fight are made from the player's uploaded defence, and the replay plays what it is given: a lineup of
// one hero three times wins every fight against rivals that field it once. So a defence that no game could have made
// starts no fight, whatever its replay would say.
TEST_F(PvpArenaServiceTest, ADefenceThatNoGameCouldMakeStartsNoFight) {
    using Forge = std::function<void(PvpSnapshotSideDto&, std::vector<std::string>&)>;
    // Each entry changes a copy of the honest defence, its side, its lineup or both, and leaves
    // the rest as the game made it, so a refusal can be traced to that one change.
    const std::pair<std::string_view, Forge> forgeries[] = {
        {"one hero three times", [](auto&, auto& lineup) { lineup = {lineup[0], lineup[0], lineup[0]}; }},
        {"four heroes",
         [](auto& side, auto& lineup) {
             // The three go into the roster as well as the lineup, so they are owned, and the
             // number of four, with the hero fielded already, is what is wrong.
             for (const char* id : {"hero_bolt", "hero_amber", "hero_mia"}) {
                 side.heroes.push_back({id, 1, 0});
                 lineup.push_back(id);
             }
         }},
        {"a hero not owned", [](auto&, auto& lineup) { lineup.push_back("hero_mia"); }},
        {"a hero of no table",
         [](auto& side, auto& lineup) {
             side.heroes.push_back({"hero_nobody", 1, 0});
             lineup.push_back("hero_nobody");
         }},
        {"a hero owned twice", [](auto& side, auto&) { side.heroes.push_back(side.heroes[0]); }},
        // Checked in one pass: a walk over the earlier heroes at each took seconds here.
        {"the last of 100,000 heroes owned twice",
         [](auto& side, auto&) {
             // Adds 99,999 made-up heroes with ids of their own, then puts the first hero in the
             // last place. The repeat thus stands as far from its twin as it can.
             for (int index = 0; index < 99'999; ++index) side.heroes.push_back({fmt::format("hero_{}", index), 1, 0});
             side.heroes.back() = side.heroes[0];
         }},
        {"a level past the table", [](auto& side, auto&) { side.heroes[0].level = 1'000'000; }},
        {"level 0", [](auto& side, auto&) { side.heroes[0].level = 0; }},
        {"six stars", [](auto& side, auto&) { side.heroes[0].star = 6; }},
        {"a negative base", [](auto& side, auto&) { side.loadout.baseHp = -1; }},
        // Within every bound, but not what the save's heroes, gear and runes make: each won nearly every fight.
        {"base health of 1e30", [](auto& side, auto&) { side.loadout.baseHp = 1e30f; }},
        {"base damage of 1e-30", [](auto& side, auto&) { side.loadout.baseDamage = 1e-30f; }},
        {"no damage and no health",
         [](auto& side, auto&) {
             side.loadout.baseDamage = 0;
             side.loadout.baseHp = 0;
         }},
        {"every hero of the table at level 120 with five stars",
         [&](auto& side, auto&) {
             // Puts the whole table of heroes in place of the roster, at a level and with stars
             // far beyond what the save's own records hold.
             side.heroes.clear();
             for (const Hero& hero : Get<SheetDatabase>().heroes) side.heroes.push_back({hero.id, 120, 5});
         }},
        {"gear that the save doesn't hold",
         [](auto& side, auto&) { side.loadout.equipment.push_back({"eqp_pistol", "Legendary", 60}); }},
    };
    PvpDataRepo& pvp = Get<PvpDataRepo>();
    // Copied before the first forgery, since SetSnapshot replaces the stored defence in every
    // round.
    const PvpSnapshotSideDto honestSide = pvp.GetSnapshotSide();
    const std::vector<std::string> honestLineup = pvp.GetData().lineupHeroIds;
    const ArenaCandidateRow rival = League().GetCandidates().front();
    const int score = League().GetOwnScore();
    const int tickets = Arena().GetTicketCount();
    for (const auto& [name, forge] : forgeries) {
        SCOPED_TRACE(name);
        PvpSnapshotSideDto side = honestSide;
        std::vector<std::string> lineup = honestLineup;
        forge(side, lineup);
        // The server takes the defence from the cloud save, so the forged one has no effect before
        // the upload below has landed.
        pvp.SetSnapshot(side, lineup);
        ASSERT_TRUE(Await(Get<PvpLineupService>().SyncToCloudBoundedAsync()));
        // Measured on the real clock: game time can't show how long the server worked, as Await
        // runs the same 12 s of it either way.
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_FALSE(Await(Arena().TryStartMatchAsync(rival.owner_id, rival.avatar_key)));
        // However long the forged roster, the server turns it down at once.
        EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(3));
        // A refusal must leave no trace: no run to settle, no ticket taken and, after a new
        // reading of the table, the same score.
        EXPECT_FALSE(League().PendingRun());
        EXPECT_EQ(Arena().GetTicketCount(), tickets);
        EXPECT_TRUE(Await(League().RefreshStandingsAsync(false)));
        EXPECT_EQ(League().GetOwnScore(), score);
    }
    // The defence as the game made it fights.
    pvp.SetSnapshot(honestSide, honestLineup);
    // The honest defence goes last. That it starts a fight shows that the refusals came from the
    // forgeries and not from the rival or from something that the rounds left behind.
    ASSERT_TRUE(Await(Get<PvpLineupService>().SyncToCloudBoundedAsync()));
    EXPECT_TRUE(Await(Arena().TryStartMatchAsync(rival.owner_id, rival.avatar_key)));
}

// The server counts the day's attacks: a game that starts them without spending its tickets gets no more than the
// day can give (3 of its own, 2 bought and the advert's), and the next day brings its tickets again.
TEST_F(PvpArenaServiceTest, StartsPastTheTicketsThatADayCanGiveAreRefused) {
    const auto attack = [&] {
        const ArenaCandidateRow rival = League().GetCandidates().front();
        const bool started = Await(Arena().TryStartMatchAsync(rival.owner_id, rival.avatar_key));
        // Settles the run at once as a loss, so that the next attack doesn't meet one still
        // pending.
        if (started) EXPECT_TRUE(Await(Arena().SubmitResultAsync(false)));
        return started;
    };
    // 3 + 2 + 1 = 6 starts pass. No ticket is spent in between, so the game's own count doesn't
    // stop the seventh: the server's does.
    for (int attempt = 0; attempt < 6; ++attempt) EXPECT_TRUE(attack()) << attempt;
    const int score = League().GetOwnScore();
    EXPECT_FALSE(attack());
    EXPECT_FALSE(League().PendingRun());
    EXPECT_TRUE(Await(League().RefreshStandingsAsync(false)));
    EXPECT_EQ(League().GetOwnScore(), score);
    RunSeconds(6 * 3600 + 5);
    // The wait led from the evening past midnight, where the server's count of the day's attacks
    // begins anew.
    EXPECT_TRUE(attack());
}

// The powers that the server shows and races against are those that the save's records give, by the game's own
// count: a power forged in the upload changes nothing.
TEST_F(PvpArenaServiceTest, TheServerCountsThePowersOfTheSaveItself) {
    const std::int64_t lineupPower = Get<IPlayerStatService>().GetLineupPower();
    const std::int64_t combatPower = Get<IPlayerStatService>().GetCombatPower();
    // The forged power below is 1, so a true power of 1 would make the forgery impossible to tell.
    ASSERT_GT(lineupPower, 1);
    // Reads the table anew each time, so that the power is the server's present one. Without a row
    // of the player it gives -1, which can't equal the expected power.
    const auto ownRowPower = [&] {
        EXPECT_TRUE(Await(League().RefreshStandingsAsync(false)));
        const auto rows = League().GetStandings();
        const auto own = std::ranges::find(rows, League().GetOwnUserId(), &ArenaStandingRow::owner_id);
        return own == rows.end() ? std::int64_t{-1} : own->power;
    };
    EXPECT_EQ(ownRowPower(), lineupPower);
    // The referee gets the records from the server's copy of the save by their keys, not from the
    // game's memory, and still has to reach the game's own two numbers.
    const auto powers = Get<ArenaFightReferee>().PowersOf(
        [&](std::string_view key) { return Get<LocalGameServer>().SavedObject(League().GetOwnUserId(), key); });
    ASSERT_TRUE(powers);
    EXPECT_EQ(powers->combat, combatPower);
    EXPECT_EQ(powers->lineup, lineupPower);

    // Overwrites only the two stored numbers. The heroes and gear that they should follow from
    // stay as they are, so the row's power must not move.
    Get<PvpDataRepo>().SetLineupPower(1);
    Get<PvpDataRepo>().SetCombatPower(1);
    ASSERT_TRUE(Await(Get<PvpLineupService>().SyncToCloudBoundedAsync()));
    EXPECT_EQ(ownRowPower(), lineupPower);
}

// A forged save can wear thousands of runes that the table doesn't know, and the server rates the side again for each
// bot that mirrors it: each unknown id is warned of once in the game's run, not once a rune nor once a reading.
TEST_F(PvpArenaServiceTest, EachRuneIdThatTheTableDoesntKnowIsWarnedOfOnce) {
    PvpSnapshotSideDto side = Get<PvpDataRepo>().GetSnapshotSide();
    const std::vector<std::string> lineup = Get<PvpDataRepo>().GetData().lineupHeroIds;
    const std::int64_t fair = Get<ArenaFightReferee>().RateLineup(side, lineup);
    // The 2000 runes share nine ids, rune_forged_0 to rune_forged_8, as the remainder of a
    // division by 9 picks them.
    for (int rune = 0; rune < 2000; ++rune)
        side.loadout.runes.push_back({fmt::format("rune_forged_{}", rune % 9), "Rare"});
    std::vector<std::string> expected;
    for (int id = 0; id < 9; ++id)
        expected.push_back(fmt::format("[PVP] [PvpStatBuilder] Unknown rune id 'rune_forged_{}' — skipped", id));
    const LogCapture log;
    // Unknown runes add nothing, so each reading gives the fair power. The second and third
    // reading must not warn again.
    for (int bot = 0; bot < 3; ++bot) EXPECT_EQ(Get<ArenaFightReferee>().RateLineup(side, lineup), fair);
    // Holds the list to these nine in the order in which the ids first came: one warning too many
    // fails as much as one too few.
    EXPECT_THAT(log.warnings, testing::ElementsAreArray(expected));
}

TEST_F(PvpArenaServiceTest, AStartThatAnswersAfterItsTimeOutIsSettledAsALossWithoutATicket) {
    const ArenaCandidateRow rival = League().GetCandidates().front();
    const int before = League().GetOwnScore();
    const int tickets = Arena().GetTicketCount();
    // The server still starts the run, but its answer comes after the game has stopped waiting for
    // it.
    SetWeather(Weather::Slow);
    EXPECT_FALSE(Await(Arena().TryStartMatchAsync(rival.owner_id, rival.avatar_key)));
    EXPECT_FALSE(Arena().HasPendingMatch());
    SetWeather(Weather::None);
    // The server's answer comes after the player was told that the start failed; the run it started is not lost.
    RunSeconds(15);
    // The late run was settled as a loss: its points are in the score, no ticket was taken for it,
    // and it stands in the history as one attack.
    EXPECT_EQ(League().GetOwnScore(), before + rival.loss_points);
    EXPECT_EQ(Arena().GetTicketCount(), tickets);
    EXPECT_FALSE(League().PendingRun());
    const auto fights = Await(League().GetMatchHistoryAsync());
    ASSERT_TRUE(fights);
    EXPECT_EQ(std::ranges::count(*fights, true, &PvpMatchHistoryEntry::attacker), 1);
}

TEST_F(PvpArenaServiceTest, AReadThatTheServerDoesntAnswerWithinTenSecondsIsGivenUpInTheLeaguesWords) {
    SetWeather(Weather::Slow);
    const LogCapture log;
    // Spawned here and not given to Await, whose 12 s would run past the moment that is tested.
    const Future<std::optional<std::vector<PvpMatchHistoryEntry>>> fights =
        Get<TaskScope>().Spawn(League().GetMatchHistoryAsync());
    // 9.5 s fall short of the ten-second limit, and the further second takes the read past it, so
    // the limit lies between the two checks.
    RunSeconds(9.5);
    EXPECT_FALSE(fights.IsCompleted());
    RunSeconds(1);
    ASSERT_TRUE(fights.IsCompleted());
    EXPECT_FALSE(fights.Result());
    EXPECT_THAT(log.warnings,
                testing::Contains(testing::HasSubstr("[ArenaLeague] Backend read timed out after 10000 ms")));
    // The call's own line tells how long it waited on the game's clock.
    EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("arena_fight_history FAILED after 100")));
}

TEST_F(PvpArenaServiceTest, AMatchStartIsReportedInItsWeekAndAReportThatFailsStillLetsItsEndBeReported) {
    const ArenaCandidateRow rival = League().GetCandidates().front();
    ASSERT_TRUE(Await(Arena().TryStartMatchAsync(rival.owner_id, rival.avatar_key)));
    const auto started = Analytics().Named("arena_startgame");
    ASSERT_EQ(started.size(), 1u);
    // The week has to be the first of the event's parameters, which finding it by name wouldn't
    // show.
    EXPECT_EQ(started[0].parameters.front().name, "period_id");
    EXPECT_EQ(started[0].TextOf("period_id"), std::to_string(League().WeekTs()));
    EXPECT_EQ(started[0].IntegerOf("day_index"), League().GetDayIndex());
    EXPECT_EQ(started[0].TextOf("league"), League().GetLeagueName());
    EXPECT_EQ(started[0].TextOf("bracket_id"), League().GetBracketId());
    EXPECT_EQ(started[0].TextOf("opponent_id"), "bot_" + rival.owner_id) << "a bot reads as one";
    // Each side as the match has it: a power for each hero of its lineup, its gear and runes by place, its heroes.
    for (const std::string side : {"player", "opponent"}) {
        SCOPED_TRACE(side);
        const std::string heroes = started[0].TextOf(side + "_hero_ids");
        // Counts fields, not values: n commas part n + 1 fields, so places with nothing in them
        // count too.
        const auto count = [](const std::string& text) { return std::ranges::count(text, ',') + 1; };
        EXPECT_FALSE(heroes.empty());
        EXPECT_EQ(count(started[0].TextOf(side + "_combat_powers")), count(heroes));
        EXPECT_EQ(count(started[0].TextOf(side + "_hero_star_levels")), count(heroes));
        // All six places for gear and thirteen for runes are reported, whether something is worn
        // there or not.
        EXPECT_EQ(count(started[0].TextOf(side + "_equipment_levels")), 6);
        EXPECT_EQ(count(started[0].TextOf(side + "_rune_rarities")), 13);
    }
    EXPECT_TRUE(Await(Arena().SubmitResultAsync(false)));

    // From here on the fake throws when a start is reported. The match must start all the same and
    // its end must be reported, which makes two ends, one for each match.
    Analytics().refused = "arena_startgame";
    const ArenaCandidateRow next = League().GetCandidates().front();
    ASSERT_TRUE(Await(Arena().TryStartMatchAsync(next.owner_id, next.avatar_key)));
    EXPECT_TRUE(Await(Arena().SubmitResultAsync(true)));
    const auto ended = Analytics().Named("arena_endgame");
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[1].TextOf("result"), "win");
}

TEST_F(PvpArenaServiceTest, AServersChangesOfRatingAtTheLimitOfAnIntAreHeldToWhatAMatchCanShow) {
    // The lowest int has no positive counterpart that fits an int, so simply turning the sign of
    // such a loss would overflow.
    constexpr int Limit = std::numeric_limits<int>::min();
    ArenaAttackStartResponse run;
    run.win_points = std::numeric_limits<int>::max();
    run.loss_points = Limit;
    run.defender.def_win = 18;
    run.defender.def_loss = -12;
    const PvpMatchDto match = Arena().BuildMatchDto(run, "");
    // A loss is held as a positive amount, so both extremes end at the same highest change that a
    // match can show. The defender's ordinary values pass unharmed, -12 as 12.
    EXPECT_EQ(std::pair(match.playerSide->ratingWinDelta, match.playerSide->ratingLossDelta),
              std::pair(Pvp_MatchLoader::MaxRatingDelta, Pvp_MatchLoader::MaxRatingDelta));
    EXPECT_EQ(std::pair(match.opponentSide->ratingWinDelta, match.opponentSide->ratingLossDelta), std::pair(18, 12));
}

TEST_F(PvpArenaServiceTest, AMatchSideReportsItsGearByPlaceWithEmptyFieldsForWhatItLacks) {
    const auto& gear = Get<SheetDatabase>().equipments;
    // Takes the first piece for the place from the sheets, so the test doesn't rest on any one
    // item's id.
    const auto first = [&gear](EquipmentType slot) {
        return std::ranges::find(gear, slot, &EquipmentConfig::slot)->id;
    };
    const std::string weapon = first(EquipmentType::Weapon);
    const std::string boots = first(EquipmentType::Boots);
    PvpLoadoutDto side;
    // The middle piece is in no table, so it must leave neither a value nor a field of its own in
    // the report.
    side.equipment = {{weapon, "Epic", 7}, {"no_such_gear", "Rare", 3}, {boots, "Rare", 2}};
    const AnalyticsParameters report =
        DescribeLoadout(ReportedLoadout::OfMatchSide(side, Get<SheetDatabase>()), "player");
    // A parameter that isn't there reads "missing", so the comparison fails with a clear word and
    // nothing is read past the end.
    const auto text = [&report](std::string_view name) {
        const auto found = std::ranges::find(report, name, &AnalyticsParameter::name);
        return found == report.end() ? std::string("missing") : std::get<std::string>(found->value);
    };
    // Gear is reported in two groups of three places. The weapon is the first of the damage group,
    // so two empty fields follow it; the boots are the last of the health group, so two go before
    // them.
    EXPECT_EQ(text("player_equipment_dmg"), weapon + ",,");
    EXPECT_EQ(text("player_equipment_hp"), ",," + boots);
    // Both groups in a row make six places: the weapon's value, four empty fields, then the boots'
    // value.
    EXPECT_EQ(text("player_equipment_rarities"), "Epic,,,,,Rare");
    EXPECT_EQ(text("player_equipment_levels"), "7,,,,,2");
    // Three commas stand for four empty core places, and the twelve below for the thirteen places
    // of all families.
    EXPECT_EQ(text("player_rune_core"), ",,,");
    EXPECT_EQ(text("player_rune_rarities"), std::string(12, ','));
}

TEST_F(PvpArenaServiceTest, ALineupWhoseUploadIsLateIsTakenBackAndKeptOnceTheUploadLands) {
    PvpLineupService& lineup = Get<PvpLineupService>();
    Get<HeroService>().GrantHero("hero_bolt");
    const std::vector<std::string> before = lineup.GetLineup();
    std::vector<std::string> pending = before;
    // The index is one past the last hero, so hero_bolt is added at the end. This changes the copy
    // alone; the lineup itself stays until it is committed.
    ASSERT_TRUE(lineup.AssignHeroToPending(pending, static_cast<int>(pending.size()), "hero_bolt"));

    SetWeather(Weather::Slow);
    const Future<bool> committed = Get<TaskScope>().Spawn(lineup.TryCommitLineupAsync(pending));
    // By now the commit has given up waiting for its upload, answered false and put the old lineup
    // back.
    RunSeconds(6);
    ASSERT_TRUE(committed.IsCompleted());
    EXPECT_FALSE(committed.Result());
    EXPECT_EQ(lineup.GetLineup(), before);
    // The upload that was late arrives within these 20 s. The server then holds the new lineup, so
    // the game has to take it up as well, or the two would differ.
    RunSeconds(20);
    EXPECT_EQ(lineup.GetLineup(), pending);
}

// An arena day whose tickets came on a time ahead, which the game's time then goes back from: that day gives none
// again when it comes, and the days between give theirs.
TEST_F(PvpArenaServiceTest, AnArenaDayWhoseTicketsCameAheadGivesNoneWhenItComesAndTheDaysBetweenGiveTheirs) {
    const DateTime monday = host.Clock().UtcNow();
    const LogCapture log;
    // Moves the game's time and then uses up every ticket, so what it gives back measures what
    // that day granted and nothing is carried into the next.
    const auto spendAt = [&](DateTime utcNow) {
        MoveGameTime(utcNow);
        return SpendEveryTicket(Arena());
    };
    ExpectADayPaidAheadToPayOnce(spendAt, monday, 3);
    // The day's line tells what the day gave.
    std::vector<std::string> granted;
    for (const std::string& line : log.lines)
        if (line.find("New arena day") != std::string::npos) granted.push_back(line.substr(line.find("granted")));
    // The third entry is the day whose tickets came ahead: it still writes its line, but with 0.
    // The other days gave their full 3.
    EXPECT_EQ(granted, (std::vector<std::string>{"granted 3 ticket(s)", "granted 3 ticket(s)", "granted 0 ticket(s)",
                                                 "granted 3 ticket(s)"}));
}

/// A heroes.json that lists a hero more than once, and the one row that the start keeps of it.
struct RepeatedHero {
    std::string_view name;
    std::vector<HeroData> listed;
    HeroData kept;
};

// GoogleTest finds this overload by the argument's type and prints a failing case by its name, not
// as raw bytes.
void PrintTo(const RepeatedHero& hero, std::ostream* out) { *out << hero.name; }

// Written through the game's own record type, so the file has the form that the start reads.
std::string HeroesFile(const std::vector<HeroData>& heroes) {
    HeroesData data;
    data.heroes = heroes;
    return ToJsonText(data);
}

// Level and stars are taken apart from each other, and one selected copy is enough: level 12 with
// 1 star and level 3 with 2 stars, selected, make level 12 with 2 stars, selected. A copy can so
// give its stars without being the one of the highest level.
const RepeatedHero RepeatedHeroes[] = {
    {"a copy at a higher level", {{"hero_joe", 1, 0, true}, {"hero_joe", 30, 0, false}}, {"hero_joe", 30, 0, true}},
    {"copies with more stars and the selection",
     {{"hero_joe", 12, 1, false}, {"hero_bolt", 4, 0, false}, {"hero_joe", 3, 2, true}},
     {"hero_joe", 12, 2, true}},
    {"a thousand copies", std::vector<HeroData>(1000, {"hero_joe", 8, 1, true}), {"hero_joe", 8, 1, true}},
};

/// Each copy of a hero added its power again, and the server refused every attack of a defence that owned it twice.
struct AHeroListedTwice : PvpArenaServiceTest, testing::WithParamInterface<RepeatedHero> {
    // Both files go to the base, which writes them before the boot, so the doubled hero is there
    // when the save is first read.
    AHeroListedTwice()
        : PvpArenaServiceTest(DateTime(2026, 1, 5, 18),
                              {{"heroes.json", HeroesFile(GetParam().listed)},
                               {"player_data.json", R"({"dataVersion":3,"level":12,"heroFeatureUnlocked":true})"}}) {}
};

TEST_P(AHeroListedTwice, IsOwnedOnceAtTheBestOfItsCopiesAndAttacksInTheArena) {
    const HeroData& kept = GetParam().kept;
    HeroDataRepo& heroes = Get<HeroDataRepo>();
    // The start saves what it mended, so that the next one finds the hero once too.
    const HeroesData saved = FromJsonText<HeroesData>(dataFiles.Read("heroes.json"), "heroes.json");
    // The list in memory and the one on disk must both be mended; mending only the first would
    // bring the copies back at the next start.
    for (const std::vector<HeroData>* list : {&std::as_const(heroes).GetData().heroes, &saved.heroes}) {
        EXPECT_EQ(std::ranges::count(*list, kept.id, &HeroData::id), 1);
        const auto hero = std::ranges::find(*list, kept.id, &HeroData::id);
        ASSERT_NE(hero, list->end());
        EXPECT_EQ(std::tuple(hero->heroLevel, hero->starLevel, hero->selected),
                  std::tuple(kept.heroLevel, kept.starLevel, kept.selected));
    }

    // The power is that of a roster that lists the hero once, at the best of its copies.
    const std::int64_t power = Get<IPlayerStatService>().GetCombatPower();
    // Builds by hand the roster that the save should have held: the one kept row, then the other
    // heroes as they were listed.
    std::vector<HeroData> once{kept};
    for (const HeroData& other : GetParam().listed)
        if (other.id != kept.id) once.push_back(other);
    // Replaces the mended roster in place, so that the power is counted again from a list that
    // never had a copy in it.
    heroes.GetData().heroes = once;
    EXPECT_EQ(Get<IPlayerStatService>().GetCombatPower(), power);

    const ArenaCandidateRow rival = League().GetCandidates().front();
    // The server starts no fight for a defence that owns a hero twice, so a start that passes
    // shows that the upload holds the hero once.
    EXPECT_TRUE(Await(Arena().TryStartMatchAsync(rival.owner_id, rival.avatar_key)));
}

// A generated test name may hold only letters, digits and underscores, so every other character is
// replaced: "a thousand copies" becomes a_thousand_copies. Two names that differ only in such
// characters would clash.
INSTANTIATE_TEST_SUITE_P(Saves, AHeroListedTwice, testing::ValuesIn(RepeatedHeroes),
                         [](const testing::TestParamInfo<RepeatedHero>& info) {
                             std::string name(info.param.name);
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

} // namespace
} // namespace vg
