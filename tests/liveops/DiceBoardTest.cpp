#include "base/tasks/TaskScope.h"
#include "config/remote/RemoteConfig.h"
#include "core/messages/MenuMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/text/Loc.h"
#include "core/text/LocaleTexts.h"
#include "core/util/SeededRandomService.h"
#include "data/events/LiveopsDataRepo.h"
#include "data/events/ZadireduBoardDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/quests/QuestsDataRepo.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"
#include "liveops/InstallLiveops.h"
#include "liveops/diceboard/BuyDicePopup.h"
#include "liveops/diceboard/InstallDiceBoard.h"
#include "liveops/diceboard/MagicDicePopup.h"
#include "liveops/diceboard/MagicDiceRollHandler.h"
#include "liveops/diceboard/ZadireduBoardAnalytics.h"
#include "liveops/diceboard/ZadireduBoardHandler.h"
#include "liveops/diceboard/ZadireduBoardService.h"
#include "liveops/diceboard/ZadireduBoardUtil.h"
#include "liveops/diceboard/ZadireduCellLook.h"
#include "liveops/diceboard/ZadireduCellView.h"
#include "liveops/diceboard/ZadireduDicePurchaseHandler.h"
#include "liveops/diceboard/ZadireduInfoPopup.h"
#include "liveops/diceboard/ZadireduIntroHandler.h"
#include "liveops/diceboard/ZadireduJailHandler.h"
#include "liveops/diceboard/ZadireduJailPopup.h"
#include "liveops/diceboard/ZadireduLiveopsService.h"
#include "liveops/diceboard/ZadireduMessages.h"
#include "liveops/diceboard/ZadireduMilestoneService.h"
#include "liveops/diceboard/ZadireduPlayerController.h"
#include "liveops/diceboard/ZadireduPopup.h"
#include "liveops/diceboard/ZadireduQuestService.h"
#include "liveops/diceboard/ZadireduSettleHandler.h"
#include "liveops/diceboard/ZadireduSideFlows.h"
#include "liveops/diceboard/ZadireduThemes.h"
#include "liveops/events/EventBoardView.h"
#include "liveops/events/EventTaskRows.h"
#include "meta/kit/rewards/RewardPopup.h"
#include "meta/kit/rewards/RewardTooltipController.h"
#include "meta/model/rewards/ItemFace.h"
#include "meta/model/rewards/TooltipMessages.h"
#include "tests/base/support/LogCapture.h"
#include "tests/liveops/support/SideModesFixture.h"
#include "tests/meta/support/RewardFields.h"
#include "tests/platform/support/PlatformFakes.h"
#include "ui/popups/PopupKeys.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>
#include <set>

namespace vg {
namespace {

using testing::ElementsAre;

CellPosition At(int x, int y = 0) { return {x, y}; }

ZadireduBoardCell Cell(int x, std::string type, CellPosition next, CellPosition special = {}, int length = 0) {
    return {At(x), std::move(type), next, special, length, "Coin"};
}

/// A loop of eight cells on the bottom row, and a gate's road of two above it that comes back down at (6, 0):
///   0 Start, 1 Coin, 2 Switch (branch to 5), 3 Jail, 4 Frag, 5 Veilgate (road 5,1 and 6,1), 6 Coin, 7 Coin.
/// Every coin cell lays 100 coins.
ZadireduEventConfig Board(std::string attachment = "board_a") {
    ZadireduEventConfig config;
    config.attachmentName = std::move(attachment);
    config.boardLayout = {
        Cell(0, "Start", At(1)),   Cell(1, "Coin", At(2)), Cell(2, "Switch", At(3), At(5)),
        Cell(3, "Jail", At(4)),    Cell(4, "Frag", At(5)), Cell(5, "Veilgate", At(6), At(5, 1), 2),
        Cell(6, "Coin", At(7)),    Cell(7, "Coin", At(0)), {At(5, 1), "Coin", At(6, 1)},
        {At(6, 1), "Coin", At(6)},
    };
    config.cellRewards = {{"Coin", "coins", 1}};
    config.categoryRewards = {{"coins", "coin", 100, 1}};
    config.milestoneSteps = {{10, {"gem", 5}}, {4, {"gem", 1}}, {50, {"gem", 50}}};
    config.quests = {{{"", ChallengeType::Kills, "", 20}, 3},
                     {{"", ChallengeType::Kills, "", 50}, 5},
                     {{"", ChallengeType::Login, "", 2}, 1}};
    return config;
}

struct WithDiceBoard : SideModesFixture {
    WithDiceBoard() {
        InstallDiceBoard(scope);
        InstallLiveops(scope);
    }
    /// Waits for the rewards that a flow shows and collects them. Their close button takes taps only a moment after
    /// they show; a tap before that is lost, and the next tap meant for the board closes the rewards instead.
    void CollectRewards() {
        for (float waited = 0; waited < 15 && !TryFindShown("Popup_Reward"); waited += 0.05f) RunSeconds(0.05f);
        ASSERT_TRUE(TryFindShown("Popup_Reward")) << "no rewards show";
        const auto ready = [&] { return Shown("Popup_Reward/closeButton").GetInChildren<Button>().IsInteractable(); };
        for (float waited = 0; waited < 5 && !ready(); waited += 0.05f) RunSeconds(0.05f);
        TapOn("Popup_Reward/closeButton");
        Settle();
        ASSERT_FALSE(TryFindShown("Popup_Reward")) << "the rewards are collected";
    }
    /// A corner of the screen, beside any popup's panel.
    void TapBeside() {
        PressAt({30, 30});
        ReleasePointer();
    }
    /// Each way out of one of the board's small popups answers as its close, once: the close button, a tap beside the
    /// panel, the back key, and the event's end, which closes the board's popups as the close button would. `show`
    /// shows the popup afresh; `closed` counts the close callback's calls.
    void ExpectEveryWayOutToClose(Popup& popup, std::string_view closeButton, const std::function<void()>& show,
                                  const int& closed) {
        for (const std::string_view way : {"closeButton", "beside", "back", "end"}) {
            SCOPED_TRACE(way);
            show();
            const int before = closed;
            if (way == "back")
                TypeKey(Key::Escape);
            else if (way == "end")
                popup.OnClosePressed();
            else if (way == "beside")
                TapBeside();
            else
                TapOn(closeButton);
            Settle();
            EXPECT_EQ(closed, before + 1);
            EXPECT_FALSE(popup.IsShowing());
        }
    }
};

class DiceBoardTest : public WithDiceBoard {
protected:
    DiceBoardTest() {
        Get<ZadireduEventRemoteConfig>().features = {Board(), Board("board_b")};
        Boot();
    }

    void Enter(std::string season, std::string attachment = "board_a") {
        LiveopsCycleState cycle;
        cycle.liveOpsType = "veilgate_board";
        cycle.liveopsId = season;
        cycle.seasonId = std::move(season);
        cycle.attachmentName = std::move(attachment);
        cycle.eventEndTimestamp = 4'000'000'000;
        feature.OnStateChanged(LiveOpState::None, LiveOpState::Active, cycle);
        board.PrepareBoard();
    }
    /// The app starts again: the engine comes back from `None`, and the tables load again.
    void Reload() {
        feature.OnStateChanged(LiveOpState::Active, LiveOpState::None, {});
        for (auto* listener : scope.GetAll<IBootstrapConfigurationCompleted>())
            listener->OnConfigCompleted(Tables(), Get<RemoteConfig>());
    }
    void StandOn(int index) { data.UpdatePlayerPosition(index); }
    int Position() const { return data.GetData().playerPosition; }
    std::int64_t Coins() { return Get<InventoryDataRepo>().GetData().coins; }
    /// Opens the board and gives it a second to come in; the visit lasts as long as the task returned.
    Task<> OpenBoard() {
        Task<> open = Factory<ZadireduBoardHandler>(scope).Execute();
        RunSeconds(1);
        return open;
    }
    /// The board's popup while it shows, or null.
    ZadireduPopup* ShownBoard() {
        ZadireduPopup* popup = Popups().GetOrLoad<ZadireduPopup>();
        return popup && popup->IsShowing() ? popup : nullptr;
    }

    ZadireduLiveopsService& feature = Get<ZadireduLiveopsService>();
    ZadireduBoardService& board = Get<ZadireduBoardService>();
    ZadireduBoardDataRepo& data = Get<ZadireduBoardDataRepo>();
};

TEST_F(DiceBoardTest, StartPaysOnEveryEntryAndItsPotOnlyOnALanding) {
    Enter("s1");
    EXPECT_EQ(board.GetCurrentCellPosition(), At(0)) << "a new season's token is placed on Start";
    EXPECT_EQ(data.GetData().diceCount, 10);

    StandOn(6);
    const std::int64_t coins = Coins();
    DiceRollResult passing = board.TryRollAndMove(3);
    EXPECT_THAT(passing.Path, ElementsAre(At(7), At(0), At(1)));
    EXPECT_EQ(passing.StartCrossedAtPathIndex, 1);
    EXPECT_TRUE(passing.RewardsRefreshed);
    EXPECT_EQ(data.GetData().lapCount, 1);
    EXPECT_EQ(data.GetStartTileAmount(), 4);
    EXPECT_EQ(Coins(), coins + 100) << "the landing pays from the new lap's rewards";
    EXPECT_EQ(data.GetData().diceCount, 9);

    // Two more passes, then a landing: 2, 2, and 2 with the pot of 8.
    for (int lap = 0; lap < 2; ++lap) {
        StandOn(7);
        board.TryRollAndMove(2);
    }
    StandOn(7);
    const int points = data.GetData().eventPoints;
    DiceRollResult landing = board.TryRollAndMove(1);
    EXPECT_EQ(data.GetData().eventPoints, points + 2 + 8);
    EXPECT_EQ(data.GetStartTileAmount(), 2);
    EXPECT_EQ(landing.LandedCell.position, At(0));
    EXPECT_EQ(data.GetDisplayEventPoints(), 0) << "what was paid waits to fly to its counter";
}

TEST_F(DiceBoardTest, SwitchesGatesFragmentsAndTheJail) {
    Enter("s1");
    // A roll that starts on the switch takes its branch; one that passes it does not.
    StandOn(2);
    EXPECT_THAT(board.TryRollAndMove(1).Path, ElementsAre(At(5)));
    StandOn(1);
    EXPECT_THAT(board.TryRollAndMove(2).Path, ElementsAre(At(2), At(3)));
    EXPECT_TRUE(board.IsInJail());

    // A gate carries the token down its road and pays each of its cells.
    StandOn(4);
    const std::int64_t coins = Coins();
    DiceRollResult gate = board.TryRollAndMove(1);
    ASSERT_TRUE(gate.VeilgateRoadPath);
    EXPECT_THAT(*gate.VeilgateRoadPath, ElementsAre(At(5, 1), At(6, 1)));
    EXPECT_EQ(gate.LandedCell.position, At(6, 1));
    EXPECT_EQ(Coins(), coins + 200);
    EXPECT_THAT(board.TryRollAndMove(1).Path, ElementsAre(At(6))) << "and the road leads back to the loop";

    // A fragment shows the first time without being granted, and pays its cell's reward afterwards.
    StandOn(3);
    DiceRollResult first = board.TryRollAndMove(1);
    ASSERT_TRUE(first.GrantedRewards);
    EXPECT_EQ(first.GrantedRewards->front().kind, RewardKind::EventFragment);
    EXPECT_TRUE(data.IsFragmentCollected(At(4)));
    StandOn(3);
    const std::int64_t before = Coins();
    board.TryRollAndMove(1);
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_TRUE(board.HasUnclaimedFragmentReward());
    EXPECT_FALSE(feature.ShouldComplete()) << "the chest holds the event open";
    ASSERT_TRUE(board.ForceClaimFragmentReward());
    EXPECT_FALSE(board.ForceClaimFragmentReward()) << "once";
}

// A link may point off the board's edges: the walk tells of it there and stops on the cell before.
TEST_F(DiceBoardTest, AWalkStopsWhereALinkPointsOffTheBoard) {
    Get<ZadireduEventRemoteConfig>().features[0].boardLayout[7].next = CellPosition{-1, 0};
    Reload();
    Enter("s1");
    StandOn(6);
    EXPECT_THAT(board.TryRollAndMove(3).Path, ElementsAre(At(7)));
    EXPECT_EQ(Position(), 7);
    EXPECT_THAT(std::exchange(log.errors, {}),
                ElementsAre(testing::HasSubstr("Broken link: cell (7, 0) points to missing (-1, 0)")));
}

TEST_F(DiceBoardTest, JailThrowsOnlyFromTheJailAndPayDoubles) {
    Enter("s1");
    StandOn(3);
    data.SetJailAttempts(3, 0);
    ASSERT_TRUE(board.IsInJail());

    const int counter = data.GetData().totalPlayerRollCount;
    SeededRandomService reference(data.GetData().seed);
    reference.Skip(counter);
    const int start = data.GetData().diceCount;
    // This seed throws a double, worth ten dice.
    int dice = start;
    for (int attempt = 0; attempt < 3 && board.IsInJail(); ++attempt) {
        const int a = reference.Next(1, 7);
        const int b = reference.Next(1, 7);
        const JailDiceResult result = board.RollJailDice();
        EXPECT_EQ(result, (JailDiceResult{a, b, a == b, a == b ? 2 * a : 0}));
        dice += result.GrantedDiceCount;
    }
    EXPECT_EQ(data.GetData().diceCount, dice);
    EXPECT_EQ(data.GetDisplayDiceCount(), data.GetData().diceCount - (dice - start))
        << "the dice that doubles win wait off the counter until the board has shown them";
    EXPECT_FALSE(board.IsInJail());
    EXPECT_EQ(board.RollJailDice(), JailDiceResult{}) << "no throws are left";

    // Throws left behind when the token walks on are worth nothing.
    StandOn(2);
    board.TryRollAndMove(1);
    StandOn(3);
    data.SetJailAttempts(3, 0);
    board.TryRollAndMove(1);
    EXPECT_EQ(board.RollJailDice(), JailDiceResult{});
    EXPECT_EQ(data.GetData().jailAttemptsRemaining, 3);
}

TEST_F(DiceBoardTest, TheDiceResumeFromTheCounterAfterARestart) {
    Enter("s1");
    const int seed = data.GetData().seed;
    board.TryRollAndMove();
    board.TryRollAndMove();
    data.AddMagicDice(1);
    board.TryMagicRollAndMove(4);
    EXPECT_EQ(data.GetData().totalPlayerRollCount, 3) << "a magic roll counts though it draws nothing";

    Reload();
    Enter("s1");
    EXPECT_EQ(data.GetData().seed, seed) << "the same season keeps its seed";
    SeededRandomService reference(seed);
    reference.Skip(3);
    const int expected = reference.Next(1, 7);
    EXPECT_EQ(board.TryRollAndMove().Steps, expected);
}

TEST_F(DiceBoardTest, CellRewardsAreThePassOfTheirLapFromTheSeed) {
    ZadireduEventConfig mixed = Board();
    mixed.categoryRewards = {{"coins", "coin", 100, 1}, {"coins", "gem", 7, 3}};
    Get<ZadireduEventRemoteConfig>().features = {mixed};
    Reload();
    Enter("s1");
    for (int lap = 0; lap < 3; ++lap) {
        StandOn(7);
        board.TryRollAndMove(1);
    }
    const auto walked = board.CellRewards();
    Reload();
    board.PrepareBoard();
    EXPECT_EQ(board.CellRewards(), walked);
    EXPECT_EQ(walked.size(), 6U) << "every coin cell and the fragment's fallback, none on special cells";
}

TEST_F(DiceBoardTest, SeasonsStartAfreshAndAnUnplayableRecordStaysLocked) {
    ZadireduEventConfig empty = Board("board_empty");
    empty.boardLayout.clear();
    Get<ZadireduEventRemoteConfig>().features = {Board(), Board("board_b"), empty};
    Reload();
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 1U);
    EventContext window;
    window.attachmentName = "board_empty";
    EXPECT_TRUE(feature.IsLocked(window));
    window.attachmentName = "board_a";
    EXPECT_FALSE(feature.IsLocked(window));
    EXPECT_TRUE(feature.ShouldComplete()) << "nothing to collect before a season";

    Enter("s1");
    board.TryRollAndMove(2);
    const int seed = data.GetData().seed;
    Enter("s1", "board_b");
    EXPECT_EQ(data.GetData().diceCount, 9) << "a swap keeps the progress";
    EXPECT_EQ(data.GetData().activeAttachmentName, "board_b");
    Enter("s2");
    EXPECT_EQ(data.GetData().diceCount, 10);
    EXPECT_EQ(board.GetCurrentCellPosition(), At(0));
    EXPECT_NE(data.GetData().seed, seed);
}

TEST_F(DiceBoardTest, MilestonesPayOnceInStepOrder) {
    Enter("s1");
    auto& milestones = Get<ZadireduMilestoneService>();
    data.AddEventPoints(10);
    EXPECT_FALSE(feature.ShouldComplete());
    EXPECT_EQ(milestones.GetState(2), EventMilestoneState::Locked);
    EXPECT_FALSE(milestones.TryClaim(2));
    const std::int64_t gems = Get<InventoryDataRepo>().GetData().gems;
    EXPECT_THAT(milestones.ClaimAll(), ElementsAre(Reward::Gem(5), Reward::Gem(1)));
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().gems, gems + 6);
    EXPECT_FALSE(milestones.TryClaim(0));
    EXPECT_TRUE(milestones.ClaimAll().empty());
    EXPECT_TRUE(feature.ShouldComplete());
}

TEST_F(DiceBoardTest, TheSeasonsEndPaysItsMilestonesAndLetsTheSeasonGoOnlyOnceThePlayerHasSeenThem) {
    Enter("s1");
    data.AddEventPoints(10);
    LogCapture log;
    const Future<> settled = Factory<ZadireduSettleHandler>(scope).Execute();
    RunSeconds(1.5f);
    const auto let = [&] {
        return std::ranges::any_of(log.lines, [](const std::string& line) {
            return line.find("Pending rewards claimed") != std::string::npos;
        });
    };
    EXPECT_TRUE(settled.IsPending());
    EXPECT_FALSE(let()) << "not while the rewards show";
    TapOn("Popup_Reward/closeButton");
    RunSeconds(1);
    EXPECT_FALSE(settled.IsPending());
    EXPECT_TRUE(let());
}

TEST_F(DiceBoardTest, TasksCountFromTheSeasonsStart) {
    auto& counters = Get<QuestsDataRepo>();
    counters.SetValue(ChallengeType::Kills, 500);
    counters.SetValue(ChallengeType::Login, 7);
    Enter("s1");
    auto& tasks = Get<ZadireduQuestService>();
    const auto& list = tasks.GetAllQuests();
    ASSERT_EQ(list.size(), 3U);
    EXPECT_EQ(list[0].id, "Kills_20");
    EXPECT_EQ(tasks.GetProgress(ChallengeType::Login), 1) << "today's login counts";
    EXPECT_EQ(tasks.GetClaimableCount(), 0);

    counters.AddValue(ChallengeType::Kills, 20);
    EXPECT_EQ(tasks.GetState(list[0]), EventTaskState::Claimable);
    EXPECT_EQ(tasks.GetState(list[1]), EventTaskState::Locked);
    EXPECT_TRUE(tasks.TryClaim(list[0]));
    EXPECT_FALSE(tasks.TryClaim(list[0]));
    const auto told = Analytics().Named("quests");
    ASSERT_EQ(told.size(), 1u) << "the claim, once";
    EXPECT_EQ(told[0].TextOf("quest_type"), "veilgate_board_task");

    // A list swapped in mid-season keeps the season's snapshots: a type that it brings has none, and counts the
    // player's whole history, so its task may be claimable at once.
    counters.SetValue(ChallengeType::ChestsOpened, 300);
    ZadireduEventConfig swapped = Board("board_b");
    swapped.quests.push_back({{"", ChallengeType::ChestsOpened, "", 10}, 2});
    Get<ZadireduEventRemoteConfig>().features = {Board(), swapped};
    Reload();
    Enter("s1", "board_b");
    EXPECT_EQ(tasks.GetProgress(ChallengeType::ChestsOpened), 300);
    EXPECT_EQ(tasks.GetProgress(ChallengeType::Kills), 20) << "the season's snapshot stands";
    EXPECT_EQ(tasks.GetState(tasks.GetAllQuests()[0]), EventTaskState::Claimed);
    EXPECT_EQ(tasks.GetState(tasks.GetAllQuests().back()), EventTaskState::Claimable);
}

// The task popup shows one card for each kind of task: its lowest tier to claim, else its lowest in progress, else its
// highest; the cards to claim come before those in progress and those done, whatever their categories' priorities.
TEST_F(DiceBoardTest, TheTaskListShowsEachKindOnceAtTheTierThatMatters) {
    ZadireduEventConfig config = Board();
    config.quests = {
        {{"", ChallengeType::Kills, "", 20, 1, 5}, 1},  {{"", ChallengeType::PlayChapter, "", 1, 1, 0}, 1},
        {{"", ChallengeType::Kills, "", 100, 3, 5}, 3}, {{"", ChallengeType::ChestsOpened, "", 3, 1, 9}, 1},
        {{"", ChallengeType::Kills, "", 50, 2, 5}, 2},  {{"", ChallengeType::MergeRune, "Merge 4 runes", 4, 1, 7}, 1}};
    Get<ZadireduEventRemoteConfig>().features = {config};
    Reload();
    Enter("s1");
    auto& counters = Get<QuestsDataRepo>();
    auto& tasks = Get<ZadireduQuestService>();
    const auto claim = [&](std::string_view id) {
        const auto& quests = tasks.GetAllQuests();
        ASSERT_TRUE(tasks.TryClaim(*std::ranges::find(quests, id, &ZadireduQuestConfig::id)));
    };
    const auto cards = [&] {
        std::vector<std::string> shown;
        for (const EventTaskRow& row : EventTaskRows(tasks, &ZadireduQuestConfig::diceReward, "", {}))
            shown.push_back(fmt::format("{} {}", row.id,
                                        row.state == EventTaskState::Claimable ? "Claimable"
                                        : row.state == EventTaskState::Locked  ? "Locked"
                                                                               : "Claimed"));
        return shown;
    };
    counters.AddValue(ChallengeType::Kills, 60);
    counters.AddValue(ChallengeType::PlayChapter, 1);
    counters.AddValue(ChallengeType::ChestsOpened, 3);
    EXPECT_THAT(cards(), ElementsAre("watch_ad Claimable", "PlayChapter_1 Claimable", "Kills_20 Claimable",
                                     "ChestsOpened_3 Claimable", "MergeRune_4 Locked"));
    claim("Kills_20");
    claim("PlayChapter_1");
    EXPECT_THAT(cards(), ElementsAre("watch_ad Claimable", "Kills_50 Claimable", "ChestsOpened_3 Claimable",
                                     "MergeRune_4 Locked", "PlayChapter_1 Claimed"));
    claim("Kills_50");
    EXPECT_THAT(cards(), ElementsAre("watch_ad Claimable", "ChestsOpened_3 Claimable", "Kills_100 Locked",
                                     "MergeRune_4 Locked", "PlayChapter_1 Claimed"));
    counters.AddValue(ChallengeType::Kills, 40);
    claim("Kills_100");
    EXPECT_THAT(cards(), ElementsAre("watch_ad Claimable", "ChestsOpened_3 Claimable", "MergeRune_4 Locked",
                                     "PlayChapter_1 Claimed", "Kills_100 Claimed"));
    // A kind that the texts don't name reads as its record says.
    EXPECT_EQ(EventTaskRows(tasks, &ZadireduQuestConfig::diceReward, "", {})[2].description, "Merge 4 runes");
}

TEST_F(DiceBoardTest, TheTaskListWearsItsThemeAndEveryTaskInProgressGoesOnlyALoginStaysInTheMenu) {
    Enter("s1");
    TaskScope owner(Get<Scheduler>());
    int left = 0;
    const auto flows = Factory<ZadireduSideFlows>(scope).Create(
        owner, ZadireduSideFlows::Visit{.track = [](Popup*) {}, .refreshPanels = [] {}, .leave = [&] { ++left; }});
    const auto& navigations = Record<NavigateFromChallengeTypeCommand>();
    const auto goNow = [&](std::size_t row) {
        const Future<> shown = owner.Spawn(flows->ShowTasks());
        Settle();
        Node& list = Shown("Popup_ZadireduQuest/taskList");
        ASSERT_GT(list.Children().size(), row);
        PressAt(VisibleScreenRect(list.Children()[row]->Find("goButton")).Center());
        ReleasePointer();
        Settle();
        EXPECT_FALSE(shown.IsPending()) << row << " closes the list";
    };
    const auto rowOf = [&](std::string_view id) {
        const auto rows = EventTaskRows(Get<ZadireduQuestService>(), &ZadireduQuestConfig::diceReward, "", {});
        return static_cast<std::size_t>(std::ranges::find(rows, id, &EventTaskRow::id) - rows.begin());
    };
    goNow(rowOf("Login_2"));
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(navigations.empty());
    goNow(rowOf("Kills_20"));
    EXPECT_EQ(left, 1);
    ASSERT_EQ(navigations.size(), 1u);
    EXPECT_EQ(navigations[0].challengeType, ChallengeType::Kills);

    owner.Spawn(flows->ShowTasks());
    Settle();
    const Sprite* header = Shown("Popup_ZadireduQuest/headerImage").Get<Image>().GetSprite();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->name, Get<ZadireduThemeRegistrySo>().Get(board.ActiveThemeKey()).questHeader);
}

TEST_F(DiceBoardTest, AClaimOfATaskThatLeftTheSeasonWhileItsListWasOpenIsOnlyWarnedOf) {
    Enter("s1");
    Get<QuestsDataRepo>().AddValue(ChallengeType::Kills, 20);
    auto& tasks = Get<ZadireduQuestService>();
    const auto rows = EventTaskRows(tasks, &ZadireduQuestConfig::diceReward, "", {});
    const auto row = static_cast<std::size_t>(std::ranges::find(rows, "Kills_20", &EventTaskRow::id) - rows.begin());
    TaskScope owner(Get<Scheduler>());
    const auto flows = Factory<ZadireduSideFlows>(scope).Create(
        owner, ZadireduSideFlows::Visit{.track = [](Popup*) {}, .refreshPanels = [] {}, .leave = [] {}});
    owner.Spawn(flows->ShowTasks());
    Settle();
    tasks.SetActiveQuests({});
    LogCapture log;
    const std::int64_t dice = data.GetData().diceCount;
    PressAt(VisibleScreenRect(Shown("Popup_ZadireduQuest/taskList").Children()[row]->Find("claimButton")).Center());
    ReleasePointer();
    Settle();
    EXPECT_THAT(log.warnings,
                testing::Contains(testing::HasSubstr("[ZadireduQuestHandler] Config not found: Kills_20")));
    EXPECT_EQ(data.GetData().diceCount, dice);
}

TEST_F(DiceBoardTest, TheEventsEndClosesTheTaskListWhileItShowsAndNotAfter) {
    Enter("s1");
    TaskScope owner(Get<Scheduler>());
    const auto flows = Factory<ZadireduSideFlows>(scope).Create(
        owner, ZadireduSideFlows::Visit{.track = [](Popup*) {}, .refreshPanels = [] {}, .leave = [] {}});
    const Future<> shown = owner.Spawn(flows->ShowTasks());
    Settle();
    ASSERT_TRUE(TryFindShown("Popup_ZadireduQuest"));
    Get<Router>().Publish(ZadireduEventEndedCommand{});
    Settle();
    EXPECT_FALSE(TryFindShown("Popup_ZadireduQuest")) << "the list closes on the command alone";
    EXPECT_FALSE(shown.IsPending());

    // Shown again, it listens afresh; the earlier showing left no listener behind to close it twice.
    const Future<> again = owner.Spawn(flows->ShowTasks());
    Settle();
    ASSERT_TRUE(TryFindShown("Popup_ZadireduQuest"));
    Get<Router>().Publish(ZadireduEventEndedCommand{});
    Settle();
    EXPECT_FALSE(TryFindShown("Popup_ZadireduQuest"));
    EXPECT_FALSE(again.IsPending());
}

// The list follows the event's record while it shows: an advert taken elsewhere marks its card, and progress made
// meanwhile counts.
TEST_F(DiceBoardTest, TheTaskListRedrawsAsTheEventsRecordChanges) {
    Enter("s1");
    TaskScope owner(Get<Scheduler>());
    const auto flows = Factory<ZadireduSideFlows>(scope).Create(
        owner, ZadireduSideFlows::Visit{.track = [](Popup*) {}, .refreshPanels = [] {}, .leave = [] {}});
    owner.Spawn(flows->ShowTasks());
    Settle();
    const auto advertCard = [this] { return Shown("Popup_ZadireduQuest/taskList").Children().front(); };
    ASSERT_TRUE(advertCard()->Find("watchAdButton").IsActiveSelf());
    data.MarkAdWatched();
    Settle();
    EXPECT_FALSE(advertCard()->Find("watchAdButton").IsActiveSelf());
    EXPECT_TRUE(advertCard()->Find("claimedMark").IsActiveSelf());
}

TEST(EventTaskPopupTest, ABarShowsAnyProgressAsASliverAndNoTargetAsEmpty) {
    struct Case {
        std::int64_t progress, target;
        float fill;
    };
    for (const Case& c : {Case{0, 10, 0}, Case{1, 1000, EventTaskPopup::MinimumFill}, Case{5, 10, 0.5f},
                          Case{20, 10, 1}, Case{5, 0, 0}, Case{-3, 10, 0}})
        EXPECT_FLOAT_EQ(EventTaskPopup::TaskFill(c.progress, c.target), c.fill) << c.progress << "/" << c.target;
}

TEST_F(DiceBoardTest, DiceAreBoughtWithGemsOrNotAtAll) {
    Enter("s1");
    auto& wallet = Get<InventoryDataRepo>();
    wallet.AddGems(1000);
    const auto purchase = Factory<ZadireduDicePurchaseHandler>(scope).Create();
    const auto& shortfalls = Record<ShowInsufficientCurrencyCommand>();
    struct Case {
        std::string_view name;
        int quantity, cost;
        bool magic;
        int bought;
        std::int64_t gemsLeft;
    };
    const Case cases[] = {
        {"three dice", 3, 150, false, 3, 550},
        {"more than the gems pay for", 4, 150, false, 0, 550},
        {"a magic die", 1, 500, true, 1, 50},
        {"a price of 0 gives them for nothing", 2, 0, false, 2, 50},
        {"a negative price never pays the player", 2, -1000, false, 0, 50},
        {"nor does a negative quantity", -2, 1000, false, 0, 50},
        {"a product beyond 32 bits is no bargain", 65536, 65536, false, 0, 50},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const int dice = data.GetData().diceCount;
        const int magic = data.GetData().magicDiceCount;
        EXPECT_EQ(purchase->TryExecutePurchase(test.quantity, test.cost, test.magic), test.bought);
        EXPECT_EQ(wallet.GetData().gems, test.gemsLeft);
        EXPECT_EQ(data.GetData().diceCount - dice + data.GetData().magicDiceCount - magic, test.bought);
    }
    // Only gems falling short offer the shop's, for the whole price.
    std::vector<int> required;
    for (const ShowInsufficientCurrencyCommand& shortfall : shortfalls) {
        EXPECT_EQ(shortfall.context, "zadiredu_dice");
        required.push_back(shortfall.required);
    }
    EXPECT_THAT(required, ElementsAre(600, std::numeric_limits<int>::max()));
}

// The magic picker answers the face chosen, or a close; the purchase, the dice it granted already, or nothing.
TEST_F(DiceBoardTest, TheSideHandlersAnswerWhatThePlayerChose) {
    Enter("s1");
    const auto roll = [this](std::string_view tap) {
        const Future<MagicDiceRollResult> answer =
            Factory<MagicDiceRollHandler>(scope).Run(&MagicDiceRollHandler::TryRoll);
        Settle();
        TapOn(fmt::format("Popup_MagicDice/{}", tap));
        Settle();
        return answer.IsPending() ? MagicDiceRollResult{.SelectedNumber = -1} : answer.Result();
    };
    EXPECT_EQ(roll("face4"), (MagicDiceRollResult{MagicDiceRollStatus::Selected, 4}));
    EXPECT_EQ(roll("closeButton"), MagicDiceRollResult{});

    Get<InventoryDataRepo>().AddGems(150);
    const auto buy = [this](std::string_view tap) {
        const Future<std::optional<std::vector<Reward>>> answer =
            Factory<ZadireduDicePurchaseHandler>(scope).Run(&ZadireduDicePurchaseHandler::TryPurchase, false);
        Settle();
        TapOn(fmt::format("Popup_BuyDice/{}", tap));
        Settle();
        EXPECT_FALSE(answer.IsPending());
        return answer.IsPending() ? std::nullopt : answer.Result();
    };
    const int dice = data.GetData().diceCount;
    const std::optional<std::vector<Reward>> bought = buy("purchaseButton");
    ASSERT_TRUE(bought);
    EXPECT_THAT(*bought, ElementsAre(Reward::EventDie(1)));
    EXPECT_EQ(data.GetData().diceCount, dice + 1) << "granted by the purchase, not by its caller";
    EXPECT_EQ(buy("closeButton"), std::nullopt);
}

/// What a run of play has been paid, counted from what each call says it did.
struct BoardLedger {
    std::int64_t dice = 0, magicDice = 0, points = 0, gems = 0;

    void Add(const std::vector<Reward>& rewards) {
        for (const Reward& reward : rewards) {
            if (reward.kind == RewardKind::EventDie) dice += reward.amount;
            if (reward.kind == RewardKind::EventMagicDie) magicDice += reward.amount;
            if (reward.kind == RewardKind::EventPoint) points += reward.amount;
            if (reward.kind == RewardKind::Gem) gems += reward.amount;
        }
    }
};

TEST_F(DiceBoardTest, ARandomRunNeverPaysMoreThanTheRules) {
    ZadireduEventConfig mixed = Board();
    mixed.categoryRewards = {
        {"coins", "coin", 100, 2}, {"coins", "gem", 7, 1}, {"coins", "eventPoint", 3, 1}, {"coins", "eventDie", 1, 1}};
    Get<ZadireduEventRemoteConfig>().features = {mixed};
    Reload();
    auto& milestones = Get<ZadireduMilestoneService>();
    auto& wallet = Get<InventoryDataRepo>();
    const auto purchase = Factory<ZadireduDicePurchaseHandler>(scope).Create();
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        Enter(fmt::format("season_{}", seed));
        wallet.AddGems(50'000 - wallet.GetData().gems);
        BoardLedger paid;
        const int startDice = data.GetData().diceCount;
        std::set<int> claimed;
        for (int step = 0; step < 400; ++step) {
            switch (below(9)) {
            case 0:
            case 1:
            case 2: {
                const DiceRollResult roll = board.TryRollAndMove();
                if (roll.Status == DiceRollStatus::Success) --paid.dice;
                if (roll.GrantedRewards) paid.Add(*roll.GrantedRewards);
                break;
            }
            case 3: {
                const DiceRollResult roll = board.TryMagicRollAndMove(1 + below(6));
                if (roll.Status == DiceRollStatus::Success) --paid.magicDice;
                if (roll.GrantedRewards) paid.Add(*roll.GrantedRewards);
                break;
            }
            case 4: paid.dice += board.RollJailDice().GrantedDiceCount; break;
            case 5:
            case 8: {
                const int quantity = below(7) - 1;
                const int cost = below(5) == 0 ? -150 : 150;
                const bool magic = below(4) == 0;
                const int bought = purchase->TryExecutePurchase(quantity, magic ? 1000 : cost, magic);
                (magic ? paid.magicDice : paid.dice) += bought;
                paid.gems -= static_cast<std::int64_t>(bought) * (magic ? 1000 : cost);
                break;
            }
            case 6: {
                const int index = below(4);
                if (auto granted = milestones.TryClaim(index)) {
                    EXPECT_TRUE(claimed.insert(index).second) << "milestone " << index << " paid twice";
                    paid.Add(*granted);
                }
                break;
            }
            case 7:
                Reload();
                Enter(fmt::format("season_{}", seed));
                break;
            }
            ASSERT_GE(ZadireduBoardUtil::FindCellIndex(mixed.boardLayout, board.GetCurrentCellPosition()), 0)
                << "the token left the board at step " << step;
        }
        EXPECT_EQ(data.GetData().diceCount, startDice + paid.dice);
        EXPECT_EQ(data.GetData().magicDiceCount, paid.magicDice);
        EXPECT_EQ(data.GetData().eventPoints, paid.points);
        EXPECT_EQ(wallet.GetData().gems, 50'000 + paid.gems);
        for (int index : claimed) EXPECT_FALSE(milestones.TryClaim(index));
        EXPECT_GT(data.GetData().totalPlayerRollCount, 60) << "the run plays the board";
        EXPECT_FALSE(claimed.empty()) << "and reaches a milestone";
    }
}

TEST_F(DiceBoardTest, AnalyticsTellWhereTheTokenStandsAndWhatLiesThere) {
    Enter("s1");
    data.AddEventPoints(12);
    auto& analytics = Get<ZadireduBoardAnalytics>();
    analytics.LogOpen();
    analytics.LogLand(At(1));
    analytics.LogMagicLand(At(3));
    analytics.LogMilestoneClaim(10, {Reward::Gem(5)});
    // A board closed by the event's end stands nowhere: no cell, even where Start lies.
    StandOn(1);
    feature.OnStateChanged(LiveOpState::Active, LiveOpState::PendingComplete, {});
    analytics.LogClose();
    const auto events = Analytics().Named("veilgate_board_event");
    ASSERT_EQ(events.size(), 4U);
    const std::tuple<std::string, int, std::string, int> expected[] = {
        {"open", 0, "start", 2}, {"land", 1, "coin", 100}, {"magic_land", 3, "jail", 0}, {"close", 0, "", 0}};
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(std::tuple(events[i].TextOf("type"), static_cast<int>(events[i].IntegerOf("x_coordinate")),
                             events[i].TextOf("tile_type"), static_cast<int>(events[i].IntegerOf("tile_amount"))),
                  expected[i]);
    EXPECT_EQ(events[0].IntegerOf("veilgate_board_seed"), data.GetData().seed);
    EXPECT_EQ(events[0].IntegerOf("point_count"), 12);
    const auto claims = Analytics().Named("veilgate_board_milestone");
    ASSERT_EQ(claims.size(), 1U);
    EXPECT_EQ(std::tuple(claims[0].IntegerOf("milestone_point"), claims[0].TextOf("milestone_type"),
                         claims[0].IntegerOf("milestone_amount")),
              std::tuple(10, "gem", 5));
}

TEST(DiceBoardAnalyticsTest, AKindIsToldByItsOwnWordOrItsNameInLowerCase) {
    const std::pair<Reward, std::string_view> cases[] = {
        {Reward::Gem(1), "gem"},
        {Reward::SGradeKey(1), "key_s_grade"},
        {Reward::ChoiceChest(EquipmentRarity::Epic, 1), "choice_chest_epic"},
        {Reward::SgradeChoiceChest(EquipmentRarity::Legendary, 1), "sgrade_choice_chest_legendary"},
        {Reward::EventDie(1), "eventDie"},
        {Reward::PatrolCoin(1), "patrolcoin"},
        {Reward::EventPoint(1), "eventpoint"},
    };
    for (const auto& [reward, word] : cases)
        EXPECT_EQ(ZadireduBoardAnalytics::RewardKindToString(reward.kind, reward.rarity), word);
}

/// Every size of the asset differs, so that a reward dressed by the wrong one shows.
ZadireduCellSpriteSo CellAsset() {
    ZadireduCellSpriteSo look;
    look.backgroundSprites = {{"Start", "tile_start"}, {"Epic", "tile_epic"}, {"Frag", "tile_frag"}};
    look.cellTypeSprites = {{"Frag", "fragment"}, {"pFrag", "primal"}, {"Veilgate", "portal"}};
    look.iconSizes = {{"pFrag", 0.66f}};
    look.defaultIconSize = 0.51f;
    look.runeIconSize = 0.52f;
    look.randomIconSize = 0.53f;
    look.equipmentIconSize = 0.54f;
    look.heroIconSize = 0.55f;
    look.randomIconYOffset = 0.07f;
    look.runeFrameScale = 0.8f;
    look.caseFrameScale = 0.9f;
    return look;
}

TEST(EventBoardGeometryTest, CellsFillTheViewBetweenItsMarginsWithTheGridCentredInWhatIsLeft) {
    struct Case {
        const char* name;
        EventBoardLayout layout;
        Vec2 cellSize;
        Vec2 start;
    };
    const Case cases[] = {
        {"no margins", {5, 0.5f, 10, 8, 0, 0, 0, 0, 0, 0}, {0.5f, 1.25f}, {-2.25f, -4.375f}},
        // A view 8 by 10: a free area 7.2 wide from -3.6, 6.5 high from -4.5, less three gaps of 0.1 either way.
        {"margins and gaps",
         {5, 0.8f, 4, 4, 0.1f, 0.1f, 0.3f, 0.05f, 0.05f, 0.05f},
         {1.725f, 1.55f},
         {-2.7375f, -3.725f}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const EventBoardGeometry geometry = EventBoardGeometry::Of(test.layout);
        EXPECT_NEAR(geometry.cellSize.x, test.cellSize.x, 1e-4f);
        EXPECT_NEAR(geometry.cellSize.y, test.cellSize.y, 1e-4f);
        EXPECT_NEAR(geometry.start.x, test.start.x, 1e-4f);
        EXPECT_NEAR(geometry.start.y, test.start.y, 1e-4f);
        const Vec2 last = geometry.CellPoint({test.layout.columns - 1, test.layout.rows - 1});
        EXPECT_NEAR(last.x + test.cellSize.x / 2 - (test.start.x - test.cellSize.x / 2),
                    test.layout.columns * test.cellSize.x + (test.layout.columns - 1) * test.layout.spacingX, 1e-4f)
            << "the grid spans its cells and gaps";
    }
}

TEST(DiceBoardCells, RewardsAreSizedAndFramedByTheirKind) {
    const ZadireduCellSpriteSo look = CellAsset();
    const ItemFace face{.background = "square", .icon = "picture"};
    struct Case {
        const char* name;
        Reward reward;
        std::string tile, frame;
        float frameSize, iconSize, iconLift;
        std::string amount;
    };
    const Case cases[] = {
        {"rune",
         {.kind = RewardKind::Rune, .amount = 1, .itemId = "r", .runeRarity = RuneRarity::Rare},
         "diceboard/tile",
         "square",
         0.8f,
         0.52f,
         0,
         "x1"},
        // A draw of gear has a rarity too, yet it is dressed as a draw.
        {"random gear",
         {.kind = RewardKind::RandomAnyEquipmentWithRarity, .amount = 2, .rarity = EquipmentRarity::Epic},
         "tile_epic",
         "square",
         0.9f,
         0.53f,
         0.07f,
         "x2"},
        {"gear",
         {.kind = RewardKind::Equipment, .amount = 1, .itemId = "g", .rarity = EquipmentRarity::Epic},
         "tile_epic",
         "",
         0.9f,
         0.54f,
         0,
         "x1"},
        {"hero",
         {.kind = RewardKind::HeroShard, .amount = 3, .itemId = "h"},
         "diceboard/tile",
         "",
         0.9f,
         0.55f,
         0,
         "x3"},
        {"coins", Reward::Coin(15000), "diceboard/tile", "", 0.9f, 0, 0, "x15K"},
    };
    for (const Case& c : cases) {
        const EventBoardCell cell = RewardCellLook(look, c.reward, face);
        EXPECT_EQ(
            std::tuple(cell.tile, cell.icon, cell.frame, cell.frameSize, cell.iconSize, cell.iconLift, cell.amount),
            std::tuple(c.tile, std::string("picture"), c.frame, c.frameSize, c.iconSize, c.iconLift, c.amount))
            << c.name;
    }
    EXPECT_EQ(CellAmountText(0), "");
    // A rune still to be drawn has no icon of its own: the cell shows its case.
    const ItemFace inItsCase{.background = "rune_bg", .caseIcon = "case_core"};
    EXPECT_EQ(RewardCellLook(look, {.kind = RewardKind::RandomRune, .amount = 1}, inItsCase).icon, "case_core");
    // A hero's shards lie on the tile of its tier's rarity.
    EXPECT_EQ(RewardCellLook(look, Reward::HeroShard("h", 1), face, HeroTier::STier).tile, "tile_epic");
}

TEST(DiceBoardCells, SpecialCellsShowTheirTypeThePotAndTheirMotion) {
    const ZadireduCellSpriteSo look = CellAsset();
    const EventBoardCell start = SpecialCellLook(look, "Start", "Start", 2);
    EXPECT_EQ(std::tuple(start.tile, start.icon, start.amount, start.glows, start.spinsIcon),
              std::tuple("tile_start", "", "x2", true, false));
    const EventBoardCell gate = SpecialCellLook(look, "Veilgate", "Veilgate", 2);
    EXPECT_EQ(std::tuple(gate.icon, gate.iconSize, gate.amount, gate.glows, gate.spinsIcon),
              std::tuple("portal", 0.51f, "", false, true));
    // A primal season shows its own fragment on the fragments' tile.
    const EventBoardCell fragment = SpecialCellLook(look, "Frag", "pFrag", 2);
    EXPECT_EQ(std::tuple(fragment.tile, fragment.icon, fragment.iconSize, fragment.glows),
              std::tuple("tile_frag", "primal", 0.66f, true));
    EXPECT_FALSE(SpecialCellLook(look, "Jail", "Jail", 2).glows);
}

TEST(DiceBoardThemes, TheLanguagesWordAThemesTextsButLeaveAnEmptyOneEmpty) {
    LocaleTexts texts{.code = "en"};
    texts.source["ZadireduTheme/island/PopupTitle"] = "Island Board";
    texts.source["ZadireduTheme/island/IntroEventName"] = "The Island Board";
    const Guard bound = Loc::Bind(texts);

    const ZadireduBoardThemeSo worded{.themeKey = "island", .popupTitle = "isle", .introEventName = "isle"};
    EXPECT_EQ(worded.PopupTitle(), "Island Board");
    EXPECT_EQ(worded.IntroEventName(), "The Island Board");
    const ZadireduBoardThemeSo blank{.themeKey = "island"};
    EXPECT_EQ(blank.PopupTitle(), "");
    EXPECT_EQ(blank.IntroEventName(), "");
    const ZadireduBoardThemeSo unworded{.themeKey = "reef", .popupTitle = "Reef"};
    EXPECT_EQ(unworded.PopupTitle(), "Reef");
}

TEST_F(WithDiceBoard, TheBoardIsMadeAheadOnceTheConfigurationIsFinal) {
    LogCapture log;
    Boot();
    RunSeconds(1);
    EXPECT_TRUE(Get<PopupLoader>().IsCached(ZadireduPopup::Key));
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr(
                               "[ZadireduAssetProvider] Initialized renderer ZadireduBoardRenderer")));
}

TEST_F(WithDiceBoard, TheTokenFacesTheWayItGoesAndTurnsInwardsAtTheEdges) {
    Node& node = Build(
        R"(<node><animator><clip name="Idle" length="1"/></animator><node name="body"><sprite name="character"/></node>
                          <node name="shadow"/><node name="trail" active="false"/></node>)");
    auto& token = node.Add<ZadireduPlayerController>();
    token.SetBoardEdges(-4, 4);
    struct Case {
        Vec2 from, to;
        bool facedRight, facesRight;
    };
    const Case cases[] = {
        {{0, 0}, {-1, 0}, true, false},
        {{0, 0}, {1, 0}, false, true},
        // Straight up or down it keeps its facing, but at an edge it turns to the board.
        {{0, 0}, {0, 1}, false, false},
        {{0, 0}, {0, -1}, true, true},
        {{-4, 0}, {-4, 1}, false, true},
        {{4, 3}, {4, 2}, true, false},
    };
    for (const Case& c : cases) {
        token.PlaceAt(c.from);
        token.SetFaceRight(c.facedRight);
        token.Flip(c.to);
        EXPECT_EQ(node.Scale().x > 0, c.facesRight) << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
        EXPECT_EQ(std::abs(node.Scale().x), 1.f);
    }
}

// The character and its shadow hide and show together, the trail apart; a pose of no length is taken at once.
TEST_F(WithDiceBoard, TheTokensShadowGoesWithItAndAPoseOfNoLengthIsTakenAtOnce) {
    Node& node = Build(R"(<node><animator><clip name="Idle" length="1"/><clip name="JailIn" length="0"/>
                          <clip name="VeilgateOut" length="0"/></animator>
                          <node name="body"><sprite name="character"/></node><node name="shadow"/>
                          <node name="trail" active="false"/></node>)");
    auto& token = node.Add<ZadireduPlayerController>();
    const auto shown = [&](std::string_view child) { return node.Find(child).IsActiveSelf(); };
    token.HideVisual();
    EXPECT_FALSE(shown("body"));
    EXPECT_FALSE(shown("shadow"));
    EXPECT_FALSE(shown("trail"));

    // Out of a gate that it never went into, the token stands whole.
    const Task<> exit = token.ExitVeilgate();
    EXPECT_TRUE(exit.IsCompleted());
    EXPECT_TRUE(shown("body"));
    EXPECT_TRUE(shown("shadow"));
    EXPECT_FALSE(shown("trail"));

    const Task<> jail = token.PlayJailIn();
    EXPECT_TRUE(jail.IsCompleted());
    EXPECT_EQ(node.Get<Animator>().CurrentClip(), "JailIn");
}

TEST_F(WithDiceBoard, TheStartCellShowsItsNewPotHalfWayThroughItsPass) {
    Boot();
    auto* popup = Popups().GetOrLoad<ZadireduPopup>();
    ASSERT_TRUE(popup);
    EventBoardView& board = popup->Board();
    board.Build({{.position = At(0), .tile = "diceboard/tile_start", .amount = "x2"}});
    Node& node = *board.FindCell(At(0));
    auto& start = node.Add<ZadireduCellView>(board, ZadireduCellView::Setup{.position = At(0), .cellType = "Start"}, 0);
    const auto shown = [&] { return node.Find<WorldText>("amount").Text(); };

    const Task<> pass = start.PlayStartPassAnim(4);
    RunSeconds(0.2f);
    EXPECT_EQ(shown(), "x2");
    RunSeconds(0.2f);
    EXPECT_EQ(shown(), "x4");
    RunSeconds(0.4f);
    EXPECT_TRUE(pass.IsCompleted());
}

// A token sent where the board has no cell, as by a save from a larger board, stays where it stood.
TEST_F(WithDiceBoard, TheTokenGoesOnlyWhereTheBoardHasACell) {
    Boot();
    auto* popup = Popups().GetOrLoad<ZadireduPopup>();
    ASSERT_TRUE(popup);
    EventBoardView& board = popup->Board();
    board.Build({{.position = At(0), .tile = "diceboard/tile_start"}});
    ASSERT_TRUE(board.PlaceToken(At(0)));
    const Vec2 placed = board.Token().LocalPosition();
    EXPECT_FALSE(board.PlaceToken(CellPosition{40, 40}));
    EXPECT_EQ(board.Token().LocalPosition(), placed);
}

TEST_F(WithDiceBoard, TheNewLapTurnsOverFromTheTopLeftAndIsDoneWithItsFarthestCell) {
    Boot();
    auto* popup = Popups().GetOrLoad<ZadireduPopup>();
    ASSERT_TRUE(popup);
    EventBoardView& board = popup->Board();
    board.Build({{.position = At(0, 10), .tile = "diceboard/tile"}, {.position = At(8, 0), .tile = "diceboard/tile"}});
    const auto tile = [&](CellPosition at) {
        const Sprite* sprite = board.FindCell(at)->Find<SpriteRenderer>("tile").GetSprite();
        return sprite ? sprite->name : std::string();
    };

    const Task<> wave = board.FlipWave(
        {{.position = At(0, 10), .tile = "diceboard/tile_road"}, {.position = At(8, 0), .tile = "diceboard/tile_road"}},
        At(0, 10), 0.05f, 0.3f);
    RunSeconds(0.3f);
    EXPECT_EQ(tile(At(0, 10)), "diceboard/tile_road") << "the corner turns at once";
    EXPECT_EQ(tile(At(8, 0)), "diceboard/tile") << "the far corner waits eighteen steps";
    EXPECT_TRUE(wave.IsPending());
    RunSeconds(0.8f);
    EXPECT_EQ(tile(At(8, 0)), "diceboard/tile_road");
    EXPECT_TRUE(wave.IsPending()) << "still half-way through its turn";
    RunSeconds(0.2f);
    EXPECT_TRUE(wave.IsCompleted());
    EXPECT_EQ(board.FindCell(At(8, 0))->Scale(), board.CellSize());

    // A pass over a cell that is still swelling from another settles it at its own size, never at the swell's.
    const Task<> pop = board.PopCell(At(0, 10));
    RunSeconds(0.05f);
    const Task<> bounce = board.BounceCell(At(0, 10));
    RunSeconds(0.5f);
    EXPECT_TRUE(pop.IsCompleted() && bounce.IsCompleted());
    EXPECT_EQ(board.FindCell(At(0, 10))->Scale(), board.CellSize());
}

// A cell turns as a card does, gathering speed to its edge and slowing from it; a gate's icon and a glow turn
// anticlockwise.
TEST_F(WithDiceBoard, ACellTurnsOverFasterAtItsEdgeAndWhatSpinsTurnsAnticlockwise) {
    Boot();
    auto* popup = Popups().GetOrLoad<ZadireduPopup>();
    ASSERT_TRUE(popup);
    EventBoardView& board = popup->Board();
    board.Build({{.position = At(0, 10),
                  .tile = "diceboard/tile",
                  .icon = "diceboard/tile",
                  .glows = true,
                  .spinsIcon = true}});
    Node& cell = *board.FindCell(At(0, 10));
    const Task<> flip =
        board.FlipCell({.position = At(0, 10), .tile = "diceboard/tile_road"}, 0, 0.3f, {Ease::InSine, Ease::OutSine});
    RunSeconds(0.1f);
    // Two thirds of the way to the edge in time, a quarter turn eased in has gone half of its 90 degrees.
    EXPECT_NEAR(cell.Scale().x / board.CellSize().x, std::cos(45 * Pi / 180), 0.03f);
    RunSeconds(0.25f);
    EXPECT_TRUE(flip.IsCompleted());

    board.Build({{.position = At(0, 10),
                  .tile = "diceboard/tile",
                  .icon = "diceboard/tile",
                  .glows = true,
                  .spinsIcon = true}});
    RunSeconds(0.5f);
    Node& spun = *board.FindCell(At(0, 10));
    EXPECT_NEAR(spun.Find("icon").Rotation(), 90, 3);
    EXPECT_NEAR(spun.Find("glow").Rotation(), 90, 3);
}

TEST_F(WithDiceBoard, TheBoardPopupWearsItsThemeAndCountsTheDiceAsTheyStand) {
    Boot();
    ZadireduBoardThemeSo theme = Get<ZadireduThemeRegistrySo>().Get(ZadireduThemeKeys::Island);
    theme.diceBackground = "ui/button_gray";
    auto* popup = Popups().GetOrLoad<ZadireduPopup>();
    ASSERT_TRUE(popup && popup->Show({.theme = theme}));
    Settle();
    const auto sprite = [&](std::string_view name) {
        const Sprite* shown = Shown(fmt::format("Popup_ZadireduBoard/{}", name)).Get<Image>().GetSprite();
        return shown ? shown->name : std::string();
    };
    EXPECT_EQ(sprite("headerImage"), theme.popupHeader);
    EXPECT_EQ(sprite("boardBehindImage"), theme.boardBehindBackground);
    EXPECT_EQ(sprite("milestoneRewardIcon"), theme.milestoneRewardIcon);
    EXPECT_EQ(sprite("rollButton"), "ui/button_gray");
    EXPECT_EQ(sprite("magicButton"), theme.magicDiceBackground);
    EXPECT_EQ(sprite("buyButton"), theme.buyDiceBackground);
    EXPECT_EQ(Shown("Popup_ZadireduBoard/titleText").Get<Label>().Text(), theme.PopupTitle());

    popup->ShowFragments(5, 5, true, false, false);
    EXPECT_TRUE(TryFindShown("Popup_ZadireduBoard/fragmentGlow")) << "a chest to claim glows";
    EXPECT_TRUE(TryFindShown("Popup_ZadireduBoard/fragmentDot"));
    popup->ShowFragments(4, 5, false, false, false);
    EXPECT_FALSE(TryFindShown("Popup_ZadireduBoard/fragmentGlow"));
    EXPECT_EQ(Shown("Popup_ZadireduBoard/fragmentText").Get<Label>().Text(), ": 4/5");
    popup->ShowFragments(0, 0, false, false, false);
    EXPECT_EQ(Shown("Popup_ZadireduBoard/fragmentText").Get<Label>().Text(), "") << "a board without fragments";
    popup->ShowFragments(5, 5, false, true, false);
    EXPECT_FALSE(TryFindShown("Popup_ZadireduBoard/fragmentSection")) << "the chest once claimed";

    popup->ShowCounters(12, 3, 40);
    EXPECT_EQ(Shown("Popup_ZadireduBoard/rollButton/label").Get<Label>().Text(), "x12");
    EXPECT_EQ(Shown("Popup_ZadireduBoard/magicButton/label").Get<Label>().Text(), "x3");
}

TEST_F(WithDiceBoard, ClaimableMilestonesShakeAsTheyAreShownAndEveryTwoSecondsAfter) {
    Boot();
    auto* popup = Popups().GetOrLoad<ZadireduPopup>();
    ASSERT_TRUE(popup && popup->Show({}));
    RunSeconds(1);
    popup->ShowMilestones({{{}, 10, EventMilestoneState::Claimable}, {{}, 20, EventMilestoneState::Locked}}, 15);
    std::vector<Node*> tiles;
    popup->GetNode().ForEachInTree([&](Node& node) {
        if (node.Name() == "rewardTile") tiles.push_back(&node);
    });
    ASSERT_EQ(tiles.size(), 2u);
    const auto shaking = [&](const Node& tile) { return std::abs(tile.Rotation()) > 0.01f; };
    RunSeconds(0.05f);
    EXPECT_TRUE(shaking(*tiles[0])) << "at once";
    EXPECT_FALSE(shaking(*tiles[1])) << "a locked step stays still";
    EXPECT_FALSE(tiles[1]->Find("tileLocked").IsActiveSelf()) << "and wears no lock";
    RunSeconds(0.5f);
    EXPECT_FALSE(shaking(*tiles[0]));
    RunSeconds(1.5f);
    EXPECT_TRUE(shaking(*tiles[0])) << "two seconds later";
}

TEST_F(WithDiceBoard, TheJailsDiceNeverShowDoublesBeforeTheFirstThrow) {
    Boot();
    auto* jail = Popups().GetOrLoad<ZadireduJailPopup>();
    ASSERT_TRUE(jail);
    const auto face = [&](std::string_view die) {
        const Sprite* sprite = jail->GetNode().Find<Image>(die).GetSprite();
        return sprite ? sprite->name : std::string();
    };
    std::set<std::string> firstFaces;
    for (int shown = 0; shown < 60; ++shown) {
        ASSERT_TRUE(jail->Show({.AttemptsRemaining = 3}));
        EXPECT_NE(face("die1"), face("die2")) << "showing " << shown;
        firstFaces.insert(face("die1"));
        jail->Hide();
        RunSeconds(1);
    }
    EXPECT_EQ(firstFaces.size(), 6u) << "every face comes up first now and then";
}

TEST_F(WithDiceBoard, AJailThrowTumblesEachDieOnAClipOfItsOwnAndShowsItsFacesUntilTheNextShowing) {
    Boot();
    auto* jail = Popups().GetOrLoad<ZadireduJailPopup>();
    ASSERT_TRUE(jail);
    const Node& popup = jail->GetNode();
    const auto shownResults = [&](std::string_view die) {
        std::vector<int> faces;
        for (int face = 1; face <= 6; ++face)
            if (popup.Find(fmt::format("{}/result{}", die, face)).IsActiveSelf()) faces.push_back(face);
        return faces;
    };
    TaskScope owner(Get<Scheduler>());
    std::set<std::pair<std::string, std::string>> clipPairs;
    for (int shown = 0; shown < 30; ++shown) {
        ASSERT_TRUE(jail->Show({.AttemptsRemaining = 3}));
        EXPECT_TRUE(shownResults("die1").empty() && shownResults("die2").empty()) << "no throw is left over";
        // Faces beyond the six show the nearer end.
        const Future<> thrown = owner.Spawn(jail->ShowResult({.Dice1 = 0, .Dice2 = 9}, 2));
        RunSeconds(0.05f);
        EXPECT_EQ(shownResults("die1"), std::vector{1});
        EXPECT_EQ(shownResults("die2"), std::vector{6});
        const Animator& first = popup.Find("die1").Get<Animator>();
        const Animator& second = popup.Find("die2").Get<Animator>();
        clipPairs.emplace(first.CurrentClip(), second.CurrentClip());
        const float wait = first.ClipLength(first.CurrentClip()) + ZadireduJailPopup::AfterThrowSeconds;
        RunSeconds(wait - 0.15f);
        EXPECT_TRUE(thrown.IsPending()) << "the throw stays on show for the first die's tumble and half a second";
        RunSeconds(0.2f);
        EXPECT_FALSE(thrown.IsPending());
        jail->Hide();
        RunSeconds(1);
    }
    EXPECT_GT(clipPairs.size(), ZadireduJailPopup::DiceRollClips.size()) << "the two dice draw their tumbles apart";
}

TEST_F(WithDiceBoard, TheJailsPromptPulsesWhileThrowsWaitAndIsGoneWithoutThem) {
    Boot();
    auto* jail = Popups().GetOrLoad<ZadireduJailPopup>();
    ASSERT_TRUE(jail);
    const Node& prompt = jail->GetNode().Find("resultText");
    ASSERT_TRUE(jail->Show({.AttemptsRemaining = 3}));
    RunSeconds(0.05f);
    EXPECT_LT(prompt.Alpha(), 0.2f) << "it fades in from nothing";
    RunSeconds(ZadireduJailPopup::PromptPulseSeconds - 0.05f);
    EXPECT_GT(prompt.Alpha(), 0.9f);
    RunSeconds(ZadireduJailPopup::PromptPulseSeconds * 0.9f);
    EXPECT_LT(prompt.Alpha(), 0.2f) << "and out again";
    jail->Hide();
    RunSeconds(1);

    ASSERT_TRUE(jail->Show({.AttemptsRemaining = 0}));
    RunSeconds(0.5f);
    EXPECT_FALSE(TryFindShown("Popup_ZadireduJail/resultText"));
    EXPECT_FALSE(Shown("Popup_ZadireduJail/rollButton").Get<Button>().IsInteractable());
    EXPECT_FALSE(TryFindShown("Popup_ZadireduJail/closeButton")) << "no close button";
    TypeKey(Key::Escape);
    Settle();
    EXPECT_TRUE(jail->IsShowing()) << "the back key doesn't leave it: only its throws or the event's end do";
    int closed = 0;
    jail->Refresh({.AttemptsRemaining = 0, .OnClose = [&] { ++closed; }});
    jail->OnClosePressed();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(jail->IsShowing());
}

TEST_F(WithDiceBoard, TheEventsEndClosesTheBoardsSmallPopupsWhileTheyShow) {
    Boot();
    int closed = 0;
    const auto close = [&] { ++closed; };
    const std::vector<std::pair<Popup*, std::function<bool()>>> popups = {
        {Popups().GetOrLoad<MagicDicePopup>(),
         [&] { return Popups().GetOrLoad<MagicDicePopup>()->Show({.ThemeKey = "default", .OnClose = close}); }},
        {Popups().GetOrLoad<ZadireduJailPopup>(),
         [&] { return Popups().GetOrLoad<ZadireduJailPopup>()->Show({.AttemptsRemaining = 3, .OnClose = close}); }},
        {Popups().GetOrLoad<BuyDicePopup>(),
         [&] { return Popups().GetOrLoad<BuyDicePopup>()->Show({.ThemeKey = "default", .OnClose = close}); }},
        {Popups().GetOrLoad<ZadireduInfoPopup>(), [&] { return Popups().GetOrLoad<ZadireduInfoPopup>()->Show({}); }},
    };
    for (const auto& [popup, show] : popups) {
        SCOPED_TRACE(popup->GetNode().Name());
        closed = 0;
        ASSERT_TRUE(show());
        RunSeconds(0.5f);
        Get<Router>().Publish(ZadireduEventEndedCommand{});
        EXPECT_FALSE(popup->IsShowing());
        const bool hasClose = popup != popups.back().first;
        EXPECT_EQ(closed, hasClose ? 1 : 0) << "its close path, once";
        Settle();
        Get<Router>().Publish(ZadireduEventEndedCommand{});
        EXPECT_EQ(closed, hasClose ? 1 : 0) << "a hidden popup no longer listens";
    }
}

TEST_F(WithDiceBoard, TheBuyDicePopupSellsBetweenItsBoundsAndLeavesByAnyWayOut) {
    Boot();
    auto* popup = Popups().GetOrLoad<BuyDicePopup>();
    ASSERT_TRUE(popup);
    const ZadireduBoardThemeSo& theme = Get<ZadireduThemeRegistrySo>().Get("default");
    const auto text = [&](std::string_view name) {
        return Shown(fmt::format("Popup_BuyDice/{}", name)).Get<Label>().Text();
    };
    std::vector<int> bought;
    int closed = 0;
    const auto show = [&](bool magic) {
        ASSERT_TRUE(popup->Show({.ThemeKey = "default",
                                 .IsMagicDice = magic,
                                 .DiceIcon = "icons/event_die",
                                 .CostPerDie = 20,
                                 .MinQuantity = 1,
                                 .MaxQuantity = 3,
                                 .OnPurchase = [&](int quantity) { bought.push_back(quantity); },
                                 .OnClose = [&] { ++closed; }}));
        Settle();
    };

    show(false);
    EXPECT_EQ(text("titleText"), Loc::Get("Zadiredu/BuyDice"));
    EXPECT_EQ(Shown("Popup_BuyDice/headerIcon").Get<Image>().GetSprite()->name, theme.buyDiceRegularHeader);
    EXPECT_EQ(text("quantityText"), "1");
    EXPECT_EQ(text("purchaseCostText"), "<sprite name=\"gem_shop_icn\"> x20");
    TapOn("Popup_BuyDice/decrementButton");
    EXPECT_EQ(text("quantityText"), "1") << "not below the minimum";
    for (int tap = 0; tap < 4; ++tap) TapOn("Popup_BuyDice/incrementButton");
    EXPECT_EQ(text("quantityText"), "3") << "nor above the maximum";
    EXPECT_EQ(text("purchaseCostText"), "<sprite name=\"gem_shop_icn\"> x60");
    TapOn("Popup_BuyDice/decrementButton");
    TapOn("Popup_BuyDice/purchaseButton");
    Settle();
    EXPECT_THAT(bought, ElementsAre(2));
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(popup->IsShowing());

    ExpectEveryWayOutToClose(
        *popup, "Popup_BuyDice/closeButton",
        [&] {
            show(true);
            EXPECT_EQ(text("titleText"), Loc::Get("Zadiredu/BuyMagicDice"));
            EXPECT_EQ(text("subtitleText"), Loc::Get("Zadiredu/UseGemsToBuyMagic"));
            EXPECT_EQ(Shown("Popup_BuyDice/headerIcon").Get<Image>().GetSprite()->name, theme.buyDiceMagicHeader);
        },
        closed);
    EXPECT_THAT(bought, ElementsAre(2));
}

// The picker wears the header of the theme it is given; a face reports its value and closes it without the close
// callback, and every way out calls the close callback alone.
TEST_F(WithDiceBoard, TheMagicDicePickerReportsAFaceOrAClose) {
    Boot();
    auto* popup = Popups().GetOrLoad<MagicDicePopup>();
    ASSERT_TRUE(popup);
    ZadireduThemeRegistrySo& themes = Get<ZadireduThemeRegistrySo>();
    for (ZadireduBoardThemeSo& theme : themes.themes)
        if (theme.themeKey == ZadireduThemeKeys::Island) theme.magicDiceHeader = "icons/event_die";
    ASSERT_NE(themes.Get(ZadireduThemeKeys::Default).magicDiceHeader,
              themes.Get(ZadireduThemeKeys::Island).magicDiceHeader);
    std::vector<int> chosen;
    int closed = 0;
    const auto show = [&](std::string_view theme) {
        ASSERT_TRUE(popup->Show({.ThemeKey = std::string(theme),
                                 .DiceIcon = "icons/event_magic_die",
                                 .MagicDiceCount = 3,
                                 .OnNumberSelected = [&](int value) { chosen.push_back(value); },
                                 .OnClose = [&] { ++closed; }}));
        Settle();
    };
    for (const std::string_view theme : {ZadireduThemeKeys::Island, ZadireduThemeKeys::Default}) {
        show(theme);
        EXPECT_EQ(Shown("Popup_MagicDice/headerImage").Get<Image>().GetSprite()->name,
                  themes.Get(theme).magicDiceHeader);
        EXPECT_EQ(Shown("Popup_MagicDice/countText").Get<Label>().Text(), "x3");
        TapOn("Popup_MagicDice/face4");
        Settle();
        EXPECT_FALSE(popup->IsShowing());
    }
    EXPECT_THAT(chosen, ElementsAre(4, 4));
    EXPECT_EQ(closed, 0);

    ExpectEveryWayOutToClose(*popup, "Popup_MagicDice/closeButton", [&] { show(ZadireduThemeKeys::Default); }, closed);
    EXPECT_THAT(chosen, ElementsAre(4, 4));
}

TEST_F(WithDiceBoard, TheBoardsRulesPageHidesByItsButtonOrItsBackground) {
    Boot();
    auto* popup = Popups().GetOrLoad<ZadireduInfoPopup>();
    ASSERT_TRUE(popup);
    for (const bool beside : {false, true}) {
        SCOPED_TRACE(beside ? "beside" : "close button");
        ASSERT_TRUE(popup->Show({}));
        Settle();
        if (beside)
            TapBeside();
        else
            TapOn("Popup_ZadireduInfo/closeButton");
        Settle();
        EXPECT_FALSE(popup->IsShowing());
    }
}

// A tap on a cell tells of it over the cell's middle, wherever on the cell it fell; a jump to the shop leaves the
// board.
TEST_F(DiceBoardTest, ACellsTipStandsOverTheCellAndAJumpToTheShopLeavesTheBoard) {
    Enter("s1");
    const auto open = OpenBoard();
    ZadireduPopup* popup = ShownBoard();
    ASSERT_TRUE(popup);
    const EventBoardView& view = popup->Board();
    const std::optional<Vec2> middle = view.StudioToScreen(view.CellPoint(At(1)));
    const std::optional<Vec2> corner = view.StudioToScreen(view.CellPoint(At(1)) + view.CellSize() * 0.3f);
    ASSERT_TRUE(middle && corner);
    ASSERT_GT(Length(*corner - *middle), 5.f);
    const auto& tips = Record<ShowRewardInfoTooltipCommand>();
    const auto& infos = Record<ShowInfoTooltipCommand>();
    PressAt(*corner);
    ReleasePointer();
    Settle();
    ASSERT_EQ(tips.size() + infos.size(), 1u);
    EXPECT_LT(Length((tips.empty() ? infos[0].position : tips[0].position) - *middle), 1.f);

    // The visit ends as the jump comes, while the popup still fades out, and the close is told once.
    const auto closes = [&] {
        int count = 0;
        for (const auto& event : Analytics().Named("veilgate_board_event")) count += event.TextOf("type") == "close";
        return count;
    };
    data.AddDice(2);
    data.AddDiceToQueue(2);
    Get<Router>().Publish(ScrollToShopSectionCommand{ShopSection::Coins});
    EXPECT_FALSE(open.IsPending());
    EXPECT_EQ(closes(), 1);
    EXPECT_EQ(data.GetDisplayDiceCount(), data.GetData().diceCount);
    RunSeconds(1);
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(closes(), 1);
}

// Whether a tapped cell tells of itself is the cell asset's to say: a coin cell that it lists tells of itself in the
// player's language, and one that it leaves out shows the reward that lies on it, whatever the languages hold for it.
TEST_F(DiceBoardTest, ACellTellsOfItselfExactlyWhenTheCellAssetListsItsType) {
    std::vector<CellTypeInfo>& listed = Get<ZadireduCellSpriteSo>().cellTypeInfos;
    std::erase_if(listed, [](const CellTypeInfo& info) { return info.cellType == "Coin"; });
    Enter("s1");
    const auto open = OpenBoard();
    ZadireduPopup* popup = ShownBoard();
    ASSERT_TRUE(popup);
    const EventBoardView& view = popup->Board();
    const std::optional<Vec2> coinCell = view.StudioToScreen(view.CellPoint(At(1)));
    ASSERT_TRUE(coinCell);
    const auto& tips = Record<ShowRewardInfoTooltipCommand>();
    const auto& infos = Record<ShowInfoTooltipCommand>();
    for (const bool isListed : {false, true}) {
        SCOPED_TRACE(isListed ? "listed" : "not listed");
        if (isListed) listed.push_back({"Coin", "Coin", "The coins on it."});
        Get<RewardTooltipController>().HideInfoTooltip();
        RunSeconds(1);
        const std::size_t tipsBefore = tips.size();
        const std::size_t infosBefore = infos.size();
        PressAt(*coinCell);
        ReleasePointer();
        Settle();
        ASSERT_EQ(tips.size() - tipsBefore + infos.size() - infosBefore, 1u);
        EXPECT_EQ(infos.size() - infosBefore, isListed ? 1u : 0u);
        if (isListed)
            EXPECT_EQ(infos.back().title, Loc::Get("ZadireduCell/Coin/Title")) << "the languages' words go first";
    }
    popup->OnClosePressed();
    RunSeconds(1);
}

// A cell that lays nothing in this lap shows nothing, and a gate given no length still has the one road cell that the
// token travels.
TEST_F(DiceBoardTest, ACellThatLaysNothingShowsNothingAndAGateOfNoLengthHasARoadCell) {
    std::vector<ZadireduBoardCell>& layout = Get<ZadireduEventRemoteConfig>().features[0].boardLayout;
    layout[7].cellType = "Gem";
    layout[5].veilgateLength = 0;
    Reload();
    Enter("s1");
    const auto open = OpenBoard();
    ZadireduPopup* popup = ShownBoard();
    ASSERT_TRUE(popup);
    const auto tile = [&](CellPosition at) {
        return popup->Board().FindCell(at)->Find<SpriteRenderer>("tile").GetSprite();
    };
    EXPECT_TRUE(tile(At(6)));
    EXPECT_FALSE(tile(At(7)));
    EXPECT_FALSE(popup->Board().FindCell(At(7))->Find("icon").IsActiveSelf());
    const auto road = [&](CellPosition at) {
        return popup->Board().FindCell(at)->Get<ZadireduCellView>().IsVeilgateRoad();
    };
    EXPECT_TRUE(road(At(5, 1)));
    EXPECT_FALSE(road(At(6, 1)));
    popup->OnClosePressed();
    RunSeconds(1);
}

TEST_F(DiceBoardTest, TheTokenWearsTheCharacterOfItsSeasonsTheme) {
    ZadireduEventRemoteConfig& remote = Get<ZadireduEventRemoteConfig>();
    remote.features[1].themeKey = ZadireduThemeKeys::Island;
    Reload();
    const ZadireduThemeRegistrySo& themes = Get<ZadireduThemeRegistrySo>();
    auto* popup = Popups().GetOrLoad<ZadireduPopup>();
    ASSERT_TRUE(popup);
    const Node& token = popup->Board().Token();
    struct Case {
        std::string season, attachment;
        std::string_view theme;
    };
    for (const Case& test :
         {Case{"s1", "board_a", ZadireduThemeKeys::Default}, Case{"s2", "board_b", ZadireduThemeKeys::Island}}) {
        SCOPED_TRACE(test.theme);
        Enter(test.season, test.attachment);
        const auto open = Factory<ZadireduBoardHandler>(scope).Execute();
        RunSeconds(1);
        ASSERT_TRUE(popup->IsShowing());
        const Sprite* character = token.Find<SpriteRenderer>("character").GetSprite();
        ASSERT_TRUE(character);
        EXPECT_EQ(character->name, themes.Get(test.theme).characterSprite);
        popup->OnClosePressed();
        RunSeconds(1);
        EXPECT_FALSE(open.IsPending());
    }
    EXPECT_NE(themes.Get(ZadireduThemeKeys::Default).characterSprite,
              themes.Get(ZadireduThemeKeys::Island).characterSprite);
}

// An answer counts as it is given, while its popup still fades out: a confirmed intro opens the board, and a magic
// die rolls as its face is tapped.
TEST_F(DiceBoardTest, AnswersCountAsTheyAreGivenWhileTheirPopupsFade) {
    Enter("s1");
    data.AddMagicDice(1);
    const auto intro = Factory<ZadireduIntroHandler>(scope).Execute();
    RunSeconds(1);
    ASSERT_TRUE(TryFindShown("Popup_ZadireduIntro"));
    TapOn("Popup_ZadireduIntro/confirmButton");
    auto* board = Popups().GetOrLoad<ZadireduPopup>();
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->IsShowing()) << "the board opens as the intro starts to fade";
    RunSeconds(1);

    TapOn("Popup_ZadireduBoard/magicButton");
    Settle();
    TapOn("Popup_MagicDice/face1");
    EXPECT_EQ(data.GetData().magicDiceCount, 0) << "the die is spent as its face is chosen";
    CollectRewards();

    board->OnClosePressed();
    Settle();
    EXPECT_FALSE(intro.IsPending());
}

TEST_F(DiceBoardTest, OneTapThrowsEveryJailAttemptInTurnUntilDoubles) {
    Enter("s1");
    StandOn(3);
    data.SetJailAttempts(3, 0);
    SeededRandomService reference(data.GetData().seed);
    reference.Skip(data.GetData().totalPlayerRollCount);
    std::vector<std::pair<int, int>> throws;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int a = reference.Next(1, 7), b = reference.Next(1, 7);
        throws.emplace_back(a, b);
        if (a == b) break;
    }
    const int start = data.GetData().diceCount;
    const auto open = Factory<ZadireduBoardHandler>(scope).Execute();
    for (float waited = 0; waited < 5 && !TryFindShown("Popup_ZadireduJail"); waited += 0.05f) RunSeconds(0.05f);
    ASSERT_TRUE(TryFindShown("Popup_ZadireduJail")) << "a board left in the jail comes back to its throws";
    RunSeconds(0.5f);
    auto* jail = Popups().GetOrLoad<ZadireduJailPopup>();
    const Label& chances = jail->GetNode().Find<Label>("chancesText");
    EXPECT_EQ(chances.Text(), Loc::Format("Zadiredu/Total3ChancesLeft", 3));
    const Label& dice = Popups().GetOrLoad<ZadireduPopup>()->GetNode().Find<Label>("rollButton/label");
    const std::string before = dice.Text();
    TapOn("Popup_ZadireduJail/rollButton");
    for (std::size_t shown = 0; shown < throws.size(); ++shown) {
        RunSeconds(0.1f);
        SCOPED_TRACE(shown);
        EXPECT_TRUE(jail->IsShowing());
        EXPECT_EQ(dice.Text(), before) << "what doubles win waits off the counter";
        EXPECT_FALSE(jail->GetNode().Find<Button>("rollButton").IsInteractable());
        const int left = throws[shown].first == throws[shown].second ? 0 : 2 - static_cast<int>(shown);
        EXPECT_EQ(chances.Text(), Loc::Format("Zadiredu/Total3ChancesLeft", left));
        EXPECT_TRUE(jail->GetNode().Find(fmt::format("die1/result{}", throws[shown].first)).IsActiveSelf());
        const Animator& tumble = jail->GetNode().Find("die1").Get<Animator>();
        RunSeconds(tumble.ClipLength(tumble.CurrentClip()) + ZadireduJailPopup::AfterThrowSeconds);
    }
    EXPECT_FALSE(jail->IsShowing()) << "the flow hides it after the decisive throw";
    const auto rolls = std::ranges::count_if(
        log.lines, [](const std::string& line) { return line.find("[Zadiredu] Jail roll: ") != std::string::npos; });
    EXPECT_EQ(rolls, static_cast<long>(throws.size()));
    const auto [a, b] = throws.back();
    ASSERT_EQ(a, b) << "this seed throws a double";
    for (float waited = 0; waited < 5 && !TryFindShown("Popup_Reward"); waited += 0.05f) RunSeconds(0.05f);
    EXPECT_EQ(dice.Text(), before) << "until it has been shown";
    CollectRewards();
    EXPECT_EQ(data.GetDisplayDiceCount(), start + 2 * a);
    EXPECT_EQ(dice.Text(), fmt::format("x{}", start + 2 * a));
    EXPECT_FALSE(board.IsInJail());
    Popups().GetOrLoad<ZadireduPopup>()->OnClosePressed();
    Settle();
    EXPECT_FALSE(open.IsPending());
}

TEST_F(DiceBoardTest, AJailClosedByTheEventsEndAnswersEmptyAndKeepsItsAttempts) {
    Enter("s1");
    StandOn(3);
    data.SetJailAttempts(3, 0);
    const Future<JailDiceResult> answer = Factory<ZadireduJailHandler>(scope).Run(&ZadireduJailHandler::Show);
    RunSeconds(0.5f);
    ASSERT_TRUE(TryFindShown("Popup_ZadireduJail"));
    Get<Router>().Publish(ZadireduEventEndedCommand{});
    Settle();
    ASSERT_FALSE(answer.IsPending());
    EXPECT_EQ(answer.Result(), JailDiceResult{});
    EXPECT_EQ(data.GetData().jailAttemptsRemaining, 3);
    EXPECT_FALSE(TryFindShown("Popup_ZadireduJail"));
}

TEST_F(DiceBoardTest, DiceBoughtShowAsThePurchaseIsTapped) {
    Enter("s1");
    const auto open = Factory<ZadireduBoardHandler>(scope).Execute();
    RunSeconds(1);
    Get<InventoryDataRepo>().AddGems(1000);
    TapOn("Popup_ZadireduBoard/buyButton");
    Settle();
    auto* reward = Popups().GetOrLoad<RewardPopup>(PopupKeys::RewardPopup);
    ASSERT_TRUE(reward);
    TapOn("Popup_BuyDice/purchaseButton");
    EXPECT_TRUE(reward->IsShowing()) << "the dice show as the purchase popup starts to fade";
    CollectRewards();
    TapOn("Popup_ZadireduBoard/buyButton");
    Settle();
    EXPECT_TRUE(TryFindShown("Popup_BuyDice")) << "the board takes taps again once the rewards are collected";
    TapOn("Popup_BuyDice/closeButton");
    Settle();
    Popups().GetOrLoad<ZadireduPopup>()->OnClosePressed();
    Settle();
    EXPECT_FALSE(open.IsPending());
}

// A fragment collected on a gate's road shows on its own cell, not where the token comes out.
TEST_F(DiceBoardTest, AFragmentFoundOnARoadShowsOnItsCell) {
    ZadireduEventRemoteConfig& remote = Get<ZadireduEventRemoteConfig>();
    remote.features[1].boardLayout[8].cellType = "Frag";
    Reload();
    Enter("s2", "board_b");
    StandOn(4);
    data.AddMagicDice(1);
    const auto open = OpenBoard();
    ZadireduPopup* popup = ShownBoard();
    ASSERT_TRUE(popup);
    TapOn("Popup_ZadireduBoard/magicButton");
    Settle();
    TapOn("Popup_MagicDice/face1");
    for (float waited = 0; waited < 15 && !TryFindShown("Popup_Reward"); waited += 0.05f) RunSeconds(0.05f);
    ASSERT_TRUE(TryFindShown("Popup_Reward"));
    const auto marked = [&](CellPosition cell) {
        return popup->Board().FindCell(cell)->Find("collected").IsActiveSelf();
    };
    EXPECT_TRUE(marked(At(5, 1))) << "the finding marks its cell";
    EXPECT_FALSE(marked(At(6, 1))) << "where the road ends";
    EXPECT_FALSE(marked(At(5))) << "the gate";

    // Opened again, the board draws the fragment's cell afresh, with the reward that lies there and no mark.
    CollectRewards();
    popup->OnClosePressed();
    Settle();
    const auto again = Factory<ZadireduBoardHandler>(scope).Execute();
    RunSeconds(1);
    ASSERT_TRUE(popup->IsShowing());
    EXPECT_FALSE(marked(At(5, 1)));
}

// The chest's count waits for the roll to play out: a fragment counts once the token has found it and it has been
// shown.
TEST_F(DiceBoardTest, TheBoardsPanelsFollowTheRollAsItPlays) {
    Enter("s1");
    StandOn(3);
    data.AddMagicDice(1);
    const auto open = OpenBoard();
    ZadireduPopup* popup = ShownBoard();
    ASSERT_TRUE(popup);
    const auto fragments = [&] { return Shown("Popup_ZadireduBoard/fragmentText").Get<Label>().Text(); };
    ASSERT_EQ(fragments(), ": 0/1");
    TapOn("Popup_ZadireduBoard/magicButton");
    Settle();
    TapOn("Popup_MagicDice/face1");
    RunSeconds(1);
    EXPECT_EQ(fragments(), ": 0/1") << "while the die still rolls";
    for (float waited = 0; waited < 15 && !TryFindShown("Popup_Reward/closeButton"); waited += 0.1f) RunSeconds(0.1f);
    EXPECT_EQ(fragments(), ": 0/1") << "while what it found is shown";
    RunSeconds(1);
    TapOn("Popup_Reward/closeButton");
    RunSeconds(3);
    EXPECT_EQ(fragments(), ": 1/1") << "once the roll has played";
}

// The chest stays on the board while it is claimed and its contents show, and leaves once they are collected.
TEST_F(DiceBoardTest, TheClaimedChestLeavesTheBoardOnceItsContentsAreCollected) {
    Enter("s1");
    board.CollectAllFragments();
    const auto open = OpenBoard();
    ZadireduPopup* popup = ShownBoard();
    ASSERT_TRUE(popup);
    const Node& chest = popup->GetNode().Find("fragmentSection");
    TapOn("Popup_ZadireduBoard/fragmentButton");
    RunSeconds(0.1f);
    EXPECT_TRUE(chest.IsActiveSelf()) << "as it is claimed";
    for (float waited = 0; waited < 10 && !TryFindShown("Popup_Reward"); waited += 0.05f) RunSeconds(0.05f);
    ASSERT_TRUE(TryFindShown("Popup_Reward"));
    EXPECT_TRUE(chest.IsActiveSelf()) << "while what it held shows";
    CollectRewards();
    EXPECT_FALSE(chest.IsActiveSelf());
}

// The jail's flow holds the board from the token's step into the jail to the last throw: a tap on the buy button
// meanwhile sells nothing.
TEST_F(DiceBoardTest, TheBoardSellsNoDiceWhileTheJailsFlowPlays) {
    Enter("s1");
    StandOn(3);
    data.SetJailAttempts(3, 0);
    const auto open = OpenBoard();
    auto* jailPopup = Popups().GetOrLoad<ZadireduJailPopup>();
    ASSERT_TRUE(jailPopup && jailPopup->IsShowing());
    jailPopup->OnClosePressed();
    Settle();
    ASSERT_TRUE(board.IsInJail());
    ZadireduPopup* popup = ShownBoard();
    ASSERT_TRUE(popup);
    const EventBoardView& view = popup->Board();
    const std::optional<Vec2> jail = view.StudioToScreen(view.CellPoint(At(3)));
    ASSERT_TRUE(jail);
    PressAt(*jail);
    ReleasePointer();
    RunFrames(2);
    TapOn("Popup_ZadireduBoard/buyButton");
    for (float waited = 0; waited < 3 && !TryFindShown("Popup_ZadireduJail"); waited += 0.05f) RunSeconds(0.05f);
    EXPECT_TRUE(TryFindShown("Popup_ZadireduJail"));
    EXPECT_FALSE(TryFindShown("Popup_BuyDice"));
    jailPopup->OnClosePressed();
    Settle();
    TapOn("Popup_ZadireduBoard/buyButton");
    Settle();
    EXPECT_TRUE(TryFindShown("Popup_BuyDice")) << "once the jail's flow is over";
}

TEST_F(DiceBoardTest, TheAdvertPaysOneMagicDieEvenForTwoTaps) {
    Enter("s1");
    Task<bool> first = board.WatchAdForMagicDie();
    Task<bool> second = board.WatchAdForMagicDie();
    RunFrames(3);
    EXPECT_EQ(first.IsPending() || second.IsPending(), false);
    EXPECT_EQ(data.GetData().magicDiceCount, 1) << "both adverts played, but only one pays";
    EXPECT_TRUE(data.GetData().adWatched);
    Task<bool> later = board.WatchAdForMagicDie();
    RunFrames(3);
    EXPECT_EQ(Get<FakeAds>().rewardedSources.size(), 2U) << "a third is not even shown";
}

TEST_F(DiceBoardTest, NotificationsFollowTheWindow) {
    auto& notifications = Get<FakeNotifications>();
    constexpr std::int64_t Hour = 3600;
    const auto schedule = [&](std::int64_t now, EventState state = EventState::Active) {
        EventContext window{.state = state, .cycleStart = 0, .eventEnd = 72 * Hour, .nextCycleStart = 96 * Hour};
        feature.OnSessionReadyEvent.Emit(window, now);
        std::vector<std::pair<int, std::int64_t>> due;
        for (const auto& [id, notice] : notifications.scheduled) due.emplace_back(id, notice.secondsUntilFire);
        return due;
    };
    using Due = std::vector<std::pair<int, std::int64_t>>;
    EXPECT_EQ(schedule(0), (Due{{4000, 98 * Hour}, {4001, 62 * Hour}, {4002, 71 * Hour}}));
    EXPECT_EQ(schedule(66 * Hour), (Due{{4000, 32 * Hour}, {4001, 92 * Hour}, {4002, 5 * Hour}}))
        << "inside the last ten hours the ending notice is for the next window";
    EXPECT_EQ(schedule(80 * Hour, EventState::Gap), (Due{{4000, 18 * Hour}, {4001, 78 * Hour}, {4002, 87 * Hour}}));
    feature.OnEventEnded.Emit();
    EXPECT_TRUE(notifications.scheduled.empty());
}

} // namespace
} // namespace vg
