/*
 * Exercises the reusable widgets by building small screens from XML, driving the pointer and the
 * clock, and comparing sizes, texts and events. Show gives a laid-out node; a test adds a
 * controller where the XML brings none, subscribes to its events and then runs frames or seconds.
 * Stopping the Scheduler's time tells widgets that follow game time from those that do not.
 * Positions are in units of a layout 1440 wide, so the expected numbers come from that size, the
 * margins and the bands. The last three tests need no game at all and call plain lookups and a
 * board builder on data of their own.
 */
#include "core/messages/AudioMessages.h"
#include "core/messages/EventBus.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenSpace.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/widgets/AnimatedLeaderboard.h"
#include "ui/widgets/CountdownLabel.h"
#include "ui/widgets/Dropdown.h"
#include "ui/widgets/EasingLayouts.h"
#include "ui/widgets/EnumTabController.h"
#include "ui/widgets/HighlightTarget.h"
#include "ui/widgets/HoldRepeatButton.h"
#include "ui/widgets/IndexRangeRefList.h"
#include "ui/widgets/LoopAnimations.h"
#include "ui/widgets/RankBadge.h"
#include "ui/widgets/ScreenBands.h"
#include "ui/widgets/ScreenFit.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <numeric>

namespace vg {
namespace {

struct WidgetTest : UiFixture {
    WidgetTest() { scope.Start(); }

    // Wraps the XML in a canvas of its own beside those built earlier, and runs frames so that
    // sizes are laid out before it returns. The XML needs one root node, since the canvas's first
    // child is what is handed back.
    Node& Show(std::string_view xml) {
        Node& canvas = Build(fmt::format("<canvas>{}</canvas>", xml));
        RunFrames();
        return *canvas.Children().front();
    }
};

TEST_F(WidgetTest, AButtonClicksOnceForAPressThatEndsWhereItWas) {
    Node& node = Show(R"(<pressable name="button" size="400"/>)");
    int clicks = 0;
    int sounds = 0;
    const Subscription clicking = node.Get<Button>().OnClick.Subscribe([&] { ++clicks; });
    const Subscription hearing = EventBus::Subscribe<PlaySfxEvent>([&] { ++sounds; });
    Get<Scheduler>().SetTimeScale(0);

    // The finger is 195 from the middle of a button whose half is 200. Pressed to 0.8, that half
    // is 160, so the release falls outside the drawn button and must click all the same. Game time
    // stands still here, yet the press shrinks.
    PressAt(node.WorldRect().max - 5.f);
    Settle();
    EXPECT_EQ(node.Scale().x, 0.8f);
    log.lines.clear();
    ReleasePointer();
    EXPECT_EQ(clicks, 1) << "the button shrank away from the finger";
    ASSERT_FALSE(log.lines.empty());
    EXPECT_THAT(log.lines.back(),
                testing::StartsWith("[UI] active:true, name:button, target:true, contains:true, rect:"));
    ExpectTapRefused("button");
    EXPECT_EQ(clicks, 1) << "a double tap";

    Settle();
    PressOn("button");
    // Leaving the button gives up the press for good: coming back before letting go does not bring
    // the click back.
    MovePointerBy({300, 0});
    MovePointerBy({-300, 0});
    ReleasePointer();
    EXPECT_EQ(clicks, 1) << "the finger slid off";

    PressOn("button");
    RunFrames(3);
    // Being switched off in mid-press drops the press and restores the scale at once, before
    // another frame runs.
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(node.Scale().x, 1);
    ReleasePointer();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 1);
}

TEST_F(WidgetTest, AListItemShowsItsPressOnlyOnceTheFingerHasStayedAMoment) {
    Node& scroll = Show(R"(<scroll name="list" size="600 600">
                             <column><pressable name="item" size="400" list-item="true"/><node height="2000"/></column>
                           </scroll>)");
    Node& item = scroll.Find("item");
    int clicks = 0;
    const Subscription clicking = item.Get<Button>().OnClick.Subscribe([&] { ++clicks; });
    std::vector<float> scales;
    // Keeps the scale of each frame, since a dip between two checks would otherwise go unseen.
    const auto watch = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            scales.push_back(item.Scale().x);
        }
    };

    // A tap quicker than the wait still presses, as it lets go, and clicks.
    TapOn("item");
    EXPECT_EQ(clicks, 1);

    // A finger that starts to scroll at once never shows a press.
    Settle();
    scales.clear();
    PressOn("item");
    MovePointerBy({0, -200});
    watch(3);
    MovePointerBy({0, -200});
    ReleasePointer();
    watch(10);
    EXPECT_EQ(*std::ranges::min_element(scales), 1.f);
    EXPECT_EQ(clicks, 1);

    // One that stays shows it before letting go.
    Settle();
    PressOn("item");
    RunFrames(3);
    Settle();
    EXPECT_LT(item.Scale().x, 1.f);
    ReleasePointer();
}

TEST_F(WidgetTest, ATouchScaleSquashesOnGameTimeAndLeavesTheTapAsItWas) {
    Node& node = Show(R"(<tap name="card" size="400"><touch-scale press-scale="0.9"/></tap>)");
    int clicks = 0;
    const Subscription clicking = node.Get<Button>().OnClick.Subscribe([&] { ++clicks; });
    // Unlike the pressable, a touch scale stands still while game time does; the same press, still
    // held, squashes the card once time runs.
    Get<Scheduler>().SetTimeScale(0);
    PressOn("card");
    Settle();
    EXPECT_EQ(node.Scale().x, 1) << "a paused game";

    Get<Scheduler>().SetTimeScale(1);
    Settle();
    EXPECT_FLOAT_EQ(node.Scale().x, 0.9f);
    ReleasePointer();
    EXPECT_EQ(clicks, 1);
    Settle();
    EXPECT_FLOAT_EQ(node.Scale().x, 1);
}

TEST_F(WidgetTest, AHeldButtonRepeatsUntilItCanNoLongerBeUsed) {
    Node& node = Show(R"(<pressable name="button" size="400"/>)");
    int steps = 0;
    node.Add<HoldRepeatButton>().Configure([&] { ++steps; });
    PressOn("button");
    RunSeconds(1);
    // A second of holding gives nine steps, and the count then stays there: disabled for a moment,
    // the button loses its hold, and being usable again does not resume it though the finger is
    // still down.
    EXPECT_EQ(steps, 9);

    node.Get<Button>().SetInteractable(false);
    RunFrames();
    node.Get<Button>().SetInteractable(true);
    RunSeconds(1);
    EXPECT_EQ(steps, 9);
}

TEST_F(WidgetTest, TabsReportOnlyThePlayersChanges) {
    enum class Page { First, Second };
    Node& bar = Show(R"(<tab-bar width="900"><tab name="first"/><tab name="second"/></tab-bar>)");
    auto& tabs = bar.Add<EnumTabController<Page>>().AddTab(Page::First, "first").AddTab(Page::Second, "second");
    std::vector<Page> chosen;
    const Subscription choosing = tabs.OnTabSelected.Subscribe([&](Page page) { chosen.push_back(page); });

    // Before any choice the bar stands at the first value, and every tab keeps its asset's unselected look.
    TapOn("first");
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(TryFindShown("first/unselected") && TryFindShown("second/unselected"));
    EXPECT_FALSE(TryFindShown("first/selected"));
    Settle();

    // Select from code reports nothing, nor does the tap on the tab already selected, so `chosen`
    // holds just the later tap on the first tab.
    tabs.Select(Page::Second);
    TapOn("second");
    TapOn("first");
    EXPECT_EQ(chosen, std::vector{Page::First});
    EXPECT_TRUE(TryFindShown("first/selected") && TryFindShown("second/unselected"));
    EXPECT_FALSE(TryFindShown("second/selected"));
}

TEST_F(WidgetTest, ADropdownReportsANewChoiceAndClosesEitherWay) {
    auto& dropdown = Show(R"(<dropdown text="Choose"/>)").Add<DropdownController<int>>();
    dropdown.SetOptions({{1, "One"}, {2, "Two"}, {3, "Three"}});
    // A second SetOptions replaces the first list, so 3 is no longer a value and Select refuses
    // it, leaving the text as it was.
    dropdown.SetOptions({{1, "One"}, {2, "Two"}});
    std::vector<int> chosen;
    const Subscription choosing = dropdown.OnSelected.Subscribe([&](int value) { chosen.push_back(value); });
    EXPECT_FALSE(dropdown.Select(3));
    EXPECT_EQ(TextOf("mainButton"), "Choose");

    // Tapping `option` takes the last on the list. The first round picks 2 and reports it, the
    // second picks 2 again and reports nothing, and the third closes the list through the overlay.
    for (const char* target : {"option", "option", "overlayButton"}) {
        TapOn("mainButton");
        Settle();
        ASSERT_TRUE(dropdown.IsOpen());
        TapOn(target);
        Settle();
        EXPECT_FALSE(TryFindShown("panel"));
    }
    EXPECT_EQ(chosen, std::vector{2});
    EXPECT_EQ(TextOf("mainButton"), "Two");
}

TEST_F(WidgetTest, ADropdownShowsTheChoicesLabelAndPictureAndOpensAndClosesOnlyOnce) {
    auto& dropdown = Show(R"(<dropdown text="All"/>)").Add<DropdownController<int>>();
    const Sprite glove{.name = "glove"};
    dropdown.SetOptions({{0, "All"}, {1, "Gloves", &glove}, {2, ""}});

    dropdown.SelectSilent(1);
    EXPECT_TRUE(TryFindShown("mainButton/icon"));
    EXPECT_EQ(TextOf("mainButton/label"), "Gloves");
    dropdown.SelectSilent(2);
    EXPECT_FALSE(TryFindShown("mainButton/icon"));
    EXPECT_FALSE(TryFindShown("mainButton/label"));
    dropdown.SelectSilent(0);
    EXPECT_FALSE(TryFindShown("mainButton/icon"));
    EXPECT_EQ(TextOf("mainButton/label"), "All");

    // Opening an open list again neither restarts it nor tells the screen that it opened.
    struct Counting final : DropdownController<int> {
        using DropdownController::DropdownController;
        void OnOpened() override { ++openings; }
        int openings = 0;
    };
    auto& counting = Show(R"(<dropdown text="All"/>)").Add<Counting>();
    counting.SetOptions({{0, "All"}});
    counting.Open();
    counting.Open();
    EXPECT_EQ(counting.openings, 1);
}

TEST_F(WidgetTest, ACountdownFollowsTheGameClockAndFinishesOnce) {
    auto& countdown = Show("<countdown/>").Add<CountdownLabel>();
    int finished = 0;
    const Subscription waiting = countdown.OnFinished.Subscribe([&] { ++finished; });
    countdown.CountFrom(TimeSpan::FromSeconds(62), {.format = "In {0}", .finishedText = "Ready"});
    EXPECT_EQ(TextOf("time"), "In 1m 2s");
    // Half a second is left and shows as 1, since the time is rounded up; the text for the end
    // waits until nothing is left.
    RunSeconds(61.5f);
    EXPECT_EQ(TextOf("time"), "In 0m 1s");
    RunSeconds(2);
    EXPECT_EQ(TextOf("time"), "Ready");
    EXPECT_EQ(finished, 1);

    // Cut down to whole seconds, it shows the formatter's truncated time and empties in its last second.
    countdown.CountFrom(TimeSpan::FromSeconds(62.5), {.finishedText = "", .roundsDown = true});
    // 62.5 seconds show as 62. After 61.8 of them 0.7 is left, which is 0 whole seconds, so the
    // countdown already counts as finished.
    EXPECT_EQ(TextOf("time"), "1m 2s");
    RunSeconds(61.8f);
    EXPECT_EQ(TextOf("time"), "");
    EXPECT_EQ(finished, 2);
}

TEST_F(WidgetTest, HighlightTargetsAreFoundWhileTheyExist) {
    Node& node = Show(R"(<node><node name="a" highlight="ShopButton" active="false"/><node name="b"/></node>)");
    auto& targets = Get<HighlightTargets>();
    EXPECT_EQ(targets.Find(HighlightTargetId::ShopButton), &node.Find("a"));

    node.Find("b").Add<HighlightTarget>().SetTargetId(HighlightTargetId::ShopButton);
    // A clash is logged by the next lookup, whichever name it asks for, and only once.
    EXPECT_EQ(targets.Find(HighlightTargetId::EquipmentButton), nullptr);
    EXPECT_EQ(log.errors.size(), 1U);
    // In a clash the earlier target is found, here an inactive one. Once it is destroyed the next
    // lookup gives the other, with no frame in between.
    targets.Find(HighlightTargetId::ShopButton)->Destroy();
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 1U);
    EXPECT_EQ(targets.Find(HighlightTargetId::ShopButton), &node.Find("b"));
}

TEST_F(WidgetTest, AnEasingGridSlidesChildrenUnlessToldToSnap) {
    Node& grid = Show(R"(<easing-grid columns="3" size="300 100" cell="100" ease-duration="1" ease="Linear">
                           <node name="a"/><node name="b"/><node name="c"/>
                         </easing-grid>)");
    auto& layout = grid.Get<EasingGridLayoutGroup>();
    layout.SnapToLayout();
    // Three cells of 100 centred in 300 stand at -100, 0 and 100. With the first hidden the two
    // left belong at -50 and 50, so `c` has 50 to go in one second and is at 75 halfway.
    EXPECT_EQ(grid.Find("c").Position().x, 100);

    grid.Find("a").SetActive(false);
    RunSeconds(0.5f);
    EXPECT_NEAR(grid.Find("c").Position().x, 75, 2);
    layout.SnapToLayout();
    RunFrames(2);
    EXPECT_EQ(grid.Find("c").Position().x, 50);
}

TEST_F(WidgetTest, ScreenFitKeepsContentClearAndBackdropsWhole) {
    // Of 2560 units, 100 at the bottom and 200 at the top are unsafe, which leaves 2260 for the
    // content; the backdrop still reaches 2560.
    host.screen.SetUnsafeMargins({0, 100}, {0, 200});
    Node& safe = Show(R"(<node><safe-area/>
                           <node name="backdrop"><match-device/></node>
                           <node name="clamped" anchor="fill"><height-clamp/></node>
                         </node>)");
    EXPECT_NEAR(safe.WorldRect().min.y, 100, 0.01f);
    EXPECT_NEAR(safe.Size().y, 2260, 0.01f);
    EXPECT_NEAR(safe.Find("backdrop").WorldRect().max.y, 2560, 0.01f);
    EXPECT_NEAR(safe.Find("clamped").Size().y, 400, 0.01f);

    // A free part that reaches past the top, or has no height, leaves the content where it was.
    for (const auto& [low, high] : {std::pair{Vec2{0, 100}, Vec2{0, -50}}, std::pair{Vec2{0, 1500}, Vec2{0, 1500}}}) {
        host.screen.SetUnsafeMargins(low, high);
        RunFrames(2);
        EXPECT_NEAR(safe.WorldRect().min.y, 100, 0.01f);
        EXPECT_NEAR(safe.Size().y, 2260, 0.01f);
    }
    host.screen.SetUnsafeMargins({0, 100}, {0, 200});

    // A wide window's bars are screen too.
    host.screen.Resize({1920, 960});
    Node& wide = Show(R"(<node anchor="fill"><node name="backdrop"><match-device/></node></node>)");
    EXPECT_NEAR(wide.Find("backdrop").WorldRect().min.x, -1840, 0.01f);
    EXPECT_NEAR(wide.Find("backdrop").WorldRect().max.x, 3280, 0.01f);

    // A band of a screen reaches the bars beside it, and keeps its own height.
    Node& band =
        Show(R"(<node anchor="fill-top" height="300"><node name="band"><match-device across="true"/></node></node>)");
    EXPECT_NEAR(band.Find("band").WorldRect().min.x, -1840, 0.01f);
    EXPECT_NEAR(band.Find("band").WorldRect().max.x, 3280, 0.01f);
    EXPECT_NEAR(band.Find("band").WorldRect().min.y, band.WorldRect().min.y, 0.01f);
    EXPECT_NEAR(band.Find("band").Size().y, 300, 0.01f);
}

TEST_F(WidgetTest, ADriftingPatternStartsAgainFromItsOriginWhenItsSizeChanges) {
    Node& node = Show(R"(<image sprite="hud/hazard" size="1000 40"><drift speed="0.5 0"/></image>)");
    const Image& image = node.Get<Image>();
    RunSeconds(0.5f);
    const float drifted = -image.TileOffset().x;
    ASSERT_GT(drifted, 0);

    node.SetSize({1200, 40});
    RunFrames();
    // The frame after the resize may already drift a little, so the offset is held under a quarter
    // of the earlier one rather than to 0.
    EXPECT_LT(-image.TileOffset().x, drifted / 4) << "the drift goes on from where it was";
    EXPECT_GE(-image.TileOffset().x, 0);
}

// A dialog's panel: 1000 wide, a part of `fixed` height, a list-like part that may give way from 900 down to 300, and a
// ribbon that reaches 100 above the panel's top.
std::string FramedPanel(float fixed, float y = -24) {
    return fmt::format(R"(<node anchor="fill"><node name="panelRoom" anchor="fill"><popup-frame/>
        <column name="content" width="1000" y="{}">
          <image height="{}"/>
          <column name="steps" grow="1" min-height="300" max-height="900"><image height="2000"/></column>
          <image name="ribbon" anchor="top" y="100" size="800 200"/>
        </column></node></node>)",
                       y, fixed);
}

TEST_F(WidgetTest, APopupFrameKeepsThePanelAndItsRibbonInTheRoomThatTheBandsLeave) {
    Node& menu = Show(R"(<node anchor="fill"><node name="header" anchor="fill-top" height="220"/>
                           <node name="footer" anchor="fill-bottom" height="230"/></node>)");
    ScreenBands& bands = Get<ScreenBands>();
    bands.Add(menu.Find("header"));
    bands.Add(menu.Find("footer"));
    const float margin = PopupFrame::Margin;
    // The screen less both bands and a margin at each end: 2560 - 220 - 230 leaves 2110, and the
    // 2062 used below is that less two margins of 24.
    const Rect room{{margin, 230 + margin}, {1440 - margin, 2560 - 220 - margin}};

    struct Case {
        std::string_view what;
        float fixed;
        float stepsHeight;
        float scale;
    };
    // The ribbon's 100 counts in each case. 800 + 900 + 100 = 1800 fits in 2062. With 1200 it
    // would be 2200, so the list gets 762. With 2000 even a list of 300 makes 2400, so the whole
    // room is scaled by 2062 / 2400, about 0.86.
    for (const auto& [what, fixed, stepsHeight, scale] : {
             Case{"fits as it is", 800, 900, 1},
             Case{"its list gives way", 1200, 2062 - 100 - 1200, 1},
             Case{"it shrinks whole once the list can give no more", 2000, 300, 2062 / 2400.f},
         }) {
        Node& popup = Show(FramedPanel(fixed));
        Node& panel = popup.Find("content");
        EXPECT_NEAR(panel.Find("steps").Size().y, stepsHeight, 0.5f) << what;
        EXPECT_NEAR(popup.Find("panelRoom").Scale().x, scale, 0.001f) << what;
        const Rect reached = ScreenRect(panel).Including(ScreenRect(panel.Find("ribbon")).max);
        EXPECT_GE(reached.min.y, room.min.y - 0.5f) << what;
        EXPECT_LE(reached.max.y, room.max.y + 0.5f) << what;
        if (scale == 1) EXPECT_NEAR(panel.Size().y, fixed + stepsHeight, 0.5f) << what;
    }

    // A panel placed low is moved up, clear of the tab bar, and keeps its size; without the bands it has the screen.
    Node& low = Show(FramedPanel(600, -900));
    EXPECT_NEAR(ScreenRect(low.Find("content")).min.y, room.min.y, 0.5f);
    // The bands stay registered, yet hidden ones take no room: 1200 + 900 + 100 = 2200 then fits,
    // and the list has its full 900.
    menu.SetActive(false);
    Node& tall = Show(FramedPanel(1200));
    EXPECT_NEAR(tall.Find("steps").Size().y, 900, 0.5f);
}

TEST_F(WidgetTest, APopupFrameMeetsTheBandsInTheirNewPlaceInTheFrameThatTheScreenChangesShape) {
    // The popup's canvas is laid out before the menu's, and the tall screen puts the header higher than a short one.
    host.screen.Resize({1080, 2340});
    Node& popup = Show(FramedPanel(1200));
    Node& menu = Show(R"(<node anchor="fill"><node name="header" anchor="fill-top" height="220"/></node>)");
    Get<ScreenBands>().Add(menu.Find("header"));
    RunFrames();

    // At 1440 units wide, 1080 by 2340 is 3120 high and 540 by 960 is 2560, so the header comes
    // down by 560. A frame that used its old place would let the ribbon run under it.
    host.screen.Resize({540, 960});
    RunFrames();
    const Node& panel = popup.Find("content");
    EXPECT_LE(ScreenRect(panel.Find("ribbon")).max.y, 2560 - 220 - PopupFrame::Margin + 0.5f);
}

TEST_F(WidgetTest, LoopsPassThroughTheirPosesAndLeaveTheNodeAtRest) {
    // Each pair is the pose at a moment and the scale, lift and tilt expected there. Values left
    // out keep LoopPose's defaults; a bounce still in its delay stands at scale 0.8.
    const std::pair<LoopPose, LoopPose> cases[] = {
        {BounceMotion().At(0.1875), {1.1f, 18.75f, 3.75f}},
        {BounceMotion().At(1.125), {1.2f, 25, -5}},
        {BounceMotion{.delay = 1}.At(0.5), {0.8f}},
        {VerticalBounceMotion().At(3.25), {1.1f, 12.5f}},
        {JumpMotion().At(0.075), {0.85f, -8}},
        {JumpMotion().At(0.18), {1.15f, 20}},
    };
    for (const auto& [pose, expected] : cases) {
        EXPECT_NEAR(pose.scale, expected.scale, 0.001f);
        EXPECT_NEAR(pose.lift, expected.lift, 0.01f);
        EXPECT_NEAR(pose.tilt, expected.tilt, 0.01f);
    }

    Node& hopper =
        Show(R"(<row><node name="hopper" size="100"><bounce/></node><node size="100"/></row>)").Find("hopper");
    RunSeconds(0.3f);
    EXPECT_GT(hopper.Position().y, 10);
    // Two nodes of 100 in a row put `hopper` at -50. Switching it off must put it back there at
    // once, with no frame run in between.
    hopper.SetActive(false);
    EXPECT_EQ(hopper.Position(), Vec2(-50, 0));
    EXPECT_EQ(hopper.Scale().x, 1);
}

/// Rows are numbers; the player is 0, and a blank row is -1.
struct NumberBoard final : AnimatedLeaderboard<int> {
    using AnimatedLeaderboard::AnimatedLeaderboard;

    // For 6 rows from 5 to 1, `transition` becomes 1, blank, 2, 3, 4, 5, blank and `rows` becomes
    // 1, player, 2, 3, 4, 5. The upper blank pushes the old place down, hence `from + 1`. It is
    // meant for a climb within the list: `to` below `from`, and `from` below `count`.
    void StageClimb(int count, int from, int to) {
        Items rows(count);
        std::iota(rows.begin(), rows.end(), 1);
        Items transition = rows;
        transition[from] = -1;
        transition.insert(transition.begin() + to, -1);
        rows.erase(rows.begin() + from);
        rows.insert(rows.begin() + to, 0);
        SetupReveal(transition, rows, to, from + 1, from - to == 1, from - to);
    }
    float FlyerOffsetFrom(int row) const { return Flyer().WorldPosition().y - Rows().RowNode(row)->WorldPosition().y; }
    std::string TextOf(int row) const { return Rows().RowNode(row)->Get<Label>().Text(); }

    void BindRow(Node& row, const int& item) override { row.Get<Label>().SetText(std::to_string(item)); }
    void OnRevealProgress(float now) override { progress = now; }
    float progress = 0;
};

TEST_F(WidgetTest, TheLeaderboardsFlyerLandsOnThePlayersNewRow) {
    auto& board = Show(R"(<node size="1000">
                            <list name="list" anchor="fill"><label height="100"/></list><node name="flyer"/>
                          </node>)")
                      .Add<NumberBoard>();
    for (const auto [count, from, to] : {std::array{100, 80, 40}, {100, 30, 1}, {100, 51, 50}, {6, 5, 1}}) {
        board.StageClimb(count, from, to);
        // Before it flies, the flyer lies over the blank at the player's old place, which is `from
        // + 1` in the transition rows.
        EXPECT_NEAR(board.FlyerOffsetFrom(from + 1), 0, 0.5f);
        board.progress = 0;
        const Task<> reveal = board.PlayRevealAsync();
        RunSeconds(2.2f);
        ASSERT_TRUE(reveal.IsCompleted());
        EXPECT_EQ(board.progress, 1);
        EXPECT_EQ(board.TextOf(to), "0");
        EXPECT_NEAR(board.FlyerOffsetFrom(to), 0, 0.5f) << from << " to " << to;
    }

    board.StageClimb(100, 80, 40);
    const Task<> replaced = board.PlayRevealAsync();
    RunSeconds(0.8f);
    // Staging anew ends the running reveal: its task completes, and the flyer waits at row 21, the
    // old place of the new climb, instead of being carried on by the old flight.
    board.StageClimb(100, 20, 10);
    RunSeconds(2);
    EXPECT_TRUE(replaced.IsCompleted());
    EXPECT_NEAR(board.FlyerOffsetFrom(21), 0, 0.5f);
}

// The board before a climb: the other players take back the ranks they held, and rows of another kind, such as a
// separator, neither count nor move.
TEST(PreClimbBoardTest, OthersTakeTheirOldRanksAroundTheOldPlaceAndSeparatorsStay) {
    struct Row {
        char name = '-';
        int rank = 0;
        bool hidden = false;
    };
    // After the climb: a, a separator, the player at rank 2, b, a separator, c.
    const std::vector<Row> after{{'a', 1}, {}, {'m', 2, true}, {'b', 3}, {}, {'c', 4}};
    const auto names = [](const PreClimbBoard<Row>& board) {
        std::string shown;
        for (const Row& row : board.rows) shown += fmt::format("{}{} ", row.name, row.rank);
        return shown;
    };
    const auto isPlayer = [](const Row& row) { return row.name != '-'; };
    // With 3 others ahead of the old place, the old row lands behind c; b and c, overtaken in the
    // climb, go back from 3 and 4 to 2 and 3. The gap stays at the new place, index 2.
    const PreClimbBoard<Row> fromBelowAll = BuildPreClimbBoard(after, 2, 3, Row{'o', 5, true}, isPlayer);
    EXPECT_EQ(names(fromBelowAll), "a1 -0 m2 b2 -0 c3 o5 ");
    EXPECT_EQ(std::pair(fromBelowAll.gapIndex, fromBelowAll.oldOwnIndex), std::pair(2, 6));
    // With 2 ahead it lands between the separator and c, so b alone gets a better rank and c keeps
    // 4.
    const PreClimbBoard<Row> fromAboveC = BuildPreClimbBoard(after, 2, 2, Row{'o', 3, true}, isPlayer);
    EXPECT_EQ(names(fromAboveC), "a1 -0 m2 b2 -0 o3 c4 ");
    EXPECT_EQ(std::pair(fromAboveC.gapIndex, fromAboveC.oldOwnIndex), std::pair(2, 5));
}

TEST(IndexRangeRefListTest, TheOwnRowBeatsAllRangesButThoseThatOverrideIt) {
    // The own row gets `l` at 4 although that entry's range is 11 to 20, and others at 11 get the
    // default: a local entry goes by whose row it is. At 3 the override wins for the own row,
    // while others there get `r`. Range ends count as inside, as 10 shows.
    const IndexRangeRefList<char> list{{{.isDefault = true, .value = 'd'},
                                        {.from = 1, .to = 10, .value = 'r'},
                                        {.overridesLocal = true, .from = 1, .to = 3, .value = 'o'},
                                        {.isLocal = true, .from = 11, .to = 20, .value = 'l'}}};
    const auto lookup = [](const IndexRangeRefList<char>& table, int index, bool isLocal) {
        char value = '?';
        const bool found = table.TryGet(index, isLocal, value);
        return std::pair(found, value);
    };
    for (const auto& [index, isLocal, expected] :
         {std::tuple{3, false, 'r'}, {10, false, 'r'}, {11, false, 'd'}, {3, true, 'o'}, {4, true, 'l'}})
        EXPECT_EQ(lookup(list, index, isLocal), std::pair(true, expected)) << index << isLocal;
    char plain = '?';
    EXPECT_TRUE(list.TryGet(3, plain));
    EXPECT_EQ(plain, 'r');
    // Nothing found leaves the value empty, not as the caller had it.
    EXPECT_EQ(lookup(IndexRangeRefList<char>(), 1, true), std::pair(false, '\0'));
    EXPECT_EQ(lookup(IndexRangeRefList<char>(), 1, false), std::pair(false, '\0'));
}

TEST(RankBadgeTest, TheFirstThreePlacesWearAMedalAndTheRestTheirNumber) {
    // 0 and 4 lie just outside the three places and give an empty sprite name.
    for (const auto& [rank, medal] : {std::pair{0, ""}, {1, "ui/rank_1"}, {2, "ui/rank_2"}, {3, "ui/rank_3"}, {4, ""}})
        EXPECT_EQ(RankMedalSprite(rank), medal) << rank;
}

} // namespace
} // namespace vg
