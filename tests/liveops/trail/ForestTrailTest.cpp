#include "base/container/Handler.h"
#include "base/records/Records.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "config/remote/RemoteConfig.h"
#include "core/text/Loc.h"
#include "core/text/TimeSpanExtensions.h"
#include "core/util/SeededRandomService.h"
#include "data/events/LiveopsDataRepo.h"
#include "data/events/TreasureHuntDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PanelGroup.h"
#include "engine/world/SpriteRenderer.h"
#include "liveops/InstallLiveops.h"
#include "liveops/events/EventBoardView.h"
#include "liveops/events/EventExchangeQuantityPopup.h"
#include "liveops/events/EventExchangeService.h"
#include "liveops/events/EventIntroPopup.h"
#include "liveops/events/EventMilestoneStrip.h"
#include "liveops/trail/ForestTrailAnalytics.h"
#include "liveops/trail/InstallForestTrail.h"
#include "liveops/trail/TreasureCavePopup.h"
#include "liveops/trail/TreasureHuntBoardHandler.h"
#include "liveops/trail/TreasureHuntBoardService.h"
#include "liveops/trail/TreasureHuntCaveService.h"
#include "liveops/trail/TreasureHuntExchange.h"
#include "liveops/trail/TreasureHuntLiveopsService.h"
#include "liveops/trail/TreasureHuntMagicMovePopup.h"
#include "liveops/trail/TreasureHuntMessages.h"
#include "liveops/trail/TreasureHuntPopup.h"
#include "liveops/trail/TreasureHuntRewardSources.h"
#include "liveops/trail/TreasureHuntSettleHandler.h"
#include "liveops/trail/TreasureHuntThemes.h"
#include "liveops/trail/TreasureHuntVisit.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/visuals/RewardIconDatabase.h"
#include "meta/model/rewards/TooltipMessages.h"
#include "meta/services/rewards/RewardFactory.h"
#include "tests/base/support/LogCapture.h"
#include "tests/liveops/support/SideModesFixture.h"
#include "tests/platform/support/PlatformFakes.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vg {
namespace {

constexpr std::int64_t SeasonOneEnd = 4'000'000'000;

/// The trail's first season, open until long after any test ends.
LiveopsCycleState SeasonOne() {
    LiveopsCycleState cycle;
    cycle.liveOpsType = "forest_trail";
    cycle.seasonId = "s1";
    cycle.liveopsId = "s1_0";
    cycle.attachmentName = "trail_a";
    cycle.eventEndTimestamp = SeasonOneEnd;
    return cycle;
}

/// The schedule's window of the first season, so that the live-ops engine keeps it open as it ticks.
TimedEventAnchor SeasonOneWindow() {
    return {.anchor_id = "s1",
            .event_type = "forest_trail",
            .duration_seconds = SeasonOneEnd,
            .gap_seconds = 86400,
            .attachment_name = "trail_a"};
}

/// The move generator of a visit: the season's seed, past the values that its moves have drawn.
SeededRandomService VisitRng(const TreasureHuntDataRepo& data) {
    SeededRandomService rng(data.GetData().seed);
    rng.Skip(data.GetData().totalPlayerMoveCount);
    return rng;
}

/// A small trail whose every cell pays a point, with one seed colour in the cave and a cheap exchange.
TreasureHuntEventConfig Trail(int columns = 4, int rows = 3) {
    TreasureHuntEventConfig config;
    config.attachmentName = "trail_a";
    config.boardColumns = columns;
    config.boardRows = rows;
    config.cellRewards = {{"Cell", "points", 1}, {"End", "points", 1}, {"Cell2", "points", 1}, {"End2", "points", 1}};
    config.categoryRewards = {{"points", "eventForestPoint", 1, 1}};
    config.caveCollectibles = {{"Red", "eventForestCurrency", 1, 2, 3}};
    config.exchangeItems = {{3, "eventForestCurrency", 1, 2, 1}, {2, "coin", 10, 5, 0}};
    return config;
}

struct WithForestTrail : SideModesFixture {
    WithForestTrail() {
        InstallLiveops(scope);
        InstallForestTrail(scope);
    }
};

class ForestTrailTest : public WithForestTrail {
protected:
    ForestTrailTest() {
        Get<TreasureHuntEventRemoteConfig>().features = {Trail()};
        Get<RemoteConfig>().timedEventsConfig.anchors = {SeasonOneWindow()};
        Boot();
        const LiveopsCycleState cycle = SeasonOne();
        Get<LiveopsDataRepo>().SetCycleState(cycle);
        feature.OnStateChanged(LiveOpState::None, LiveOpState::Active, cycle);
    }
    /// What a visit does first.
    void Visit() {
        board.Initialize(feature.ConfigOrFallback(), VisitRng(data));
        cave.Initialize(board.Config(), board.Rng());
    }
    /// What the cave's board does as it shows the cave: the rules go by the maps of the cave shown.
    std::vector<BoardCellData> ShowCave() {
        TreasureHuntCaveService::CaveBoard built = cave.BuildCaveBoardData();
        cave.SetCaveBoardData(std::move(built.collectiblePositions), std::move(built.cellRewards),
                              std::move(built.colorBigPrize));
        return std::move(built.cells);
    }

    TreasureHuntLiveopsService& feature = Get<TreasureHuntLiveopsService>();
    TreasureHuntBoardService& board = Get<TreasureHuntBoardService>();
    TreasureHuntCaveService& cave = Get<TreasureHuntCaveService>();
    TreasureHuntDataRepo& data = Get<TreasureHuntDataRepo>();
};

TEST(TrailGridTest, ALapIsRolledAgainFromTheSeedAndTheLapCount) {
    const TreasureHuntEventConfig config = Trail(8, 8);
    const BoardLapResult first = TreasureHuntBoardGenerator::ReplayToCurrentLap(config, 77, 3, false);
    const BoardLapResult again = TreasureHuntBoardGenerator::ReplayToCurrentLap(config, 77, 3, false);
    EXPECT_EQ(first.StartPosition, again.StartPosition);
    EXPECT_EQ(first.Rewards, again.Rewards);
    EXPECT_EQ(first.Berries, again.Berries);
    ASSERT_EQ(first.Berries->size(), 6u);
    for (const CellPosition& berry : *first.Berries) {
        EXPECT_NE(berry, first.StartPosition);
        EXPECT_LT(berry.x, 7) << "the end column holds no berry";
    }
    EXPECT_FALSE(first.Rewards.Contains(first.StartPosition));
    const BoardLapResult cave = TreasureHuntBoardGenerator::ReplayToCurrentLap(config, 77, 3, true);
    EXPECT_EQ(cave.StartPosition, first.StartPosition) << "a cave is rolled in the main lap's slot";
    EXPECT_EQ(cave.Collectibles->Size(), 3);
}

// The draws of a lap are part of a saved season: a lap that draws one value more or less moves every later lap.
TEST(TrailGridTest, ALapDrawsTheStartRowEachCellsRewardAndTheShuffle) {
    struct Case {
        const char* name;
        TreasureHuntEventConfig config;
        int draws;
        int rewards;
    };
    TreasureHuntEventConfig noEndRewards = Trail();
    noEndRewards.cellRewards = {{"Cell", "points", 1}, {"End", "points", 0}};
    TreasureHuntEventConfig noCategoryRows = Trail();
    noCategoryRows.categoryRewards.clear();
    const Case cases[] = {
        // The start row, two draws a cell (the start cell's included), and eight for nine cells to shuffle.
        {"every cell", Trail(), 1 + 12 * 2 + 8, 11},
        {"a type weighing nothing draws nothing", noEndRewards, 1 + 9 * 2 + 8, 8},
        {"a category without rows draws once", noCategoryRows, 1 + 12 + 8, 0},
        {"one column has nothing to shuffle", Trail(1, 3), 1 + 3 * 2, 2},
    };
    for (const Case& c : cases) {
        SeededRandomService rolled(5);
        const BoardLapResult lap = TreasureHuntBoardGenerator::RollBoardLap(
            c.config.boardColumns, c.config.boardRows, rolled, c.config, c.config.boardLayout, "Cell", "End", false);
        SeededRandomService skipped(5);
        skipped.Skip(c.draws);
        EXPECT_EQ(rolled.Next(1'000'000), skipped.Next(1'000'000)) << c.name;
        EXPECT_EQ(lap.Rewards.Size(), c.rewards) << c.name;
    }
}

TEST(TrailGridTest, ACaveColoursCellsByEachColoursFirstRowUntilTheCellsRunOut) {
    TreasureHuntEventConfig config = Trail();
    config.caveCollectibles = {{"Red", "a", 1, 1, 2}, {"Red", "b", 1, 1, 5}, {"Blue", "c", 1, 1, 100}};
    const BoardLapResult cave = TreasureHuntBoardGenerator::ReplayToCurrentLap(config, 9, 0, true);
    ASSERT_TRUE(cave.Collectibles);
    int red = 0;
    for (const auto& [cell, color] : *cave.Collectibles) {
        red += color == "Red";
        EXPECT_NE(cell, cave.StartPosition);
        EXPECT_LT(cell.x, 3) << "the end column holds no seed";
    }
    EXPECT_EQ(red, 2);
    // Nine cells before the end column, less the start.
    EXPECT_EQ(cave.Collectibles->Size(), 8);
}

TEST(TrailGridTest, MovesGoRightUpOrDownAndNeverBack) {
    using enum MoveDirection;
    EXPECT_THAT(TreasureHuntBoardGenerator::GetValidDirections({1, 1}, {{0, 1}, {1, 1}}, 4, 3),
                testing::ElementsAre(Right, Up, Down));
    EXPECT_THAT(TreasureHuntBoardGenerator::GetValidDirections({1, 2}, {{1, 1}, {1, 2}}, 4, 3),
                testing::ElementsAre(Right));
    EXPECT_THAT(TreasureHuntBoardGenerator::GetValidDirections({3, 0}, {{3, 1}, {3, 0}}, 4, 3), testing::IsEmpty());
}

// A session can be ready before the schedule has named any season; the season that then starts still shows its look.
TEST_F(WithForestTrail, AnUnderwaterSeasonDressesTheCurrenciesFromItsStart) {
    TreasureHuntEventConfig sea = Trail();
    sea.themeKey = "underwater";
    Get<TreasureHuntEventRemoteConfig>().features = {sea};
    // The season's sprites are the reward pictures' own, as their database gives them.
    Get<RewardIconDatabase>().rewards["EventForestPoint/Underwater"].icon = "icons/event_point";
    Boot();
    auto& feature = Get<TreasureHuntLiveopsService>();
    feature.OnSessionReady({}, 0);
    feature.OnStateChanged(LiveOpState::None, LiveOpState::Active, SeasonOne());
    const auto& display = Get<RewardDisplayService>();
    EXPECT_EQ(display.ToRewardItemData(Reward::EventForestCurrency(1)).face.icon, "trail/underwater/shears");
    EXPECT_EQ(display.ToRewardItemData(Reward::EventForestPoint(1)).face.icon, "icons/event_point");
    EXPECT_EQ(display.ToRewardItemData(Reward::EventMagicForestCurrency(1)).face.icon, "icons/event_magic_shears")
        << "the magic shears keep their own icon in every season";
}

// Before its first season, between windows, the trail still tells its notices of the next window, and its season then
// starts as one the player sees begin.
TEST_F(WithForestTrail, ASessionBeforeAnySeasonSchedulesTheNextWindowsNotices) {
    Get<TreasureHuntEventRemoteConfig>().features = {Trail()};
    Boot();
    auto& feature = Get<TreasureHuntLiveopsService>();
    auto& notifications = Get<FakeNotifications>();
    notifications.scheduled.clear();
    int started = 0;
    const auto startedHeard = feature.OnEventStarted.Subscribe([&](std::int64_t) { ++started; });
    constexpr std::int64_t Hour = 3600;
    feature.OnSessionReady(
        {.state = EventState::Gap, .cycleStart = 0, .eventEnd = 72 * Hour, .nextCycleStart = 96 * Hour}, 80 * Hour);
    EXPECT_EQ(notifications.scheduled.size(), 3U);
    feature.OnStateChanged(LiveOpState::None, LiveOpState::Active, SeasonOne());
    EXPECT_EQ(started, 1);
}

TEST(TreasureHuntThemesTest, AThemeIsFoundByItsExactKeyAndItsTextsFallBackToTheAsset) {
    TreasureHuntBoardTheme first{.themeKey = "sea", .popupTitle = "First sea", .badgeSprite = "sea/first"};
    TreasureHuntBoardTheme second{.themeKey = "sea", .badgeSprite = "sea/second"};
    const TreasureHuntThemeRegistry registry{.themes = {first, second}, .defaultTheme = {.badgeSprite = "forest"}};
    LogCapture log;

    EXPECT_EQ(registry.Get("sea").badgeSprite, "sea/first");
    EXPECT_TRUE(log.warnings.empty());
    EXPECT_EQ(registry.Get("Sea").badgeSprite, "forest");
    EXPECT_THAT(log.warnings,
                testing::ElementsAre("[CONFIG] [TreasureHuntThemeRegistry] Theme key 'Sea' not found, using default"));

    // No language has words for this theme, so its own show; and a text left empty stays empty.
    EXPECT_EQ(registry.Get("sea").PopupTitle(), "First sea");
    EXPECT_EQ(registry.Get("sea").BuyTitle(), "");
}

TEST(TreasureHuntThemesTest, AThemeWithoutCellsOfItsOwnShowsTheDefaultThemesCells) {
    TreasureHuntThemeRegistry registry;
    registry.defaultTheme.cellSprites.fallbackBackground = "forest/tile";
    TreasureHuntBoardTheme sea{.themeKey = "sea"};
    EXPECT_EQ(registry.CellSprites(sea).GetBackgroundSprite("Cell"), "forest/tile");
    sea.cellSprites.cellTypeIcons = {{"Red", "sea/red"}};
    EXPECT_EQ(registry.CellSprites(sea).GetCellTypeIcon("Red"), "sea/red");
    EXPECT_EQ(registry.CellSprites(sea).GetBackgroundSprite("Cell"), "") << "the theme's cells, not a mix";
}

TEST(EventMilestoneStripTest, TheBarEndsOnReachedStepsAndJumpsTheirRewards) {
    // Steps 100 wide, 20 apart after a pad of 10: centres at 60, 180 and 300; rewards 50 wide.
    const int required[] = {10, 20, 40};
    const std::pair<int, float> cases[] = {
        {0, 0},     // nothing spent
        {5, 17.5f}, // half way to the first reward's edge
        {10, 60},   // on the first step: its centre
        {15, 120},  // half way from the first reward's right edge to the second's left
        {20, 180},  // exactly the second
        {40, 300},  // the last step: its centre
        {99, 300},  // past the last step the bar stops there
    };
    for (auto [total, length] : cases)
        EXPECT_FLOAT_EQ(EventMilestoneStrip::FillLength(required, total, 100, 20, 10), length) << total;
    EXPECT_EQ(EventMilestoneStrip::FillLength({}, 50, 100, 20, 10), 0) << "no steps";
}

// The advert pays by itself, so that a trail closed while it plays still gets its shear.
TEST_F(ForestTrailTest, TheTasksAdvertPaysOneMagicShearEvenForTwoTaps) {
    const int shears = data.GetData().magicBladeCount;
    Task<bool> first = board.WatchAdForMagicShear();
    Task<bool> second = board.WatchAdForMagicShear();
    RunFrames(3);
    EXPECT_FALSE(first.IsPending() || second.IsPending());
    EXPECT_EQ(data.GetData().magicBladeCount, shears + 1) << "both adverts played, but only one pays";
    EXPECT_TRUE(data.IsAdWatchedToday());
    Task<bool> later = board.WatchAdForMagicShear();
    RunFrames(3);
    EXPECT_FALSE(later.Result());
    EXPECT_EQ(Get<FakeAds>().rewardedSources, (std::vector<std::string>{"forest_trail_quest", "forest_trail_quest"}))
        << "a third is not even shown";
}

TEST_F(ForestTrailTest, ABoardThatCantBeWalkedLeavesTheEventLocked) {
    Get<TreasureHuntEventRemoteConfig>().features = {Trail(1, 1), Trail(4, 0)};
    for (auto* listener : scope.GetAll<IBootstrapConfigurationCompleted>())
        listener->OnConfigCompleted(Tables(), Get<RemoteConfig>());
    EventContext context;
    context.attachmentName = "trail_a";
    EXPECT_TRUE(feature.IsLocked(context));
    EXPECT_EQ(log.errors.size(), 2u) << "each record left out says so";
    log.errors.clear();
}

// A board of one column starts in its end column: it holds no berries, and any move up or down ends the lap.
TEST_F(ForestTrailTest, ABoardOfOneColumnIsPlayedAndEachMoveEndsItsLap) {
    Get<TreasureHuntEventRemoteConfig>().features = {Trail(1, 3)};
    for (auto* listener : scope.GetAll<IBootstrapConfigurationCompleted>())
        listener->OnConfigCompleted(Tables(), Get<RemoteConfig>());
    EventContext context;
    context.attachmentName = "trail_a";
    EXPECT_FALSE(feature.IsLocked(context));
    Visit();
    board.EnsurePlayerStartPosition();
    const std::vector<BoardCellData> cells = board.BuildBoardData();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_TRUE(std::ranges::none_of(cells, [](const BoardCellData& cell) { return cell.IsBerry; }));
    EXPECT_TRUE(std::ranges::all_of(cells, [](const BoardCellData& cell) { return cell.IsEndColumn; }));
    const MoveOutcome outcome = board.FinishMove(board.TryMove());
    EXPECT_EQ(outcome.Result.Status, MoveStatus::Success);
    EXPECT_TRUE(outcome.ReachedEnd);
    EXPECT_FALSE(outcome.ShouldOpenCave);
    EXPECT_EQ(data.GetData().lapCount, 1);
    EXPECT_TRUE(data.GetData().mainBoardPath.empty());
}

// The lap that opens the cave says so once it has been paid and completed; another lap says nothing.
TEST_F(ForestTrailTest, ALapThatOpensTheCaveSaysSoOnceItIsCompleted) {
    for (const int threshold : {0, 3}) {
        SCOPED_TRACE(threshold);
        TreasureHuntEventConfig config = Trail(1, 3);
        config.berryBonusThreshold = threshold;
        board.Initialize(config, VisitRng(data));
        board.EnsurePlayerStartPosition();
        board.BuildBoardData();
        const int laps = data.GetData().lapCount;
        std::vector<int> lapsWhenPending;
        const Subscription pending = board.OnCavePending.Subscribe([&] {
            EXPECT_TRUE(data.GetData().mainBoardPath.empty());
            lapsWhenPending.push_back(data.GetData().lapCount);
        });
        const MoveOutcome outcome = board.FinishMove(board.TryMove());
        ASSERT_TRUE(outcome.ReachedEnd);
        EXPECT_EQ(outcome.ShouldOpenCave, threshold == 0);
        EXPECT_EQ(lapsWhenPending, threshold == 0 ? std::vector{laps + 1} : std::vector<int>{});
    }
}

TEST_F(ForestTrailTest, ABoardOfAnySizeIsReadAndOnlyOneThatCantBeWalkedIsLeftOut) {
    Get<TreasureHuntEventRemoteConfig>() = FromJson<TreasureHuntEventRemoteConfig>(
        Json::Parse(R"({"features": [{"attachmentName": "trail_a", "boardColumns": 100, "boardRows": 70},
                                     {"attachmentName": "flat", "boardColumns": 8, "boardRows": -2}]})",
                    "test"),
        "test", MissingKeys::Keep);
    for (auto* listener : scope.GetAll<IBootstrapConfigurationCompleted>())
        listener->OnConfigCompleted(Tables(), Get<RemoteConfig>());
    EventContext context;
    context.attachmentName = "trail_a";
    EXPECT_FALSE(feature.IsLocked(context));
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("flat can't be played")));
    log.errors.clear();
    Visit();
    EXPECT_EQ(board.BuildBoardData().size(), 7000u);
}

// A lap walked on a single row: the start, a chosen way that isn't open, a magic and a plain move, and the lap's end.
TEST_F(ForestTrailTest, AWalkLogsItsStartEachMoveARefusedWayAndTheLapsEnd) {
    board.Initialize(Trail(3, 1), VisitRng(data));
    data.GrantMagicShears(2);
    const int shears = data.GetData().bladeCount;
    LogCapture log;
    board.EnsurePlayerStartPosition();
    board.BuildBoardData();
    EXPECT_EQ(board.TryMagicMove(MoveDirection::Up).Status, MoveStatus::AlreadyAtEnd);
    EXPECT_EQ(board.FinishMove(board.TryMagicMove(MoveDirection::Right)).ReachedEnd, false);
    EXPECT_TRUE(board.FinishMove(board.TryMove()).ReachedEnd);
    std::vector<std::string> trail;
    for (const std::string& line : log.lines)
        if (line.find("[ForestTrail]") != std::string::npos) trail.push_back(line.substr(line.find("[ForestTrail]")));
    EXPECT_THAT(trail, testing::IsSupersetOf(std::vector<std::string>{
                           "[ForestTrail] Player start position: (0, 0)",
                           "[ForestTrail] Invalid direction Up",
                           "[ForestTrail] Moved Right: (0,0) → (1,0), magic shears left: 1",
                           fmt::format("[ForestTrail] Moved Right: (1,0) → (2,0), shears left: {}", shears - 1),
                           "[ForestTrail] Main lap completed, total: 1",
                       }));
    const auto at = [&](std::string_view text) {
        return std::ranges::find_if(trail, [&](const std::string& line) { return line.starts_with(text); });
    };
    EXPECT_LT(at("[ForestTrail] Player start"), at("[ForestTrail] Invalid"));
    EXPECT_LT(at("[ForestTrail] Invalid"), at("[ForestTrail] Moved Right: (0,0)"));
    EXPECT_LT(at("[ForestTrail] Moved Right: (1,0)"), at("[ForestTrail] Main lap"))
        << "the lap ends after its last move";
}

TEST_F(ForestTrailTest, TheExchangeRefusesPricesAndAmountsBelowOne) {
    TreasureHuntExchangeContext context(data, {{-5, "gem", 1, 9, 0}, {0, "gem", 1, 9, 0}, {1, "gem", -3, 9, 0}},
                                        nullptr);
    EventExchangeService exchange(context);
    data.AddEventPoints(10);
    for (int index = 0; index < 3; ++index) {
        EXPECT_FALSE(exchange.ExecutePurchase(index));
        EXPECT_EQ(exchange.MostAffordable(index), 0);
    }
    EXPECT_EQ(data.GetData().eventPoints, 10);
}

TEST_F(ForestTrailTest, LeftoverPointsAreSpentByPriorityAndWithinTheLimits) {
    TreasureHuntExchangeContext context(data, Trail().exchangeItems, nullptr);
    EventExchangeService exchange(context);
    data.AddEventPoints(13);
    const std::vector<RewardItem> bought = SpendLeftoverPoints(exchange);
    // Coins come first (priority 0): five units for 10 points, then one of the two shears left for 3.
    const RewardItem coins{"coin", 10};
    EXPECT_THAT(bought, testing::ElementsAre(coins, coins, coins, coins, coins, RewardItem{"eventForestCurrency", 1}));
    EXPECT_EQ(data.GetData().eventPoints, 0);
}

TEST_F(ForestTrailTest, TheSeasonsEndGrantsEachUnitBoughtAsTheTrailsOwnAndWaitsForThePlayerToSeeThem) {
    data.AddEventPoints(13);
    LogCapture log;
    const Future<> settled = Factory<TreasureHuntSettleHandler>(scope).Execute();
    RunFrames(2);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("6 rewards granted, 0 points remaining")));
    std::vector<std::string> sources;
    for (const auto& earned : Analytics().Named("econ_earn")) sources.push_back(earned.TextOf("source"));
    EXPECT_THAT(sources, testing::SizeIs(6));
    EXPECT_THAT(sources, testing::Each(std::string(TreasureHuntRewardSources::TreasureHunt)));
    // Each unit is paid as soon as it is bought, before the next purchase.
    std::string order;
    for (const auto& event : Analytics().events)
        if (event.name == "forest_trail_exchange" || event.name == "econ_earn") order += event.name[0];
    EXPECT_EQ(order, "fefefefefefe");
    EXPECT_TRUE(settled.IsPending()) << "until the rewards are seen";
    RunSeconds(1.5f);
    TapOn("Popup_Reward/closeButton");
    RunSeconds(1);
    EXPECT_FALSE(settled.IsPending());
}

// Every event names the season and what the player holds; a landing also tells what lay on the cell.
TEST_F(ForestTrailTest, TheTrailsEventsDescribeTheSeasonTheCurrenciesAndTheCell) {
    Visit();
    board.EnsurePlayerStartPosition();
    const std::vector<BoardCellData> cells = board.BuildBoardData();
    const auto berry = std::ranges::find_if(cells, &BoardCellData::IsBerry);
    const auto paying = std::ranges::find_if(cells, [](const BoardCellData& cell) { return cell.Reward.has_value(); });
    ASSERT_NE(berry, cells.end());
    ASSERT_NE(paying, cells.end());
    cave.InitCave();
    const std::vector<BoardCellData> caveCells = ShowCave();
    const auto seed = std::ranges::find_if(caveCells, &BoardCellData::IsCollectible);
    ASSERT_NE(seed, caveCells.end());

    ForestTrailAnalytics& events = Get<ForestTrailAnalytics>();
    events.LogLand(MoveDirection::Up, berry->Position, false);
    events.LogMagicLand(MoveDirection::Right, paying->Position, false);
    events.LogLand(MoveDirection::Down, seed->Position, true);
    events.LogOpen(true);
    const auto logged = Analytics().Named("forest_trail_event");
    ASSERT_EQ(logged.size(), 4u);
    struct Expected {
        std::string type, board, tile;
        std::int64_t amount;
        std::size_t parameters;
    };
    const Expected expected[] = {{"land", "normal", "berry", 0, 16},
                                 {"magic_land", "normal", paying->Reward->type, paying->Reward->amount, 16},
                                 {"land", "reward", "seed_Red", 0, 16},
                                 {"open", "reward", "", 0, 15}};
    for (std::size_t i = 0; i < logged.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(logged[i].TextOf("forest_trail_id"), "s1");
        EXPECT_EQ(logged[i].IntegerOf("forest_trail_seed"), data.GetData().seed);
        EXPECT_EQ(logged[i].IntegerOf("playable_curr_count"), data.GetData().bladeCount);
        EXPECT_EQ(logged[i].TextOf("type"), expected[i].type);
        EXPECT_EQ(logged[i].TextOf("board_type"), expected[i].board);
        EXPECT_EQ(logged[i].TextOf("tile_type"), expected[i].tile);
        EXPECT_EQ(logged[i].IntegerOf("tile_amount"), expected[i].amount);
        EXPECT_EQ(logged[i].parameters.size(), expected[i].parameters);
    }
    EXPECT_EQ(logged[0].TextOf("direction"), "up");
    EXPECT_EQ(logged[3].IntegerOf("x_coordinate"), cave.GetCaveCurrentPosition().x);

    TreasureHuntExchangeContext context(data, Trail().exchangeItems, nullptr, &events);
    EventExchangeService exchange(context);
    data.AddEventPoints(5);
    ASSERT_TRUE(exchange.ExecutePurchase(1));
    const auto bought = Analytics().Named("forest_trail_exchange");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].TextOf("reward_id"), "coin");
    EXPECT_EQ(bought[0].IntegerOf("point_spent_on_exchange"), 2);
    EXPECT_EQ(bought[0].IntegerOf("point_count"), 3) << "the balance after the spend";
    EXPECT_EQ(bought[0].parameters.size(), 12u);
}

// The marker wears the character of the season's theme, on the cave's board as on the main one, and rests in its idle
// pose.
TEST_F(WithForestTrail, TheMarkerWearsTheCharacterOfItsSeasonsTheme) {
    TreasureHuntEventConfig sea = Trail();
    sea.themeKey = "underwater";
    Get<TreasureHuntEventRemoteConfig>().features = {sea};
    Boot();
    auto& feature = Get<TreasureHuntLiveopsService>();
    const LiveopsCycleState cycle = SeasonOne();
    Get<LiveopsDataRepo>().SetCycleState(cycle);
    feature.OnStateChanged(LiveOpState::None, LiveOpState::Active, cycle);
    auto& board = Get<TreasureHuntBoardService>();
    auto& cave = Get<TreasureHuntCaveService>();
    board.Initialize(feature.ConfigOrFallback(), VisitRng(Get<TreasureHuntDataRepo>()));
    cave.Initialize(board.Config(), board.Rng());
    EXPECT_EQ(cave.ActiveThemeKey(), "underwater");
    const std::string& character = Get<TreasureHuntThemeRegistry>().Get("underwater").characterSprite;
    ASSERT_FALSE(character.empty());
    const auto worn = [](const EventBoardView& view) {
        const Sprite* sprite = view.Token().Find<SpriteRenderer>("character").GetSprite();
        return sprite ? sprite->name : std::string();
    };

    auto* main = Popups().GetOrLoad<TreasureHuntPopup>();
    Factory<TreasureHuntBoardHandler>(scope).Execute();
    RunSeconds(2);
    ASSERT_TRUE(main && main->IsShowing());
    EXPECT_EQ(worn(main->Board()), character);
    EXPECT_EQ(main->Board().Token().GetInChildren<Animator>().CurrentClip(), TreasureHuntVisit::MarkerIdleClip)
        << "it stands at rest where it was placed";
    main->OnClosePressed();
    RunSeconds(2);

    cave.BuildCaveBoardData();
    Get<TreasureHuntDataRepo>().AddToCaveBoardPath(cave.GetCaveCurrentPosition());
    Factory<TreasureHuntBoardHandler>(scope).Execute();
    RunSeconds(2);
    auto* cavePopup = Popups().GetOrLoad<TreasureCavePopup>();
    ASSERT_TRUE(cavePopup && cavePopup->IsShowing()) << "an unfinished cave opens first";
    EXPECT_EQ(worn(cavePopup->Board()), character);
}

// The event's end closes the trail once: a cave on show tells its close, and the board behind it tells none.
TEST_F(ForestTrailTest, TheEventsEndInACaveTellsOneCloseOfTheCave) {
    Visit();
    cave.BuildCaveBoardData();
    data.AddToCaveBoardPath(cave.GetCaveCurrentPosition());
    ASSERT_TRUE(cave.HasIncompleteCave());
    Factory<TreasureHuntBoardHandler>(scope).Execute();
    RunSeconds(2);
    feature.OnStateChanged(LiveOpState::Active, LiveOpState::PendingComplete, {});
    RunSeconds(3);
    std::vector<std::pair<std::string, std::string>> told;
    for (const auto& event : Analytics().Named("forest_trail_event"))
        told.emplace_back(event.TextOf("type"), event.TextOf("board_type"));
    EXPECT_THAT(told, testing::ElementsAre(testing::Pair("open", "reward"), testing::Pair("close", "reward")));
}

// Moves, purchases, exchanges and restarts in a seeded order: a lap is paid once, and nothing is ever made out of
// nothing. Every point on the board is worth one, so what the laps pay is what the cells walked hold.
// The end column shows what it pays from the start, under a lock that the marker's arrival takes off.
TEST_F(ForestTrailTest, TheEndColumnIsLockedUntilTheMarkerReachesIt) {
    Visit();
    board.EnsurePlayerStartPosition();
    TaskScope owner(Get<Scheduler>());
    const auto visit = Factory<TreasureHuntVisit>(scope).Create(owner);
    const auto lockedOf = [&](const std::vector<EventBoardCell>& cells) {
        std::vector<CellPosition> locked;
        for (const EventBoardCell& cell : cells)
            if (cell.locked) locked.push_back(cell.position);
        return locked;
    };
    std::vector<EventBoardCell> cells = visit->ToViewCells(board.BuildBoardData());
    EXPECT_THAT(lockedOf(cells), testing::ElementsAre(CellPosition{3, 0}, CellPosition{3, 1}, CellPosition{3, 2}));
    for (const EventBoardCell& cell : cells)
        if (cell.locked) EXPECT_FALSE(cell.icon.empty()) << "its reward shows through the lock";

    data.AddToMainBoardPath({1, 0});
    data.AddToMainBoardPath({2, 0});
    data.AddToMainBoardPath({3, 0});
    EXPECT_THAT(lockedOf(visit->ToViewCells(board.BuildBoardData())),
                testing::ElementsAre(CellPosition{3, 1}, CellPosition{3, 2}));
}

// A cell shows what it holds once it is open, on the tile of its reward's own card; a hidden one shows neither, and the
// end column shows its rewards on their cards from the start.
TEST_F(ForestTrailTest, AnOpenCellShowsItsRewardOnTheTileOfTheRewardsCard) {
    Visit();
    board.EnsurePlayerStartPosition();
    TaskScope owner(Get<Scheduler>());
    const auto visit = Factory<TreasureHuntVisit>(scope).Create(owner);
    const auto cardOf = [&](CellPosition position) {
        return Get<RewardDisplayService>().ToRewardItemData(
            Get<RewardFactory>().Create(*board.TryGetCellReward(position)));
    };
    const auto viewOf = [&](CellPosition position) {
        for (const EventBoardCell& cell : visit->ToViewCells(board.BuildBoardData()))
            if (cell.position == position) return cell;
        return EventBoardCell{};
    };
    std::optional<CellPosition> plain;
    for (const BoardCellData& cell : board.BuildBoardData())
        if (!plain && cell.Position.x == 1 && !cell.IsBerry && cell.Reward) plain = cell.Position;
    ASSERT_TRUE(plain);

    const EventBoardCell hidden = viewOf(*plain);
    EXPECT_TRUE(hidden.icon.empty());
    EXPECT_NE(hidden.tile, cardOf(*plain).face.background);
    data.AddToMainBoardPath(*plain);
    const EventBoardCell open = viewOf(*plain);
    EXPECT_EQ(open.icon, cardOf(*plain).face.icon);
    EXPECT_EQ(open.amount, "x1");
    EXPECT_EQ(open.tile, cardOf(*plain).face.background);
    EXPECT_FALSE(open.collected);

    const CellPosition end{3, 0};
    EXPECT_EQ(viewOf(end).tile, cardOf(end).face.background);
    EXPECT_TRUE(viewOf(end).locked);
}

// On the board a locked cell lies under a shade and a lock, both gone once the marker has reached it.
TEST_F(ForestTrailTest, ALockedCellIsShadedAndLockedOnTheBoardUntilReached) {
    Visit();
    Factory<TreasureHuntBoardHandler>(scope).Execute();
    RunSeconds(2);
    EventBoardView& view = Popups().GetOrLoad<TreasureHuntPopup>()->Board();
    const CellPosition from = board.GetMainBoardPosition();
    const CellPosition end{3, from.y};
    const auto locked = [&](CellPosition position) {
        const Node& cell = *view.FindCell(position);
        return std::pair(cell.Find("lockOverlay").IsActiveSelf(), cell.Find("lock").IsActiveSelf());
    };
    EXPECT_EQ(locked(end), std::pair(true, true));
    EXPECT_EQ(locked({1, from.y}), std::pair(false, false));

    TaskScope owner(Get<Scheduler>());
    const auto visit = Factory<TreasureHuntVisit>(scope).Create(owner);
    std::vector<BoardCellData> cells = board.BuildBoardData();
    const Future<> step = owner.Spawn(visit->StepMarker(&view, &cells, end));
    while (step.IsPending()) RunSeconds(1 / 60.f);
    EXPECT_EQ(locked(end), std::pair(false, false));
}

// The cell that the marker walks to opens as it sets off, and swells to a quarter more once the marker stands on it.
TEST_F(ForestTrailTest, ALandingCellOpensAsTheMarkerSetsOffAndSwellsWhenItArrives) {
    Visit();
    Factory<TreasureHuntBoardHandler>(scope).Execute();
    RunSeconds(2);
    EventBoardView& view = Popups().GetOrLoad<TreasureHuntPopup>()->Board();
    TaskScope owner(Get<Scheduler>());
    const auto visit = Factory<TreasureHuntVisit>(scope).Create(owner);
    std::vector<BoardCellData> cells = board.BuildBoardData();
    const CellPosition from = board.GetMainBoardPosition();
    const CellPosition to{from.x + 1, from.y};
    const Node& cell = *view.FindCell(to);
    const Sprite* closed = cell.Find<SpriteRenderer>("tile").GetSprite();

    const Future<> step = owner.Spawn(visit->StepMarker(&view, &cells, to));
    RunSeconds(1 / 60.f);
    const Sprite* open = cell.Find<SpriteRenderer>("tile").GetSprite();
    EXPECT_NE(open, closed) << "open before the marker is there";
    EXPECT_NE(view.Token().LocalPosition(), view.CellPoint(to));
    float largest = 0;
    while (step.IsPending()) {
        RunSeconds(1 / 60.f);
        if (view.Token().LocalPosition() == view.CellPoint(to)) largest = std::max(largest, cell.Scale().x);
    }
    EXPECT_GE(largest, 1.25f * view.CellSize().x) << "the cell swells under the marker";
    EXPECT_FLOAT_EQ(cell.Scale().x, view.CellSize().x);
    EXPECT_EQ(cell.Find<SpriteRenderer>("tile").GetSprite(), open);

    // The shears cut a bush on the way in, but the start column and the end column have none.
    const auto leaves = [&](CellPosition position) {
        return view.FindCell(position)->Find<ParticleEmitter>("bushParticle").ParticleCount();
    };
    EXPECT_GT(leaves(to), 0u);
    for (const CellPosition bare : {CellPosition{3, from.y}, CellPosition{0, (from.y + 1) % 3}}) {
        const Future<> again = owner.Spawn(visit->StepMarker(&view, &cells, bare));
        RunSeconds(1 / 60.f);
        EXPECT_EQ(leaves(bare), 0u) << bare.x << "," << bare.y;
        while (again.IsPending()) RunSeconds(1 / 60.f);
    }
}

// The cells whose hidden rewards come out at the end of a lap burst with light, and only those.
TEST_F(ForestTrailTest, TheCellsRevealedAtALapsEndBurstWithLight) {
    Visit();
    Factory<TreasureHuntBoardHandler>(scope).Execute();
    RunSeconds(2);
    EventBoardView& view = Popups().GetOrLoad<TreasureHuntPopup>()->Board();
    TaskScope owner(Get<Scheduler>());
    const auto visit = Factory<TreasureHuntVisit>(scope).Create(owner);
    std::vector<BoardCellData> cells = board.BuildBoardData();
    const auto light = [&](CellPosition position) {
        return view.FindCell(position)->Find<ParticleEmitter>("collectibleVfx").ParticleCount();
    };
    // Nothing waits for the cells to turn: the rewards come next at once.
    visit->Reveal(false, view, cells, {{1, 0}, {2, 1}});
    RunSeconds(1 / 60.f);
    EXPECT_GT(light({1, 0}), 0u);
    EXPECT_GT(light({2, 1}), 0u);
    EXPECT_EQ(light({1, 1}), 0u);
}

// A reward cell of a piece or a rune that the tables don't know shows nothing on it.
TEST_F(ForestTrailTest, ACellOfAPieceOrARuneThatTheTablesDontKnowShowsNoReward) {
    Visit();
    TaskScope owner(Get<Scheduler>());
    const auto visit = Factory<TreasureHuntVisit>(scope).Create(owner);
    const auto cell = [](int column, std::string reward) {
        return BoardCellData{.Position = {column, 0}, .Reward = RewardItem{std::move(reward), 3}, .IsRevealed = true};
    };
    const std::vector<EventBoardCell> shown =
        visit->ToViewCells({cell(0, "eqp_retired_epic"), cell(1, "rune_retired_rare"), cell(2, "eqp_pistol_epic")});
    ASSERT_EQ(shown.size(), 3u);
    // A piece of gear reads one, whatever its count.
    for (const int unknown : {0, 1}) {
        EXPECT_EQ(shown[unknown].icon, "") << unknown;
        EXPECT_EQ(shown[unknown].amount, "") << unknown;
    }
    EXPECT_NE(shown[2].icon, "");
    EXPECT_EQ(shown[2].amount, "x1");
}

// A cell of a hero's shards shows the mark of the hero's tier over its icon; a piece of gear, even an S-tier one, and a
// coin show none.
TEST_F(ForestTrailTest, ACellOfAHerosShardsShowsTheHerosTierMark) {
    Visit();
    Factory<TreasureHuntBoardHandler>(scope).Execute();
    RunSeconds(2);
    EventBoardView& board = Popups().GetOrLoad<TreasureHuntPopup>()->Board();
    const RewardDisplayService& display = Get<RewardDisplayService>();
    EXPECT_EQ(WorldRewardTierIcon(display.ToRewardItemData(Reward::HeroShard("hero_amber", 3))), "icons/tier_s");
    EXPECT_EQ(WorldRewardTierIcon(display.ToRewardItemData(Reward::Coin(3))), "");
    const std::string sTierGear = "eqp_rail_gun";
    ASSERT_FALSE(
        display.ToRewardItemData(Reward::Equipment(sTierGear, EquipmentRarity::Epic, 1, 1)).face.tierIcon.empty());
    EXPECT_EQ(WorldRewardTierIcon(display.ToRewardItemData(Reward::Equipment(sTierGear, EquipmentRarity::Epic, 1, 1))),
              "");

    board.Build({{.position = {0, 0}, .icon = "icons/coin", .tier = "icons/tier_s"},
                 {.position = {1, 0}, .icon = "icons/coin"}});
    EXPECT_TRUE(board.FindCell({0, 0})->Find("tier").IsActiveSelf());
    EXPECT_FALSE(board.FindCell({1, 0})->Find("tier").IsActiveSelf());
}

// A seed's tooltip is named by the theme, or by the trail's own word when the theme names none.
TEST_F(ForestTrailTest, ASeedsTooltipTakesTheTrailsWordWhenTheThemeNamesNone) {
    Visit();
    TaskScope owner(Get<Scheduler>());
    const auto visit = Factory<TreasureHuntVisit>(scope).Create(owner);
    std::vector<std::string> titles;
    auto route = Get<Router>().Subscribe<ShowInfoTooltipCommand>(
        [&](const ShowInfoTooltipCommand& tip) { titles.push_back(tip.title); });
    const std::vector<BoardCellData> cells{{.Position = {1, 1}, .IsCollectible = true, .CollectibleColor = "Red"}};
    auto& themes = const_cast<TreasureHuntThemeRegistry&>(Get<TreasureHuntThemeRegistry>());
    TreasureHuntBoardTheme& theme = const_cast<TreasureHuntBoardTheme&>(themes.Get(board.ActiveThemeKey()));
    const std::string named = theme.CollectibleTooltipTitle();
    visit->ShowCellInfo(true, cells, {1, 1}, {});
    theme.collectibleTooltipTitle.clear();
    visit->ShowCellInfo(true, cells, {1, 1}, {});
    ASSERT_FALSE(named.empty());
    EXPECT_THAT(titles, testing::ElementsAre(named, Loc::Get("TreasureHunt/Collectible")));
    EXPECT_FALSE(titles.back().empty());

    // A seed or a berry that the marker has been on still tells what it is.
    titles.clear();
    const std::vector<BoardCellData> walked{
        {.Position = {1, 1}, .IsCollectible = true, .CollectibleColor = "Red", .IsVisited = true},
        {.Position = {2, 1}, .IsBerry = true, .IsVisited = true}};
    visit->ShowCellInfo(true, walked, {1, 1}, {});
    visit->ShowCellInfo(false, walked, {2, 1}, {});
    EXPECT_THAT(titles, testing::ElementsAre(Loc::Get("TreasureHunt/Collectible"), theme.BerryTooltipTitle()));
}

TEST_F(ForestTrailTest, ASeededRandomRunNeverPaysALapTwiceNorCreatesCurrencies) {
    for (int seed = 1; seed <= 20; ++seed) {
        SeededRandomService dice(seed);
        Visit();
        int laps = data.GetData().lapCount;
        for (int step = 0; step < 200; ++step) {
            const auto before = data.GetData();
            const std::int64_t gems = Get<InventoryDataRepo>().GetData().gems;
            int paidShears = 0;
            switch (dice.Next(6)) {
            case 0:
            case 1: {
                board.EnsurePlayerStartPosition();
                board.BuildBoardData();
                if (cave.HasIncompleteCave()) {
                    ShowCave();
                    cave.FinishMove(cave.TryCaveMove());
                } else {
                    const MoveOutcome outcome = board.FinishMove(board.TryMove());
                    if (outcome.ShouldOpenCave) {
                        cave.InitCave();
                        cave.BuildCaveBoardData();
                    }
                }
                break;
            }
            case 2: data.GrantShears(paidShears = 3); break;
            case 3: {
                TreasureHuntExchangeContext context(data, board.Config().exchangeItems, nullptr);
                EventExchangeService exchange(context);
                SpendLeftoverPoints(exchange);
                break;
            }
            case 4: Visit(); break; // a restart rebuilds everything from the save
            default: data.ClearQueues(); break;
            }
            const auto& after = data.GetData();
            ASSERT_LE(after.lapCount, laps + 1) << "seed " << seed;
            laps = after.lapCount;
            ASSERT_GE(after.bladeCount, 0);
            ASSERT_GE(after.eventPoints, 0);
            // A step grows the points by at most what a lap holds, and only when a lap ended.
            if (after.lapCount == before.lapCount) {
                ASSERT_LE(after.eventPoints, before.eventPoints) << "seed " << seed << " step " << step;
                ASSERT_LE(after.bladeCount, before.bladeCount + paidShears);
            }
            ASSERT_LE(after.eventPoints, before.eventPoints + 2 * 4 * 3) << "seed " << seed;
            ASSERT_EQ(Get<InventoryDataRepo>().GetData().gems, gems);
        }
    }
}

// A cave whose path and prize pay the same currency shows it once, with both amounts.
TEST_F(ForestTrailTest, ACavesPathRewardsAndPrizesShowAsOneListWithLikeOnesMerged) {
    TreasureHuntEventConfig config = Trail();
    config.categoryRewards = {{"points", "eventForestCurrency", 1, 1}};
    config.caveCollectibles = {{"Red", "eventForestCurrency", 1, 2, 20}}; // every cell but the start and the end
    board.Initialize(config, VisitRng(data));
    cave.Initialize(board.Config(), board.Rng());
    ShowCave();
    const CellPosition start = cave.GetCaveCurrentPosition();
    ASSERT_EQ(start.x, 0);
    for (const CellPosition cell : {CellPosition{1, 0}, CellPosition{1, 1}, CellPosition{1, 2}, CellPosition{2, 2}})
        data.AddToCaveBoardPath(cell);
    data.AddToCaveBoardPath({3, 2});
    const MoveOutcome outcome = cave.FinishMove({MoveStatus::Success, MoveDirection::Right, {2, 2}, {3, 2}});
    ASSERT_TRUE(outcome.ReachedEnd);
    ASSERT_EQ(outcome.GrantedRewards.size(), 1u) << "the end cell's shear and the seeds' prize of two, merged";
    EXPECT_EQ(outcome.GrantedRewards[0].kind, RewardKind::EventForestCurrency);
    EXPECT_EQ(outcome.GrantedRewards[0].amount, 3);
}

TEST_F(ForestTrailTest, ACaveUnderWayIsRebuiltTheSameAfterARestart) {
    Visit();
    data.AddToCaveBoardPath({0, 1});
    ShowCave();
    const auto colors = cave.GetUniqueCollectibleColors();
    const auto prize = cave.TryGetColorBigPrize("Red");
    const MoveResult moved = cave.TryCaveMove();
    ASSERT_EQ(moved.Status, MoveStatus::Success);
    Visit();
    EXPECT_TRUE(cave.HasIncompleteCave());
    cave.BuildCaveBoardData();
    EXPECT_TRUE(cave.GetUniqueCollectibleColors().empty()) << "the rules know a cave's maps once it is shown";
    EXPECT_FALSE(cave.TryGetColorBigPrize("Red"));
    ShowCave();
    EXPECT_EQ(cave.GetCaveCurrentPosition(), moved.ToPosition);
    EXPECT_EQ(cave.GetUniqueCollectibleColors(), colors);
    EXPECT_EQ(cave.TryGetColorBigPrize("Red"), prize);
}

} // namespace
} // namespace vg

namespace vg {
namespace {

/// Well clear of any popup's panel.
constexpr Vec2 BesideThePanel{10, 10};

// Both of the trail's screens dress in the season's theme: headers, backgrounds, the currencies' icons, the buy label
// and, in the cave, the empty look of each colour's marks by the colour's place.
TEST_F(WithForestTrail, TheTrailAndItsCaveWearTheirThemeFromHeaderToBottomBar) {
    Boot();
    TreasureHuntSessionSettings session;
    TreasureHuntBoardTheme& theme = Get<TreasureHuntThemeRegistry>().themes.at(1);
    ASSERT_EQ(theme.themeKey, "underwater");
    theme.caveEmptySlotSprites = {"ui/check"};
    const auto sprite = [](const Node& popup, std::string_view name) {
        const Sprite* shown = popup.Find<Image>(name).GetSprite();
        return shown ? shown->name : std::string();
    };

    auto& trail =
        Open<TreasureHuntPopup>(TreasureHuntPopup::Key, {.ThemeKey = "underwater", .controls = {.session = &session}});
    const Node& main = trail.GetNode();
    for (const auto& [name, expected] : std::vector<std::pair<std::string_view, std::string>>{
             {"headerImage", theme.popupHeader},
             {"headerBackgroundImage", theme.headerBackground},
             {"shearIcon", theme.forestCurrencyIcon},
             {"milestoneIcon", theme.forestCurrencyIcon},
             {"buyShearButton/icon", theme.forestCurrencyIcon},
             {"shearIconBackground", theme.forestCurrencyIconBackground},
             {"bottomBarBackground", theme.bottomBarBackground},
             {"bottomBarBackgroundHeader", theme.bottomBarBackgroundHeader},
             {"boardBehindBackground", theme.boardBehindBackground},
             {"pointsIcon", theme.basketIcon}})
        EXPECT_EQ(sprite(main, name), expected) << name;
    EXPECT_EQ(main.Find<Label>("buyShearButton/label").Text(), theme.BuyButtonLabel());
    EXPECT_EQ(sprite(main, "arrowBackground"), TrailMoveControls::NormalArrowSprite);
    trail.Controls().SetAutoMode(true);
    EXPECT_EQ(sprite(main, "arrowBackground"), TrailMoveControls::AutoArrowSprite) << "auto play lights the arrow";
    trail.Controls().SetAutoMode(false);
    trail.Hide();
    Settle();

    SeedDisplayItem red{.color = "Red", .icon = "trail/underwater/seed_red"};
    SeedDisplayItem blue{.color = "Blue", .icon = "trail/underwater/seed_blue", .collected = 1};
    auto& cave = Open<TreasureCavePopup>(
        TreasureCavePopup::Key, {.ThemeKey = "underwater", .controls = {.session = &session}, .seeds = {red, blue}});
    const Node& grotto = cave.GetNode();
    for (const auto& [name, expected] : std::vector<std::pair<std::string_view, std::string>>{
             {"headerImage", theme.caveHeader},
             {"headerBackgroundImage", theme.caveHeaderBackground},
             {"bottomBackground", theme.caveBottomBackground},
             {"bottomBackgroundHeader", theme.caveBottomBackgroundHeader},
             {"boardBehindBackground", theme.caveBoardBehindBackground},
             {"rewardBehindBackground", theme.caveRewardBehindBackground},
             {"magicButton/icon", theme.caveCurrencyIcon},
             {"Red/mark1", "ui/check"},
             {"Blue/mark1", blue.icon},
             {"Blue/mark2", blue.icon}})
        EXPECT_EQ(sprite(grotto, name), expected) << name;
    EXPECT_EQ(grotto.Find("Red/mark1").Alpha(), 1.f) << "the theme's empty look shows whole";
    EXPECT_LT(grotto.Find("Blue/mark2").Alpha(), 0.5f) << "a group beyond the theme's list shows a shadow of its seed";
    EXPECT_EQ(grotto.Find("Blue/mark1").Alpha(), 1.f) << "a seed collected before shows whole";
}

// The seed that fills a colour's last mark plays the group's completion clip; one short of it plays nothing.
TEST_F(WithForestTrail, ASeedGroupFilledByAFlightPlaysItsCompletionClip) {
    Boot();
    SeedDisplayItem red{.color = "Red", .icon = "trail/default/seed_red", .collected = 1};
    auto& cave = Open<TreasureCavePopup>(TreasureCavePopup::Key, {.seeds = {red}});
    const auto clip = [&] { return std::string(cave.GetNode().Find("seedSlots/Red").Get<Animator>().CurrentClip()); };
    TaskScope owner(Get<Scheduler>());
    for (const char* expected : {"", TreasureCavePopup::CompleteClip.data()}) {
        const Future<> flight = owner.Spawn(cave.AnimateSeedCollect("Red", Vec2{540, 960}));
        RunSeconds(1);
        ASSERT_FALSE(flight.IsPending());
        EXPECT_EQ(clip(), expected);
    }
}

// Without a point to fly from, a seed still fills its mark, but the group it completes stays quiet; a full group takes
// no more seeds and shows no flight.
TEST_F(WithForestTrail, ASeedThatDidNotFlyFillsItsMarkWithoutTheCompletionClip) {
    Boot();
    for (const int collected : {2, 3}) {
        SeedDisplayItem red{.color = "Red", .icon = "trail/default/seed_red", .collected = collected};
        auto& cave = Open<TreasureCavePopup>(TreasureCavePopup::Key, {.seeds = {red}});
        TaskScope owner(Get<Scheduler>());
        const std::optional<Vec2> from = collected == 3 ? std::optional(Vec2{540, 960}) : std::nullopt;
        const Future<> collect = owner.Spawn(cave.AnimateSeedCollect("Red", from));
        EXPECT_FALSE(collect.IsPending()) << collected << ": nothing flies";
        EXPECT_FALSE(cave.GetNode().Find("flyingIcon").IsActiveSelf()) << collected;
        // The groups are drawn anew after a seed lands.
        const Node& group = cave.GetNode().Find("seedSlots/Red");
        ASSERT_TRUE(group.Find<Image>("mark3").GetSprite());
        EXPECT_EQ(group.Find<Image>("mark3").GetSprite()->name, red.icon) << collected;
        EXPECT_EQ(group.Get<Animator>().CurrentClip(), "") << collected;
        cave.Hide();
        RunSeconds(1);
    }
}

// The shears lie over the move button and take its taps and holds; a roll takes them away until 1.5 s after it.
TEST_F(WithForestTrail, TheShearsOverTheMoveButtonLeaveForTheRollAndComeBackLater) {
    Boot();
    int moves = 0;
    bool autoPlay = false;
    auto& trail = Open<TreasureHuntPopup>(
        TreasureHuntPopup::Key,
        {.controls = {.onMove = [&] { ++moves; }, .onAutoModeChanged = [&](bool on) { autoPlay = on; }}});
    const Node& overlay = trail.GetNode().Find("shearOverlay");
    const auto overlayShown = [&] {
        return overlay.Alpha() == 1.f && !AnyGroup(overlay, &PanelGroup::BlocksTaps, false);
    };
    ASSERT_TRUE(overlayShown());
    TapOn("Popup_TreasureHuntBoard/moveButton");
    EXPECT_EQ(moves, 1) << "a tap on the shears moves";

    TaskScope owner(Get<Scheduler>());
    const Future<> roll = owner.Spawn(trail.Controls().PlayDirectionRoll(MoveDirection::Right));
    RunSeconds(0.05f);
    EXPECT_FALSE(overlayShown()) << "gone as the roll starts";
    RunSeconds(TrailMoveControls::RollSeconds);
    ASSERT_FALSE(roll.IsPending());
    RunSeconds(1.3f);
    EXPECT_FALSE(overlayShown()) << "not yet 1.5 s after the roll";
    TapOn("Popup_TreasureHuntBoard/moveButton");
    EXPECT_EQ(moves, 2) << "the button below takes the tap";
    RunSeconds(0.3f);
    EXPECT_TRUE(overlayShown());

    PressOn("Popup_TreasureHuntBoard/moveButton");
    RunSeconds(TrailMoveControls::HoldSeconds + 0.1f);
    ReleasePointer();
    EXPECT_TRUE(autoPlay) << "holding the shears plays on by itself";
    EXPECT_EQ(moves, 2);
    // The stop button covers the shears in auto play; a tap that auto play began under reaches them.
    trail.Controls().SetAutoMode(false);
    PressOn("Popup_TreasureHuntBoard/moveButton");
    trail.Controls().SetAutoMode(true);
    ReleasePointer();
    EXPECT_EQ(moves, 3) << "a tap in auto play is the flow's to answer";
    EXPECT_TRUE(autoPlay);
}

// A cave played to its end hands back to the board as its popup starts to hide, and the trail stays open.
TEST_F(ForestTrailTest, ACaveFinishedHandsBackToTheBoardAsItsPopupStartsToHide) {
    Visit();
    cave.BuildCaveBoardData();
    data.AddToCaveBoardPath(cave.GetCaveCurrentPosition());
    LogCapture log;
    Factory<TreasureHuntBoardHandler>(scope).Execute();
    RunSeconds(2);
    auto& cavePopup = *Popups().GetOrLoad<TreasureCavePopup>();
    ASSERT_TRUE(cavePopup.IsShowing());
    cavePopup.Controls().SetAutoMode(true);
    const auto handedBack = [&] {
        return std::ranges::any_of(log.lines,
                                   [](const std::string& line) { return line.find("Cave done") != std::string::npos; });
    };
    for (int frame = 0; frame < 60 * 60 && !handedBack(); ++frame) RunSeconds(1 / 60.f);
    ASSERT_TRUE(handedBack()) << "the cave was played to its end";
    EXPECT_TRUE(cavePopup.GetNode().IsActiveSelf()) << "the cave's popup is still hiding";
    EXPECT_FALSE(cave.HasIncompleteCave());
    RunSeconds(2);
    EXPECT_FALSE(cavePopup.GetNode().IsActiveSelf());
    EXPECT_TRUE(Popups().GetOrLoad<TreasureHuntPopup>()->IsShowing()) << "finishing the cave leaves the trail open";
}

// The board sets its auto mode as it shows, off as well as on, and says it is shown once the mode is set.
TEST_F(ForestTrailTest, TheBoardSetsItsAutoModeBeforeItSaysItIsShown) {
    Visit();
    LogCapture log;
    Factory<TreasureHuntBoardHandler>(scope).Execute();
    RunSeconds(2);
    std::vector<std::string> told;
    for (const std::string& line : log.lines)
        if (line.find("AutoMode changed") != std::string::npos || line.find("Board shown") != std::string::npos)
            told.push_back(line.substr(line.find("[ForestTrail]")));
    EXPECT_THAT(
        told, testing::ElementsAre("[ForestTrail] AutoMode changed: false → false", "[ForestTrail] Board shown (4x3)"));
}

// In auto play a tap on the move button only stops it.
TEST_F(ForestTrailTest, ATapInAutoPlayStopsItAndMovesNothing) {
    Visit();
    Factory<TreasureHuntBoardHandler>(scope).Execute();
    RunSeconds(2);
    auto& trail = *Popups().GetOrLoad<TreasureHuntPopup>();
    PressOn("Popup_TreasureHuntBoard/moveButton");
    trail.Controls().SetAutoMode(true);
    RunSeconds(0.1f);
    ReleasePointer();
    ASSERT_FALSE(trail.Controls().IsAutoMode());
    RunSeconds(3);
    const int moves = data.GetData().totalPlayerMoveCount;
    RunSeconds(3);
    EXPECT_EQ(data.GetData().totalPlayerMoveCount, moves) << "no move follows";
}

TEST_F(ForestTrailTest, AutoPlayKeepsTheBoardBlockedFromEachRollToTheEndOfItsMove) {
    Visit();
    data.GrantShears(6);
    Factory<TreasureHuntBoardHandler>(scope).Execute();
    RunSeconds(2);
    auto& trail = *Popups().GetOrLoad<TreasureHuntPopup>();
    const Node& blocker = trail.GetNode().Find("inputBlocker");
    trail.Controls().SetAutoMode(true);
    int unblockedMidMove = 0;
    for (int frame = 0; frame < 240 && data.GetData().totalPlayerMoveCount < 4; ++frame) {
        const int moves = data.GetData().totalPlayerMoveCount;
        RunSeconds(1 / 60.f);
        if (data.GetData().totalPlayerMoveCount == moves && moves >= 1 && !blocker.IsActiveSelf()) ++unblockedMidMove;
    }
    EXPECT_GE(data.GetData().totalPlayerMoveCount, 3);
    EXPECT_EQ(unblockedMidMove, 0);
}

// The totals read as a bare "x" and the number, and the steppers stop at the bounds of what can be bought.
TEST_F(WithForestTrail, TheExchangesQuantityCountsItsTotalsWithinItsBounds) {
    Boot();
    int confirmed = 0;
    Open<EventExchangeQuantityPopup>(EventExchangeQuantityPopup::Key,
                                     {.totalCurrency = 250,
                                      .costPerUnit = 100,
                                      .rewardPerUnit = 20,
                                      .maxQuantity = 2,
                                      .onConfirm = [&](int quantity) { confirmed = quantity; }});
    const auto totals = [&] {
        return std::pair(TextOf("Popup_EventExchangeQuantity/totalCostText"),
                         TextOf("Popup_EventExchangeQuantity/totalRewardText"));
    };
    using Totals = std::pair<std::string, std::string>;
    EXPECT_EQ(totals(), Totals("x100", "x20"));
    TapOn("Popup_EventExchangeQuantity/decrementButton");
    EXPECT_EQ(totals().first, "x100") << "not below one";
    TapOn("Popup_EventExchangeQuantity/incrementButton");
    TapOn("Popup_EventExchangeQuantity/incrementButton");
    EXPECT_EQ(totals(), Totals("x200", "x40")) << "not above the most";
    TapOn("Popup_EventExchangeQuantity/confirmButton");
    EXPECT_EQ(confirmed, 2);
}

TEST_F(WithForestTrail, TheMagicMoveClosesOnATapBesideItWithoutAWay) {
    Boot();
    int chosen = 0;
    auto& popup = Open<TreasureHuntMagicMovePopup>(TreasureHuntMagicMovePopup::Key,
                                                   {{MoveDirection::Up}, "default", [&](MoveDirection) { ++chosen; }});
    PressAt(BesideThePanel);
    ReleasePointer();
    Settle();
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_EQ(chosen, 0);
}

// The intro counts down in its own words; its close button, which the back key presses, and a tap beside it leave
// through the close callback, and the confirm button through its own.
TEST_F(WithForestTrail, AnEventsIntroCountsDownInItsOwnWordsAndClosesOnATapBesideIt) {
    Boot();
    const TimeSpan left = TimeSpan::FromSeconds(90);
    for (const std::string_view key : {"Popup_TreasureHuntIntro", "Popup_ZadireduIntro", "Popup_ItemWheelIntro"}) {
        for (const std::string_view way : {"beside", "closeButton", "back", "confirmButton"}) {
            SCOPED_TRACE(fmt::format("{} {}", key, way));
            int confirmed = 0;
            int closed = 0;
            auto& popup =
                Open<EventIntroPopup>(key, {.OnConfirm = [&] { ++confirmed; },
                                            .OnClose = [&] { ++closed; },
                                            .GetTimeRemaining = [&] { return EventTimeStatus::Running(left); }});
            EXPECT_EQ(popup.GetNode().Find<Label>("timerText").Text(),
                      FormatCooldown(left, Loc::Get("Common/EventEndsIn_2")));
            if (way == "beside") {
                PressAt(BesideThePanel);
                ReleasePointer();
            } else if (way == "back") {
                TypeKey(Key::Escape);
            } else {
                TapOn(fmt::format("{}/{}", key, way));
            }
            Settle();
            EXPECT_FALSE(popup.IsShowing());
            EXPECT_EQ(confirmed, way == "confirmButton" ? 1 : 0);
            EXPECT_EQ(closed, way == "confirmButton" ? 0 : 1);
        }
    }
}

} // namespace

// The popups that must not outlive the event close as the player would when it ends: the board behind them stays,
// and nothing is bought.
TEST_F(ForestTrailTest, TheEventsEndClosesThePurchaseTheMagicMoveAndTheTasks) {
    Visit();
    Factory<TreasureHuntBoardHandler>(scope).Execute();
    for (float waited = 0; waited < 5 && !TryFindShown(TreasureHuntPopup::Key); waited += 0.05f) RunSeconds(0.05f);
    ASSERT_TRUE(TryFindShown(TreasureHuntPopup::Key));
    RunSeconds(1);
    const std::int64_t gems = Get<InventoryDataRepo>().GetData().gems;
    const int shears = data.GetData().bladeCount;
    const std::pair<std::string_view, std::string_view> opened[] = {
        {"buyShearButton", "Popup_EventPurchase"},
        {"magicButton", TreasureHuntMagicMovePopup::Key},
        {"questsButton", "Popup_TreasureHuntQuest"},
    };
    for (const auto& [button, key] : opened) {
        SCOPED_TRACE(key);
        TapOn(fmt::format("{}/{}", TreasureHuntPopup::Key, button));
        for (float waited = 0; waited < 3 && !TryFindShown(key); waited += 0.05f) RunSeconds(0.05f);
        ASSERT_TRUE(TryFindShown(key));
        RunSeconds(0.5f);
        Get<Router>().Publish(TreasureHuntEventEndedCommand{});
        RunSeconds(1);
        EXPECT_FALSE(TryFindShown(key));
        EXPECT_TRUE(TryFindShown(TreasureHuntPopup::Key)) << "the board closes by its own path";
    }
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().gems, gems);
    EXPECT_EQ(data.GetData().bladeCount, shears);
}

} // namespace vg
