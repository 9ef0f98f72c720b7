#include "backend/InstallBackend.h"
#include "backend/server/LocalGameServer.h"
#include "backend/server/RushArenaEnvelope.h"
#include "backend/session/GameServerService.h"
#include "base/records/EnumNames.h"
#include "base/records/Records.h"
#include "config/remote/RemoteConfig.h"
#include "core/boot/BootListeners.h"
#include "core/messages/GameModeMessages.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/SceneMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/messages/TimeMessages.h"
#include "core/text/Loc.h"
#include "data/events/RushArenaDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "engine/ui/RecyclingList.h"
#include "inbox/InboxService.h"
#include "inbox/InstallInbox.h"
#include "liveops/ports/SideModePorts.h"
#include "liveops/race/InstallRushArena.h"
#include "liveops/race/RushArenaAnalytics.h"
#include "liveops/race/RushArenaHandler.h"
#include "liveops/race/RushArenaInboxService.h"
#include "liveops/race/RushArenaResultBoard.h"
#include "liveops/race/RushArenaService.h"
#include "liveops/race/RushArenaUnlockProvider.h"
#include "liveops/race/WinLoseRushArenaPopup.h"
#include "liveops/race/WinLoseRushArenaPopupHandler.h"
#include "meta/screens/energy/InsufficientCurrencyHandler.h"
#include "meta/screens/profile/IPlayerProfiles.h"
#include "meta/services/profile/ProfileService.h"
#include "meta/tutorial/FtueTriggerService.h"
#include "meta/tutorial/IFTUEService.h"
#include "tests/core/support/PaidAheadWalk.h"
#include "tests/liveops/support/SideModesFixture.h"
#include "ui/popups/PopupLoader.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace vg {
namespace {

using Weather = LocalGameServer::Trouble::Kind;

/// Which of the five states the card's state is.
enum class Card { FeatureDisabled, NotAvailable, Locked, Inactive, Active };
Card CardOf(const RushArenaStateBase& state) {
    if (dynamic_cast<const RushArenaActiveState*>(&state)) return Card::Active;
    if (dynamic_cast<const RushArenaInactiveState*>(&state)) return Card::Inactive;
    if (dynamic_cast<const RushArenaLockedState*>(&state)) return Card::Locked;
    if (dynamic_cast<const RushArenaNotAvailableState*>(&state)) return Card::NotAvailable;
    return Card::FeatureDisabled;
}

/// Profiles that open nothing, and note whose were asked for: the race's popup only needs to share one as it opens.
struct NoProfiles final : IPlayerProfiles {
    Task<> ShowLocalPlayerAsync(bool) override {
        asked.push_back("me");
        co_return;
    }
    Task<bool> ShowPlayerAsync(std::string ownerId, std::string, std::string, bool) override {
        asked.push_back(std::move(ownerId));
        co_return false;
    }
    std::vector<std::string> asked;
    Task<bool> ShareOwnProfileAsync() override { co_return true; }
};

/// The race on the game's own local server, on the second day of an event.
struct RushArenaTest : SideModesFixture {
    RushArenaTest() {
        InstallBackend(scope);
        InstallInbox(scope);
        InstallRushArena(scope);
        scope.Add<NoProfiles>().As<IPlayerProfiles>();
        // The menu's scene answers a shortfall with its popup.
        scope.Add<InsufficientCurrencyHandler>().Eager();
        // As the root scope offers them.
        scope.Registered<RushArenaUnlockProvider>().As<ICustomUnlockProvider>();
        scope.Registered<RushArenaService>().As<IBootstrapLoginListener>();
        scope.Registered<InboxService>().As<IBootstrapLoginListener>();
        SetClock(DateTime(2026, 1, 6, 12));
        RushArenaConfig& config = Get<RemoteConfig>().rushArenaConfig;
        config.isFeatureActive = true;
        config.unlockLevel = 0;
        config.challengeGemCosts = {50, 100, 200};
        config.dailyRewards = {{1, 1, {{"gem", 300}}}, {2, 100, {{"gem", 20}}}};
        config.eventRewards = {{1, 100, {{"coin", 1000}}}};
        Boot();
        RunSeconds(1);
    }

    RushArenaService& Race() { return Get<RushArenaService>(); }
    LocalGameServer& Server() { return Get<LocalGameServer>(); }
    void SetWeather(Weather weather) { Server().SetTrouble({weather}); }

    bool Start() {
        const Future<bool> started = Race().StartRunAsync();
        RunSeconds(11);
        return started.IsCompleted() && started.Result();
    }
    /// A run of the race's four minutes that ends with this score.
    void Play(int score) {
        host.Clock().Advance(TimeSpan::FromMinutes(4));
        Get<Router>().Publish(SubmitRushArenaScoreCommand{score, "game"});
        RunSeconds(11);
    }
    /// The day's ticket and the advert's are spent, so that an entry costs gems.
    void UseTheDaysTickets() {
        Race().GrantAdTicket();
        SpendEveryTicket(Race());
    }
    Future<> OpenPopup() {
        const std::unique_ptr<RushArenaStateBase> snapshot = Race().GetStateSnapshot();
        Future<> opening =
            Factory<RushArenaHandler>(scope).Execute(dynamic_cast<const RushArenaActiveState&>(*snapshot));
        Settle();
        return opening;
    }
    int OwnDailyRank() const {
        return const_cast<RushArenaTest*>(this)->Race().Board(LeaderboardType::Daily)->owner_record.rank;
    }
};

/// A contiguous board from rank 1, the others' scores falling by 100 from 10,000, with the player's row at `ownIndex`.
std::vector<RushArenaLeaderboardViewItemData> BoardAfterRun(int rows, int ownIndex, int ownScore) {
    std::vector<RushArenaLeaderboardViewItemData> board;
    for (int index = 0, other = 0; index < rows; ++index) {
        const bool own = index == ownIndex;
        board.push_back({.rank = index + 1,
                         .isLocal = own,
                         .username = own ? "me" : fmt::format("rival{}", other),
                         .score = own ? ownScore : 10'000 - 100 * other});
        if (!own) ++other;
    }
    return board;
}

TEST(RushArenaClimbTest, TheClimbIsShownAsFarAsTheListedRowsItPassed) {
    using Show = RushArenaClimb::Show;
    using Row = RushArenaLeaderboardViewItemData;
    struct Case {
        const char* what;
        std::vector<Row> after;
        std::optional<Row> before;
        Show show;
        bool directSwap;
        int distance;
    };
    const auto own = [](int rank, int score) { return Row{.rank = rank, .isLocal = true, .score = score}; };
    const Case cases[] = {
        {"no row from before", BoardAfterRun(12, 4, 9'650), std::nullopt, Show::Still, false, 0},
        {"the same rank", BoardAfterRun(12, 4, 9'650), own(5, 9'650), Show::Still, false, 0},
        {"a worse rank", BoardAfterRun(12, 4, 9'650), own(3, 9'900), Show::Still, false, 0},
        // Only the top eight are listed, and all of them were ahead of the old score.
        {"12 to 9 below the listed rows", BoardAfterRun(9, 8, 9'250), own(12, 100), Show::NumbersOnly, false, 3},
        {"12 to 11 past one row", BoardAfterRun(12, 10, 9'000), own(12, 8'950), Show::Reveal, true, 1},
        {"40 to 10 past many", BoardAfterRun(40, 9, 9'150), own(40, 5), Show::Reveal, false, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<RushArenaClimb> climb = PlanRushArenaClimb(c.after, c.before);
        ASSERT_TRUE(climb);
        EXPECT_EQ(climb->show, c.show);
        EXPECT_EQ(climb->directSwap, c.directSwap);
        EXPECT_EQ(climb->revealDistance, c.distance);
        ASSERT_EQ(climb->finalItems.size(), c.after.size());
        EXPECT_TRUE(climb->finalItems[static_cast<std::size_t>(climb->ownIndex)].hidden);
        if (c.show != Show::Reveal) {
            EXPECT_TRUE(climb->transitionItems.empty());
            continue;
        }
        // The board as it stood: the rows passed hold the ranks they had, one smaller than after the run, and the
        // hidden gap and old place hold the player's.
        const std::vector<Row>& before = climb->transitionItems;
        ASSERT_EQ(before.size(), c.after.size() + 1);
        EXPECT_TRUE(before[static_cast<std::size_t>(climb->gapIndex)].hidden);
        EXPECT_TRUE(before[static_cast<std::size_t>(climb->oldOwnIndex)].hidden);
        EXPECT_EQ(climb->gapIndex, climb->ownIndex);
        EXPECT_EQ(climb->oldOwnIndex, static_cast<int>(c.after.size()));
        for (int index = 0; index < std::ssize(before); ++index) {
            if (index == climb->gapIndex || index == climb->oldOwnIndex) continue;
            const Row& row = before[static_cast<std::size_t>(index)];
            const auto after = std::ranges::find(c.after, row.username, &Row::username);
            ASSERT_NE(after, c.after.end());
            EXPECT_EQ(row.rank, after->rank - (index > climb->gapIndex ? 1 : 0)) << row.username;
        }
    }
    EXPECT_FALSE(PlanRushArenaClimb(BoardAfterRun(5, -1, 0), own(3, 10)));
}

TEST(RushArenaClimbTest, TheFlyersNumbersCountHalfToEvenWithinTheClimb) {
    const auto climb = PlanRushArenaClimb(BoardAfterRun(9, 8, 9'250),
                                          RushArenaLeaderboardViewItemData{.rank = 12, .isLocal = true, .score = 100});
    ASSERT_TRUE(climb);
    struct Case {
        float progress;
        RushArenaClimbNumbers shown;
    };
    const Case cases[] = {{-1, {12, 100}},      {0, {12, 100}},  {0.5f, {10, 4'675}},
                          {0.25f, {11, 2'388}}, {1, {9, 9'250}}, {7, {9, 9'250}}};
    for (const Case& c : cases) EXPECT_EQ(RushArenaClimbAt(*climb, c.progress), c.shown) << c.progress;
    // The places gained, counted from the old rank, go 1, 2, 3.
    std::vector<int> gained;
    for (float progress = 0; progress <= 1.f; progress += 0.01f) {
        const int now = 12 - RushArenaClimbAt(*climb, progress).rank;
        if (now > 0 && (gained.empty() || gained.back() != now)) gained.push_back(now);
    }
    EXPECT_THAT(gained, testing::ElementsAre(1, 2, 3));
}

TEST_F(RushArenaTest, TheDaysTicketIsSetAtEachNewDailyInstanceOfTheServerAndNeverAdded) {
    ASSERT_EQ(CardOf(Race().GetState()), Card::Active);
    EXPECT_EQ(Race().GetTicketCount(), 1);
    Get<RushArenaDataRepo>().AddTicket();
    EXPECT_EQ(Race().GetTicketCount(), 2);
    // A refetch within the same day changes nothing.
    Race().RefreshStateAsync();
    RunSeconds(1);
    EXPECT_EQ(Race().GetTicketCount(), 2);
    // The window's end brings the next day, within ten seconds and some.
    host.Clock().Advance(TimeSpan::FromHours(12));
    RunSeconds(12);
    EXPECT_EQ(Race().GetTicketCount(), 1);
}

// A watched advert pays its ticket even when the day's advert was counted while it played.
TEST_F(RushArenaTest, AWatchedAdvertPaysItsTicketWhateverChangedWhileItPlayed) {
    ASSERT_EQ(Race().GetTicketCount(), 1);
    const Future<bool> watching = Race().WatchAdForTicket();
    ASSERT_TRUE(watching.IsPending());
    Get<RushArenaDataRepo>().IncrementRewardedAdsWatched();
    RunFrames(2);
    ASSERT_FALSE(watching.IsPending());
    EXPECT_TRUE(watching.Result());
    EXPECT_EQ(Race().GetTicketCount(), 2);
}

// While the race is active its two boards are listed again a minute after the last listing, and not while it is
// locked; the race's clock runs on the real seconds since its state came.
TEST_F(RushArenaTest, TheBoardsAreListedEachMinuteWhileTheRaceIsActive) {
    const auto listings = [this] {
        return std::ranges::count_if(log.lines, [](const std::string& line) {
            return line.find("Rush Arena records fetched") != std::string::npos;
        });
    };
    ASSERT_EQ(CardOf(Race().GetState()), Card::Active);
    const std::int64_t serverNow = Race().TryGetServerNowMs().value();
    RunSeconds(3.5f);
    EXPECT_NEAR(static_cast<double>(Race().TryGetServerNowMs().value() - serverNow), 3500, 50);

    const auto before = listings();
    RunSeconds(54);
    EXPECT_EQ(listings(), before) << "not before its minute";
    RunSeconds(3);
    EXPECT_EQ(listings(), before + 2) << "the daily board and the event's";

    Get<RemoteConfig>().rushArenaConfig.unlockLevel = 99;
    RunSeconds(125);
    EXPECT_EQ(listings(), before + 2) << "none while locked";
    Get<RemoteConfig>().rushArenaConfig.unlockLevel = 0;
    RunSeconds(61);
    EXPECT_EQ(listings(), before + 4) << "the loop goes on once the race is active again";
}

// A state whose daily or event window is missing leaves that board out, and the race is not available whether it runs
// or waits for its start; with both windows a waiting race shows its countdown.
TEST_F(RushArenaTest, AStateWithoutEitherWindowShowsTheRaceAsNotAvailable) {
    const std::int64_t now = Race().TryGetServerNowMs().value();
    const RushArenaState full{.daily_window = RushArenaDailyWindow{now + 3'600'000, "daily", "daily:1", 0, now},
                              .event_window = RushArenaEventWindow{now + 7'200'000, "event", "event:1", now + 60'000},
                              .server_time_ms = now};
    const auto answered = std::make_shared<RushArenaState>();
    Server().AnswerFirst("rush_arena_get_state",
                         [answered](const std::string&, std::string_view) { return ToJsonText(*answered); });
    const struct {
        bool active, daily, event;
        Card shown;
    } cases[] = {
        {false, true, true, Card::Inactive},      {false, false, true, Card::NotAvailable},
        {false, true, false, Card::NotAvailable}, {true, true, false, Card::NotAvailable},
        {true, false, true, Card::NotAvailable},  {true, true, true, Card::Active},
    };
    for (const auto& [active, daily, event, shown] : cases) {
        *answered = full;
        answered->active = active;
        if (!daily) answered->daily_window.reset();
        if (!event) answered->event_window.reset();
        Race().RefreshStateAsync();
        RunSeconds(1);
        EXPECT_EQ(CardOf(Race().GetState()), shown)
            << "active " << active << ", daily " << daily << ", event " << event;
    }
}

// A daily race whose ticket came on a time ahead, which the game's time then goes back from: that race gives none
// again when it comes, and the races between give theirs.
TEST_F(RushArenaTest, ADailyRaceWhoseTicketCameAheadGivesNoneWhenItComesAndTheRacesBetweenGiveTheirs) {
    const DateTime tuesday = host.Clock().UtcNow();
    const auto spendAt = [&](DateTime utcNow) {
        MoveGameTime(utcNow);
        return SpendEveryTicket(Race());
    };
    ExpectADayPaidAheadToPayOnce(spendAt, tuesday, 1);
}

TEST_F(RushArenaTest, AForcedCardStateShowsWithItsTimersAndBoardsUntilCleared) {
    using enum RushArenaCardDebugState;
    struct Case {
        RushArenaCardDebugState forced;
        Card shown;
        bool startKnown;
        bool endKnown;
        bool boards;
    };
    for (const auto [forced, shown, startKnown, endKnown, boards] :
         {Case{Locked, Card::Locked, false, false, false}, Case{Inactive, Card::Inactive, true, true, false},
          Case{InactiveGrace, Card::Inactive, false, true, false}, Case{Active, Card::Active, false, true, true},
          Case{ActiveGrace, Card::Active, false, false, true}}) {
        SCOPED_TRACE(EnumName(forced));
        Race().DebugApply(forced);
        EXPECT_EQ(CardOf(Race().GetState()), shown);
        EXPECT_EQ(Race().TryGetTimeUntilEventStart().has_value(), startKnown);
        EXPECT_EQ(Race().TryGetRemainingEventTime().has_value(), endKnown);
        EXPECT_EQ((Race().Board(LeaderboardType::Event) != nullptr), boards);
    }
    // The scenarios stand ten seconds from their edge: the event about to start, or the day and the event about to end.
    Race().DebugApply(Inactive);
    EXPECT_EQ(Race().TryGetTimeUntilEventStart(), TimeSpan::FromSeconds(10));
    EXPECT_EQ(Race().TryGetRemainingEventTime(), TimeSpan::FromHours(1));
    Race().DebugApply(Active);
    EXPECT_EQ(Race().TryGetRemainingDailyTime(), TimeSpan::FromSeconds(10));
    EXPECT_EQ(Race().TryGetRemainingEventTime(), TimeSpan::FromSeconds(10));
    RunSeconds(11);
    EXPECT_FALSE(Race().TryGetRemainingEventTime().has_value());
    // The active scenario's board: the player at 250 among twenty made-up rivals, placed above the first who scores
    // no more, and no further rivals merged in.
    Race().DebugSetFakeOpponents(5);
    Race().DebugApply(Active);
    for (const LeaderboardType type : {LeaderboardType::Daily, LeaderboardType::Event}) {
        const auto rows = Race().BoardRows(type);
        ASSERT_EQ(rows.size(), 21u);
        EXPECT_EQ(Race().Board(type)->leaderboard_id,
                  type == LeaderboardType::Daily ? "debug_daily_v1" : "debug_event_v1");
        const auto own = std::ranges::find_if(rows, &RushArenaLeaderboardViewItemData::isLocal);
        ASSERT_NE(own, rows.end());
        EXPECT_EQ(own->rank, 17);
        EXPECT_EQ(own->score, 250);
        EXPECT_EQ(own->ownerId, "debug_me");
        EXPECT_EQ(Race().Board(type)->owner_record.rank, 17);
        EXPECT_EQ(rows[15].score, 268);
        EXPECT_EQ(rows[17].score, 214);
        for (std::size_t index = 0; index < rows.size(); ++index) EXPECT_EQ(rows[index].rank, index + 1);
    }
    Race().DebugClear();
    RunSeconds(2);
    EXPECT_EQ(CardOf(Race().GetState()), Card::Active);
    EXPECT_NE(Race().Board(LeaderboardType::Daily)->leaderboard_id, "debug_daily_v1");
}

// What each of the five states gives the card, whether it opens the race, and what a tap is told otherwise.
TEST(RushArenaStatesTest, EachStateGivesItsCardItsOpeningAndItsMessage) {
    const TimeSpan day = TimeSpan::FromHours(3), event = TimeSpan::FromHours(30), start = TimeSpan::FromMinutes(5);
    RushArenaFeatureDisabledState disabled;
    RushArenaNotAvailableState offline;
    RushArenaLockedState locked;
    RushArenaInactiveState waiting, starting;
    RushArenaActiveState running, dayOver, finished;
    locked.Set(7);
    waiting.Set(true, start);
    starting.Set(false, {});
    running.Set(true, day, true, event, nullptr, nullptr);
    dayOver.Set(false, {}, true, event, nullptr, nullptr);
    finished.Set(true, day, false, {}, nullptr, nullptr);
    const struct {
        const char* name;
        const RushArenaStateBase& state;
        RushArenaCardViewData view;
        bool opens;
        std::string message;
    } cases[] = {
        {"disabled", disabled, {}, false, Loc::Get("RushArenaStateBase/VeilgateRushIsNotAvailable")},
        {"offline",
         offline,
         {.IsCardVisible = true, .IsGrayedOut = true},
         false,
         Loc::Get("Common/PleaseCheckYourInternetConnection")},
        {"locked",
         locked,
         {.IsCardVisible = true, .IsGrayedOut = true, .IsLockActive = true},
         false,
         Loc::Format("Common/UnlocksAtChapter", 7)},
        {"waiting",
         waiting,
         {.IsCardVisible = true, .IsGrayedOut = true, .ShowInactiveTimer = true, .InactiveTimer = start},
         false,
         Loc::Get("RushArenaInactiveState/VeilgateRushIsNotActive")},
        {"starting",
         starting,
         {.IsCardVisible = true, .IsGrayedOut = true, .ShowGraceText = true, .GraceText = "Starting..."},
         false,
         Loc::Get("RushArenaInactiveState/VeilgateRushIsNotActive")},
        {"running",
         running,
         {.IsCardVisible = true,
          .ShowDailyTimer = true,
          .DailyTimer = day,
          .ShowArenaTimer = true,
          .ArenaTimer = event},
         true,
         Loc::Get("RushArenaStateBase/VeilgateRushIsNotAvailable")},
        {"day over",
         dayOver,
         {.IsCardVisible = true, .ShowArenaTimer = true, .ArenaTimer = event},
         true,
         Loc::Get("RushArenaStateBase/VeilgateRushIsNotAvailable")},
        {"finished",
         finished,
         {.IsCardVisible = true, .DailyTimer = day, .ShowGraceText = true, .GraceText = "Finished"},
         true,
         Loc::Get("RushArenaStateBase/VeilgateRushIsNotAvailable")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RushArenaCardViewData view = c.state.GetCardViewData();
        EXPECT_TRUE(view == c.view);
        EXPECT_EQ(c.state.CanOpen(), c.opens);
        EXPECT_EQ(c.state.BlockedMessage(), c.message);
        // A copy is of the same state and gives the same.
        const std::unique_ptr<RushArenaStateBase> copy = c.state.DeepCopy();
        EXPECT_EQ(CardOf(*copy), CardOf(c.state));
        EXPECT_TRUE(copy->GetCardViewData() == view);
        EXPECT_EQ(copy->BlockedMessage(), c.message);
    }
}

// The live state is one object, overwritten each frame; a snapshot is a copy with boards of its own, which a later
// listing doesn't reach.
TEST_F(RushArenaTest, TheCardStateIsOverwrittenEachFrameAndASnapshotKeepsItsOwnBoards) {
    const RushArenaStateBase& live = Race().GetState();
    ASSERT_EQ(CardOf(live), Card::Active);
    const auto& active = static_cast<const RushArenaActiveState&>(live);
    const TimeSpan eventLeft = active.EventTime();
    const std::unique_ptr<RushArenaStateBase> snapshot = Race().GetStateSnapshot();
    const auto& kept = dynamic_cast<const RushArenaActiveState&>(*snapshot);
    ASSERT_TRUE(kept.DailyBoard() && kept.EventBoard());
    EXPECT_NE(kept.DailyBoard(), active.DailyBoard());
    const int keptScore = kept.DailyBoard()->owner_record.score;

    ASSERT_TRUE(Start());
    Play(1900);
    EXPECT_EQ(&Race().GetState(), &live);
    EXPECT_LT(active.EventTime(), eventLeft);
    EXPECT_EQ(active.DailyBoard()->owner_record.score, 1900);
    EXPECT_EQ(kept.EventTime(), eventLeft);
    EXPECT_EQ(kept.DailyBoard()->owner_record.score, keptScore);
    EXPECT_NE(keptScore, 1900);
}

TEST_F(RushArenaTest, ItsUnlockFallsDueAtItsChapterWhileSwitchedOnAndComesUpUntilItIsSeen) {
    using enum FtueTriggerId;
    Get<InventoryDataRepo>().AddExp(1);
    RushArenaConfig& config = Get<RemoteConfig>().rushArenaConfig;
    config.unlockLevel = 7;
    PlayerData& player = Get<PlayerDataRepo>().GetData();
    auto& triggers = Get<FtueTriggerService>();
    const auto isDue = [&] { return std::ranges::count(triggers.Evaluate().provided, RushArenaUnlock) == 1; };

    struct Case {
        int level;
        bool switchedOn;
        bool unlocked;
    };
    // The last opening finds it due again, as it has not been announced yet.
    for (const auto [level, switchedOn, unlocked] : {Case{6, true, false}, Case{7, true, true}, Case{8, true, true},
                                                     Case{30, false, false}, Case{7, true, true}}) {
        SCOPED_TRACE(fmt::format("level {}, switched {}", level, switchedOn ? "on" : "off"));
        player.level = level;
        config.isFeatureActive = switchedOn;
        EXPECT_EQ(Get<RushArenaUnlockProvider>().IsUnlocked(), unlocked);
        EXPECT_EQ(isDue(), unlocked);
        EXPECT_EQ(triggers.IsFeatureUnlocked(RushArenaUnlock), unlocked);
    }
    // Once announced it stays open, and is not announced again.
    triggers.MarkSeen(RushArenaUnlock);
    EXPECT_TRUE(Get<IFTUEService>().HasSeenTrigger("RushArenaUnlock"));
    EXPECT_FALSE(isDue());
    EXPECT_TRUE(triggers.IsFeatureUnlocked(RushArenaUnlock));
}

TEST(RushArenaFakeOpponents, ScoreFromTheTopDownInEvenStepsAndTakeTheNamesInTurn) {
    const auto scores = [](int count) {
        std::vector<int> all;
        for (int index = 0; index < count; ++index)
            all.push_back(RushArenaService::CreateFakeOpponent(index, count).score);
        return all;
    };
    // Halves go to the even neighbour: 1016.5 is 1016 and 909.5 is 910.
    EXPECT_THAT(scores(20), testing::ElementsAre(1070, 1016, 963, 910, 856, 802, 749, 696, 642, 588, 535, 482, 428, 374,
                                                 321, 268, 214, 160, 107, 54));
    EXPECT_THAT(scores(1), testing::ElementsAre(1070));
    // The lowest of many would round to nothing, and scores 1.
    EXPECT_EQ(scores(3000).back(), 1);
    // In single precision 8376 × 1070 / 8467 is 1058.5 exactly, which goes down; reckoned closer it would go up.
    EXPECT_EQ(RushArenaService::CreateFakeOpponent(91, 8467).score, 1058);

    struct Case {
        int index;
        std::string name;
    };
    for (const auto& [index, name] : {Case{0, "Titan"}, Case{7, "Mirage"}, Case{19, "Ace"}, Case{20, "Titan 2"},
                                      Case{24, "Pulse 2"}, Case{40, "Titan 3"}}) {
        const RushArenaRecord rival = RushArenaService::CreateFakeOpponent(index, 50);
        EXPECT_EQ(rival.username, name);
        EXPECT_EQ(rival.owner_id, fmt::format("debug_fake_{}", index));
        EXPECT_EQ(rival.rank, 0);
        EXPECT_EQ(rival.avatar_key, "");
    }
}

TEST_F(RushArenaTest, MadeUpRivalsAreRankedAmongTheServersRowsAndANegativeCountIsNone) {
    const auto served = Race().BoardRows(LeaderboardType::Daily);
    Race().DebugSetFakeOpponents(-3);
    RunSeconds(2);
    EXPECT_EQ(Race().BoardRows(LeaderboardType::Daily).size(), served.size());

    Race().DebugSetFakeOpponents(25);
    RunSeconds(2);
    const auto board = Race().BoardRows(LeaderboardType::Daily);
    ASSERT_EQ(board.size(), served.size() + 25);
    for (std::size_t index = 0; index < board.size(); ++index) {
        EXPECT_EQ(board[index].rank, static_cast<int>(index) + 1);
        if (index > 0) EXPECT_GE(board[index - 1].score, board[index].score);
    }
    EXPECT_EQ(std::ranges::count(board, true, &RushArenaLeaderboardViewItemData::isLocal), 1);
    for (const auto& row : served)
        EXPECT_EQ(std::ranges::count(board, row.ownerId, &RushArenaLeaderboardViewItemData::ownerId), 1);
    const auto titan2 = std::ranges::find(board, "debug_fake_20", &RushArenaLeaderboardViewItemData::ownerId);
    ASSERT_NE(titan2, board.end());
    EXPECT_EQ(titan2->username, "Titan 2");
    EXPECT_EQ(titan2->score, 214);

    // The run's board and the row before it count the rivals alike, so that the place climbed is the one shown.
    ASSERT_TRUE(Start());
    const auto before = std::ranges::find_if(board, &RushArenaLeaderboardViewItemData::isLocal);
    EXPECT_EQ(Race().GetPreRunRow()->rank, before->rank);
    Play(1900);
    ASSERT_TRUE(Race().IsRunResultReady());
    EXPECT_EQ(Race().GetRunBoardRows().size(), board.size());
    EXPECT_TRUE(Race().GetRunBoardRows().front().isLocal);
}

TEST_F(RushArenaTest, PaidEntriesClimbTheirLadderAndTheLastPriceRepeats) {
    InventoryDataRepo& inventory = Get<InventoryDataRepo>();
    inventory.AddGems(1000);
    const auto gemsBefore = inventory.GetData().gems;
    std::vector<int> prices;
    for (int entry = 0; entry < 4; ++entry) {
        prices.push_back(Race().GetEntryGemCost());
        ASSERT_TRUE(Race().TryPurchaseEntry("test"));
    }
    EXPECT_THAT(prices, testing::ElementsAre(50, 100, 200, 200));
    EXPECT_EQ(inventory.GetData().gems, gemsBefore - 550);
    inventory.RemoveGems(inventory.GetData().gems - 100);
    EXPECT_FALSE(Race().TryPurchaseEntry("test"));
    EXPECT_EQ(inventory.GetData().gems, 100);
}

TEST_F(RushArenaTest, NoRunStartsWithoutTheServerAndNoWaitLastsBeyondTenSeconds) {
    for (const Weather weather : {Weather::Offline, Weather::Slow, Weather::Failing}) {
        SetWeather(weather);
        const Future<bool> started = Race().StartRunAsync();
        RunSeconds(10.5f);
        ASSERT_TRUE(started.IsCompleted()) << static_cast<int>(weather);
        EXPECT_FALSE(started.Result());
    }
    SetWeather(Weather::None);
    Play(50);
    EXPECT_FALSE(Race().IsRunSubmitFailed());
    EXPECT_FALSE(Race().IsRunResultReady());
}

// One attempt runs from the start press to the score it sent, under an id of its own in the usual GUID form; the
// score closes it, so a second try sends none.
TEST_F(RushArenaTest, TheFunnelsStepsFromStartToScoreShareTheLastAttemptsId) {
    RushArenaAnalytics& funnel = Get<RushArenaAnalytics>();
    Analytics().events.clear();
    funnel.LogStartAttempt();
    funnel.LogStartAttempt();
    funnel.LogStart();
    funnel.LogSubmitScore("game", 0);
    funnel.LogSubmitScore("game", 3);
    const std::vector<FakeAnalytics::Event> steps = Analytics().Named("rush_arena");
    ASSERT_EQ(steps.size(), 5u);
    const std::string first = steps[0].TextOf("attempt_id"), second = steps[1].TextOf("attempt_id");
    EXPECT_THAT(second, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_NE(first, second);
    EXPECT_EQ(steps[2].TextOf("attempt_id"), second);
    EXPECT_EQ(steps[3].TextOf("attempt_id"), second);
    EXPECT_EQ(steps[3].IntegerOf("score"), 0);
    EXPECT_THROW(steps[4].TextOf("attempt_id"), std::exception);
    // Every step names the boards' instances that it happened on.
    for (const FakeAnalytics::Event& step : steps) {
        EXPECT_EQ(step.TextOf("period_id"), Race().State()->event_window->instance_id);
        EXPECT_EQ(step.TextOf("daily_id"), Race().State()->daily_window->instance_id);
    }
}

TEST_F(RushArenaTest, AnAcceptedScoreRevealsTheNewDailyRankAndIsSentOnce) {
    const int before = OwnDailyRank();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Race().GetPreRunRow());
    EXPECT_EQ(Race().GetPreRunRow()->rank, before);
    Play(1900);
    ASSERT_TRUE(Race().IsRunResultReady());
    EXPECT_EQ(OwnDailyRank(), 1);
    const auto& rows = Race().GetRunBoardRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(rows.front().isLocal);
    EXPECT_EQ(rows.front().score, 1900);
    // The run is spent: a second score for it isn't sent.
    Play(2000);
    EXPECT_EQ(Race().Board(LeaderboardType::Daily)->owner_record.score, 1900);
}

TEST_F(RushArenaTest, AScoreWithNoAnswerMayBeSentAgainAndTheBoardsKeepTheirRows) {
    ASSERT_TRUE(Start());
    const std::size_t rows = Race().BoardRows(LeaderboardType::Daily).size();
    SetWeather(Weather::Slow);
    Play(1900);
    EXPECT_TRUE(Race().IsRunSubmitFailed());
    EXPECT_EQ(Race().BoardRows(LeaderboardType::Daily).size(), rows);
    // A listing that fails keeps the board it had.
    Race().RefreshLeaderboardsAsync();
    RunSeconds(11);
    EXPECT_EQ(Race().BoardRows(LeaderboardType::Daily).size(), rows);

    SetWeather(Weather::None);
    const Task<bool> retried = Race().RetrySubmitScoreAsync();
    RunSeconds(2);
    ASSERT_FALSE(retried.IsPending());
    EXPECT_TRUE(retried.Result());
    EXPECT_FALSE(Race().IsRunSubmitFailed());
    EXPECT_TRUE(Race().IsRunResultReady());
    EXPECT_EQ(OwnDailyRank(), 1);
}

// A score whose new try fails outright is asked about as one that got no answer, and the cover is taken away first.
TEST_F(RushArenaTest, ARetryThatFailsOutrightTakesTheCoverAwayAndAsksAgain) {
    struct BrokenRetry final : IRushArenaRunResultProvider {
        bool IsRunResultReady() const override { return false; }
        std::optional<RushArenaLeaderboardViewItemData> GetPreRunRow() const override { return std::nullopt; }
        const std::vector<RushArenaLeaderboardViewItemData>& GetRunBoardRows() const override { return rows; }
        bool IsRunSubmitFailed() const override { return true; }
        Task<bool> RetrySubmitScoreAsync() override {
            ++tries;
            throw std::runtime_error("the line dropped");
            co_return false;
        }
        std::vector<RushArenaLeaderboardViewItemData> rows;
        int tries = 0;
    } provider;
    Scope& battle = scope.CreateChild();
    battle.AddInstance<IRushArenaRunResultProvider>(provider);
    const auto handler = Factory<WinLoseRushArenaPopupHandler>(battle).Create();
    const auto& covers = Record<ShowBlockingLoadingCommand>();
    const auto& uncovers = Record<HideBlockingLoadingCommand>();
    int finishes = 0;
    const Future<bool> showing = Get<TaskScope>().Spawn(
        handler->Execute({GameModeType::RushArena, GameResult::Win, 40, 0, 0, [&finishes] { ++finishes; }}));
    RunSeconds(12);
    TapOn("Popup_Win_Lose_RushArena/confirmButton");
    RunSeconds(2);
    EXPECT_EQ(provider.tries, 1);
    EXPECT_EQ(covers.size(), 1u);
    EXPECT_EQ(uncovers.size(), 1u);
    EXPECT_TRUE(TryFindShown("Popup_Confirmation"));
    EXPECT_EQ(finishes, 0);
}

// A run whose score reached the server hands the run back as its result is confirmed, once, with the popup still up;
// whoever leaves the battle takes it down.
TEST_F(RushArenaTest, ItsResultHandsTheRunBackOnConfirmAndStaysUp) {
    ASSERT_TRUE(Start());
    Play(1900);
    ASSERT_FALSE(Race().IsRunSubmitFailed());
    int finishes = 0;
    const Future<bool> showing = Get<TaskScope>().Spawn(Get<ISideModeResultPopups>().ShowResult(
        {GameModeType::RushArena, GameResult::Win, 1900, 0, 0, [&finishes] { ++finishes; }}));
    RunSeconds(12);
    TapOn("Popup_Win_Lose_RushArena/confirmButton");
    RunSeconds(1);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(TryFindShown("Popup_Win_Lose_RushArena"));
    EXPECT_TRUE(showing.IsPending());
}

TEST_F(RushArenaTest, AResultWithNoRunToRankShowsNoBoardAndStillBringsInItsButtons) {
    const Future<bool> showing = Get<TaskScope>().Spawn(Get<PopupLoader>().ShowUntilClosed<WinLoseRushArenaPopup>(
        WinLoseRushArenaPopupData{.result = GameResult::Lose, .killCount = 12}));
    RunSeconds(3);
    EXPECT_FALSE(TryFindShown("Popup_Win_Lose_RushArena/rankContainer"));
    EXPECT_FALSE(TryFindShown("Popup_Win_Lose_RushArena/viewItemsButton"));
    ASSERT_TRUE(TryFindShown("Popup_Win_Lose_RushArena/confirmButton"));
    EXPECT_FLOAT_EQ(TryFindShown("Popup_Win_Lose_RushArena/confirmButton")->WorldScale().x, 1);
}

TEST_F(RushArenaTest, TheDevelopersResultFlowStartsAndScoresARunAndShowsItWonUntilConfirmed) {
    auto* popup = Get<PopupLoader>().GetOrLoad<WinLoseRushArenaPopup>();
    ASSERT_TRUE(popup);
    // As many kills as a run can reach at once, so that the server takes the score.
    popup->debugScore = 0;
    Get<TaskScope>().Spawn(popup->TestResultFlowWithScore());
    RunSeconds(12);
    EXPECT_TRUE(Race().IsRunResultReady());
    EXPECT_TRUE(TryFindShown("Popup_Win_Lose_RushArena/victory"));
    EXPECT_TRUE(TryFindShown("Popup_Win_Lose_RushArena/loadedPanel"));
    TapOn("Popup_Win_Lose_RushArena/confirmButton");
    RunSeconds(1);
    EXPECT_FALSE(TryFindShown("Popup_Win_Lose_RushArena"));
}

TEST_F(RushArenaTest, AnAnswerThatDidNotTakeTheScoreIsARefusalAndIsNotRetried) {
    ASSERT_TRUE(Start());
    Server().AddProcedure("rush_arena_submit_score", LocalGameServer::Sealing::RushArena,
                          [](const std::string&, std::string_view) { return std::string(R"({"submitted":false})"); });
    Play(1900);
    EXPECT_FALSE(Race().IsRunSubmitFailed());
    EXPECT_FALSE(Race().IsRunResultReady());
}

// An envelope that breaks ends the start or the score for good, and neither is told as the server being away or
// refusing: the envelope's own failure is told where it breaks.
TEST_F(RushArenaTest, ABrokenEnvelopeEndsTheStartOrTheScoreWithoutBlamingTheServer) {
    const auto blamed = [this] {
        return std::ranges::count_if(log.lines, [](const std::string& line) {
            return line.find("rejected by server") != std::string::npos ||
                   line.find("returned no run_id") != std::string::npos;
        });
    };
    ASSERT_TRUE(Start());
    const auto unsealed = [](std::string answer) {
        return [answer](const std::string&, std::string_view) { return answer; };
    };
    Server().AddProcedure("rush_arena_submit_score", LocalGameServer::Sealing::Plain,
                          unsealed(R"({"submitted":true})"));
    Play(1900);
    EXPECT_FALSE(Race().IsRunSubmitFailed()) << "no retry";
    EXPECT_FALSE(Race().IsRunResultReady());
    Server().AddProcedure("rush_arena_start_run", LocalGameServer::Sealing::Plain, unsealed(R"({"run_id":"r1"})"));
    EXPECT_FALSE(Start());
    const auto submitted = Race().SubmitScoreAsync(100, "game");
    RunSeconds(1);
    ASSERT_TRUE(submitted.IsCompleted());
    EXPECT_FALSE(submitted.Result()) << "the broken start left no run to score";
    EXPECT_EQ(blamed(), 0);
}

// The server's refusal of an envelope ends the start as a broken envelope does, and is logged as the refusal that
// it is, with its statuses and the server's words.
TEST_F(RushArenaTest, AnEnvelopeThatTheServerRefusesIsLoggedAsItsRefusal) {
    Server().AddProcedure("rush_arena_start_run", LocalGameServer::Sealing::RushArena,
                          [](const std::string&, std::string_view) -> std::string {
                              throw GameServerError(400, GameServerError::InvalidArgument,
                                                    "Invalid envelope: nonce seen before");
                          });
    log.warnings.clear();
    EXPECT_FALSE(Start());
    EXPECT_THAT(log.warnings,
                testing::Contains(testing::EndsWith(
                    "Rush Arena start_run rejected (http: 400, grpc: 3): Invalid envelope: nonce seen before")));
}

// The server opens a run only for an entry that the cloud save shows: the day's ticket, the advert's, a paid entry, or
// the gems that pay for the next. Each case is the game's own start; a modified client skips the payment after it.
TEST_F(RushArenaTest, RunsAreOpenedOnlyForTheEntriesThatTheSaveShows) {
    InventoryDataRepo& inventory = Get<InventoryDataRepo>();
    inventory.RemoveGems(inventory.GetData().gems);
    // An honest day: the day's ticket, the advert's, then an entry for 50 gems, each paid once its start is answered.
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Race().TrySpendTicket("test"));
    Play(100);
    Race().GrantAdTicket();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Race().TrySpendTicket("test"));
    Play(110);
    inventory.AddGems(50);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Race().TryPurchaseEntry("test"));
    Play(120);
    // Nothing left to pay with: no run.
    EXPECT_FALSE(Start());
    // A client that scores without paying gets the one run that its gems would pay for, and no other.
    inventory.AddGems(100);
    ASSERT_TRUE(Start());
    Play(1900);
    EXPECT_FALSE(Start());
    EXPECT_EQ(Race().Board(LeaderboardType::Daily)->owner_record.score, 1900);
    // Paying for it later opens nothing more; the next day gives its own ticket again.
    ASSERT_TRUE(Race().TryPurchaseEntry("test"));
    EXPECT_FALSE(Start());
    host.Clock().Advance(TimeSpan::FromHours(12));
    RunSeconds(12);
    EXPECT_TRUE(Start());
}

// Through the game's own sealed call: a score that the run's time can't hold, and one sent after the run's lifetime,
// are refused for good and reach no board.
TEST_F(RushArenaTest, AnImpossibleScoreOrALateOneIsRefusedAndReachesNoBoard) {
    const int before = Race().Board(LeaderboardType::Daily)->owner_record.score;
    // The shipped waves can have sent 1,936 a minute in, and 13 as the run starts.
    for (const auto [minutes, score] :
         {std::pair{4, 1'000'000}, std::pair{31, 50}, std::pair{1, 6000}, std::pair{0, 1608}}) {
        SCOPED_TRACE(score);
        ASSERT_TRUE(Start());
        host.Clock().Advance(TimeSpan::FromMinutes(minutes));
        const auto submitted = Race().SubmitScoreAsync(score, "game");
        RunSeconds(11);
        ASSERT_TRUE(submitted.IsCompleted());
        EXPECT_FALSE(submitted.Result());
        EXPECT_FALSE(Race().IsRunSubmitFailed());
        EXPECT_FALSE(Race().IsRunResultReady());
    }
    Race().RefreshLeaderboardsAsync();
    RunSeconds(11);
    EXPECT_EQ(Race().Board(LeaderboardType::Daily)->owner_record.score, before);
}

// A score that can't be read as a number of kills is refused for good, not taken for a call that got no answer.
TEST_F(RushArenaTest, AScoreThatCantBeReadIsRefused) {
    const RushArenaEnvConfig keys = Get<RushArenaInjectedKeys>().Active();
    const auto call = [&](std::string procedure, std::string inner) {
        Task<ServerReply> reply = Get<GameServerService>().CallSealedAsync(procedure, "submit", inner, keys);
        RunSeconds(1);
        EXPECT_TRUE(reply.IsCompleted());
        return reply.IsCompleted() ? reply.Result() : ServerReply{};
    };
    const ServerReply started = call("rush_arena_start_run", "{}");
    ASSERT_EQ(started.outcome, ServerReply::Outcome::Answered);
    const std::string runId = FromJsonText<RushArenaStartRunResult>(started.text, "start").run_id;
    host.Clock().Advance(TimeSpan::FromMinutes(4));
    const auto submit = [&](std::string_view score) {
        return call("rush_arena_submit_score", fmt::format(R"({{"score":{},"run_id":"{}"}})", score, runId)).outcome;
    };
    for (const std::string_view score : {"2147483648", "1.5", R"("100")"}) {
        SCOPED_TRACE(score);
        EXPECT_EQ(submit(score), ServerReply::Outcome::Refused);
    }
    // None of them scored the run.
    EXPECT_EQ(submit("100"), ServerReply::Outcome::Answered);
}

TEST_F(RushArenaTest, TheDaysEndLeavesOneMailThatPaysTheRanksDailyTier) {
    ASSERT_TRUE(Start());
    Play(1900);
    host.Clock().Advance(TimeSpan::FromHours(12));
    // The mail comes with the inbox's next poll.
    RunSeconds(61);
    InboxService& inbox = Get<InboxService>();
    ASSERT_EQ(inbox.Notifications().size(), 1u);
    const auto mail = Get<RushArenaInboxService>().TryResolve(inbox.Notifications().front());
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->source, RewardSource::RushArenaDaily);
    ASSERT_EQ(mail->rewards.size(), 1u);
    EXPECT_EQ(mail->rewards.front(), (RewardItem{"gem", 300}));
}

TEST_F(RushArenaTest, TheOwnRowKeepsTheServersPlaceAndReadsAsTheHeaderDoesThroughARename) {
    Server().AddProcedure(
        "rush_arena_list_records", LocalGameServer::Sealing::Plain, [](const std::string& userId, std::string_view) {
            return ToJsonText(RushArenaListRecordsResult{
                "daily", {{1, "rival", "Ironwhisk", 900, "avatar_03"}, {2, userId, "Hero77", 700, ""}}});
        });
    ProfileService& profile = Get<ProfileService>();
    profile.SetAvatarKey("avatar_05");
    Race().RefreshLeaderboardsAsync();
    RunSeconds(1);
    const RushArenaRecord& own = Race().Board(LeaderboardType::Daily)->owner_record;
    EXPECT_EQ(std::tuple(own.avatar_key, own.rank, own.score), std::tuple("avatar_05", 2, 700));
    const auto rows = Race().BoardRows(LeaderboardType::Daily);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].username, "Ironwhisk");
    EXPECT_NE(profile.GetDisplayName(), "Hero77");
    EXPECT_EQ(rows[1].username, profile.GetDisplayName());
    EXPECT_EQ(rows[1].avatarKey, "avatar_05");

    // The server's rows still hold the old name until it lists them anew; the board doesn't wait for that.
    const auto renamed = profile.ChangeNameAsync("Ravenwing");
    RunSeconds(1);
    ASSERT_EQ(renamed.Result(), ChangeNameResult::Success);
    EXPECT_EQ(Race().BoardRows(LeaderboardType::Daily)[1].username, "Ravenwing");
}

TEST_F(RushArenaTest, TheMailsBoardSaysWhichTiersPayIt) {
    const auto resolve = [this](std::string board, int rank) {
        return Get<RushArenaInboxService>().TryResolve(
            {"id", "", ToJsonText(RushArenaMailContent{rank, 0, board + ":1", board}), 1001, 0});
    };
    EXPECT_EQ(resolve("rush_arena_daily_2_v1", 3)->rewards.front(), (RewardItem{"gem", 20}));
    // Only "daily" in small letters makes a daily board.
    EXPECT_EQ(resolve("rush_arena_DAILY_v1", 3)->source, RewardSource::RushArenaPeriodic);
    EXPECT_EQ(resolve("rush_arena_DAILY_v1", 3)->rewards.front(), (RewardItem{"coin", 1000}));
    EXPECT_TRUE(resolve("rush_arena_daily_2_v1", 500)->rewards.empty());
    EXPECT_FALSE(Get<RushArenaInboxService>().TryResolve({"id", "", "not json", 1001, 0}));
}

TEST_F(RushArenaTest, TheMailReadsAsTheRankOnItsBoardWithTheRankInItsBody) {
    const auto read = [this](std::string_view contentText) {
        RushArenaInboxContent content{.rank = 9, .title = "left over"};
        const bool resolved =
            Get<RushArenaInboxService>().TryResolve({"id", "", std::string(contentText), 1001, 0}, content);
        return std::pair(resolved, content);
    };
    const auto [daily, dailyContent] = read(ToJsonText(RushArenaMailContent{3, 0, "d:1", "rush_arena_daily_2_v1"}));
    ASSERT_TRUE(daily);
    EXPECT_TRUE(dailyContent.isDaily);
    EXPECT_EQ(dailyContent.rank, 3);
    EXPECT_EQ(dailyContent.title, Loc::Get("RushArenaInbox/VeilgateRushDailyRanking"));
    EXPECT_EQ(dailyContent.body, Loc::Format("RushArenaInbox/DearHeroTheDailyVeilgate", 3));
    EXPECT_EQ(dailyContent.sender, Loc::Get("Common/VeilgateHollowmarkTeam"));
    EXPECT_EQ(dailyContent.rewards, (std::vector<RewardItem>{{"gem", 20}}));

    const auto [event, eventContent] = read(ToJsonText(RushArenaMailContent{3, 0, "e:1", "rush_arena_DAILY_v1"}));
    ASSERT_TRUE(event);
    EXPECT_FALSE(eventContent.isDaily);
    EXPECT_EQ(eventContent.title, Loc::Get("Common/VeilgateRushRanking"));
    EXPECT_EQ(eventContent.body, Loc::Format("RushArenaInbox/DearHeroTheVeilgateRush", 3));

    // What a mail that doesn't resolve leaves is empty, whatever was there before.
    for (const std::string_view text : {"", "not json"}) {
        const auto [resolved, content] = read(text);
        EXPECT_FALSE(resolved);
        EXPECT_EQ(content.rank, 0);
        EXPECT_TRUE(content.title.empty());
    }
}

// The run is asked for first; an entry that can't be paid once it has its id drops that run and offers gems at the
// price that was asked, also when the gems went while the server was answering, or when no price is set.
TEST_F(RushArenaTest, AnEntryThatCantBePaidOnceTheRunHasItsIdDropsTheRunAndOffersGems) {
    struct Case {
        const char* name;
        int gems;
        bool spentDuringTheCall;
        std::vector<int> costs;
        int required;
    };
    const Case cases[] = {{"too few gems", 49, false, {50, 100}, 50},
                          {"gems spent during the call", 50, true, {50, 100}, 50},
                          {"no price set", 1000, false, {}, 0}};
    InventoryDataRepo& inventory = Get<InventoryDataRepo>();
    UseTheDaysTickets();
    const Future<> opening = OpenPopup();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_TRUE(opening.IsPending());
        const auto& shortfalls = Record<ShowInsufficientCurrencyCommand>();
        const auto& toasts = Record<ShowGlobalInfoCommand>();
        const auto& scenes = Record<SceneTransitionCommand>();
        const auto& covers = Record<HideBlockingLoadingCommand>();
        Get<RemoteConfig>().rushArenaConfig.challengeGemCosts = test.costs;
        inventory.RemoveGems(inventory.GetData().gems);
        inventory.AddGems(test.gems);
        Analytics().events.clear();
        TapOn("Popup_RushArena/startButton");
        if (test.spentDuringTheCall) inventory.RemoveGems(inventory.GetData().gems);
        RunSeconds(11);
        ASSERT_EQ(Analytics().Named("rush_arena").size(), 1u);
        EXPECT_EQ(Analytics().Named("rush_arena")[0].TextOf("type"), "start_attempt");
        ASSERT_EQ(shortfalls.size(), 1u);
        EXPECT_EQ(shortfalls[0].currencyType, CollectableIconType::Gem);
        EXPECT_EQ(shortfalls[0].required, test.required);
        EXPECT_EQ(shortfalls[0].context, "rush_arena_ticket");
        EXPECT_EQ(covers.size(), 1u);
        EXPECT_TRUE(toasts.empty()) << (toasts.empty() ? "" : toasts[0].text);
        EXPECT_TRUE(scenes.empty());
        EXPECT_EQ(Race().GetEntryGemCost(), test.required);
        EXPECT_EQ(inventory.GetData().gems, test.spentDuringTheCall ? 0 : test.gems);
        // The dropped run takes no score.
        Play(50);
        EXPECT_FALSE(Race().IsRunResultReady());
        EXPECT_FALSE(Race().IsRunSubmitFailed());
        // Back to the race's popup.
        PressBack();
    }
}

// The popup steps aside for the run and opens again with the menu; the funnel counts one opening for the visit.
TEST_F(RushArenaTest, APopupThatComesBackAfterARunCountsOneOpening) {
    const auto& scenes = Record<SceneTransitionCommand>();
    const Future<> opening = OpenPopup();
    TapOn("Popup_RushArena/startButton");
    RunSeconds(11);
    ASSERT_EQ(scenes.size(), 1u);
    // Here no battle loads, and the menu shows again at once, as it does after a run.
    ASSERT_EQ(log.errors.size(), 1u);
    log.errors.clear();
    EXPECT_FALSE(TextOf("Popup_RushArena/watchAdButton").empty());
    EXPECT_TRUE(opening.IsPending());
    PressBack();
    EXPECT_FALSE(opening.IsPending());
    const auto steps = Analytics().Named("rush_arena");
    EXPECT_EQ(
        std::ranges::count_if(steps, [](const FakeAnalytics::Event& step) { return step.TextOf("type") == "open"; }),
        1);
}

// One start button: it shows the ticket count while a ticket is held and the gem price once the day's advert is used;
// in between only the advert is offered.
TEST_F(RushArenaTest, TheWayInIsOneStartButtonWithTheTicketsOrThePriceAndTheAdvertInBetween) {
    struct Case {
        const char* name;
        int tickets;
        bool adUsed;
        bool start, ticket, buy, ad;
    };
    const Case cases[] = {{"3 tickets", 3, false, true, true, false, false},
                          {"no ticket, the advert left", 0, false, false, false, false, true},
                          {"no ticket, the advert used", 0, true, true, false, true, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.adUsed) Race().GrantAdTicket();
        SpendEveryTicket(Race());
        for (int ticket = 0; ticket < test.tickets; ++ticket) Get<RushArenaDataRepo>().AddTicket();
        const Future<> opening = OpenPopup();
        EXPECT_EQ(TryFindShown("Popup_RushArena/startButton") != nullptr, test.start);
        EXPECT_EQ(TryFindShown("Popup_RushArena/ticketEntryPanel") != nullptr, test.ticket);
        EXPECT_EQ(TryFindShown("Popup_RushArena/buyPanel") != nullptr, test.buy);
        EXPECT_EQ(TryFindShown("Popup_RushArena/watchAdPanel") != nullptr, test.ad);
        if (test.ticket) EXPECT_EQ(TextOf("Popup_RushArena/ticketCountText"), "1/3");
        if (test.buy) EXPECT_EQ(TextOf("Popup_RushArena/buyCostText"), "<sprite name=\"gem_shop_icn\"> 50");
        PressBack();
        EXPECT_FALSE(opening.IsPending());
    }
}

// The board's countdown runs on from the opening: a redraw for a new score reads the boards and tickets again, but
// not the time left, so a board that ended stays finished, and the tab stays where the player put it.
TEST_F(RushArenaTest, ARedrawKeepsTheCountdownOfTheOpeningAndTheBoardShown) {
    Race().DebugApply(RushArenaCardDebugState::Active);
    const Future<> opening = OpenPopup();
    EXPECT_NE(TextOf("Popup_RushArena/eventTimerText"), Loc::Get("Common/Finished"));
    TapOn("Popup_RushArena/eventTab");
    RunSeconds(11);
    EXPECT_EQ(TextOf("Popup_RushArena/eventTimerText"), Loc::Get("Common/Finished"));
    // A new day and event with time to run, and a new score.
    Race().DebugApply(RushArenaCardDebugState::ActiveGrace);
    Race().DebugApply(RushArenaCardDebugState::Active);
    ASSERT_EQ(Race().TryGetRemainingEventTime(), TimeSpan::FromSeconds(10));
    SpendEveryTicket(Race());
    Race().ScoreSubmitted.Emit();
    Settle();
    EXPECT_EQ(TextOf("Popup_RushArena/eventTimerText"), Loc::Get("Common/Finished"));
    EXPECT_TRUE(TryFindShown("Popup_RushArena/watchAdPanel"));
    PressBack();
    EXPECT_FALSE(opening.IsPending());
}

// A row drawn again answers a tap once, with the row that it shows now.
TEST_F(RushArenaTest, ATapOnARowOfTheBoardOrOnTheOwnRowOpensThatPlayerOnceHoweverOftenItWasDrawn) {
    Race().DebugApply(RushArenaCardDebugState::Active);
    const Future<> opening = OpenPopup();
    for (int redraw = 0; redraw < 2; ++redraw) {
        Race().ScoreSubmitted.Emit();
        Settle();
    }
    auto& asked = static_cast<NoProfiles&>(Get<IPlayerProfiles>()).asked;
    TapOn("Popup_RushArena/ownerRow/rowButton");
    Settle();
    EXPECT_THAT(asked, testing::ElementsAre("me"));
    asked.clear();
    TapOn("Popup_RushArena/eventTab");
    Node* first = TryFindShown("Popup_RushArena/boardList")->Get<RecyclingList>().RowNode(0);
    ASSERT_TRUE(first);
    TapOn(first->Find("rowButton"));
    Settle();
    EXPECT_THAT(asked, testing::ElementsAre(Race().BoardRows(LeaderboardType::Event).front().ownerId));
    PressBack();
    EXPECT_FALSE(opening.IsPending());
}

TEST_F(RushArenaTest, ARowThatNamesNobodyOpensNothingAndAsksTheServerNothing) {
    const auto board = std::make_shared<const RushArenaRecordList>(
        RushArenaRecordList{.leaderboard_id = "daily",
                            .records = {{.rank = 1, .username = "Nobody", .score = 50}},
                            .owner_record = {.rank = 2, .owner_id = "own", .score = 10}});
    RushArenaActiveState state;
    state.Set(true, TimeSpan::FromHours(1), true, TimeSpan::FromHours(5), board, board);
    const Future<> opening = Factory<RushArenaHandler>(scope).Execute(state);
    Settle();
    const auto& covers = Record<ShowBlockingLoadingCommand>();
    const auto& toasts = Record<ShowGlobalInfoCommand>();
    Node* first = TryFindShown("Popup_RushArena/boardList")->Get<RecyclingList>().RowNode(0);
    ASSERT_TRUE(first);
    TapOn(first->Find("rowButton"));
    Settle();
    EXPECT_TRUE(static_cast<NoProfiles&>(Get<IPlayerProfiles>()).asked.empty());
    EXPECT_TRUE(covers.empty());
    EXPECT_TRUE(toasts.empty());
    PressBack();
    EXPECT_FALSE(opening.IsPending());
}

} // namespace
} // namespace vg
