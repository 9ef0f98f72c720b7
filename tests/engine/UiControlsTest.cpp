/*
 * Drives buttons, scroll views, lists, sliders, toggles and text fields with simulated taps,
 * drags, wheel turns and keys, and checks what they report. Show wraps the markup in a canvas,
 * makes the buttons in it add their names to one shared string and runs the frames that settle the
 * layout. ClickAt then taps a point and takes that string, so an empty result means that no
 * listening button was clicked.
 */
#include "base/Error.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/support/EngineFixture.h"
#include "tests/engine/support/ScreenActions.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace vg {
namespace {

constexpr Vec2 Middle{720, 1280};

// EngineFixture has to stay the first base, because ScreenActions is constructed with the engine
// and bases are built in the order of this list.
struct UiControlsTest : EngineFixture, ScreenActions {
    UiControlsTest() : ScreenActions(engine) {}

    /// Every button notes its clicks.
    Node& Show(std::string_view xml) {
        Node& canvas = Build(fmt::format("<canvas>{}</canvas>", xml));
        // Only the buttons present now are listened to. One added later, or built without Show,
        // needs its own listener.
        for (Button* button : canvas.GetAllInChildren<Button>())
            button->Listen(button->OnClick, [this, button] { clicks += button->GetNode().Name(); });
        RunFrames();
        return canvas;
    }
    std::string ClickAt(Vec2 point) {
        TapAt(point);
        // Taking the string empties it, so a click can't leak into the next expectation.
        return std::exchange(clicks, {});
    }

    std::string clicks;
};

TEST_F(UiControlsTest, ATapGoesToWhatIsInFrontAndAllowedToTakeIt) {
    // The tap lands in the middle, over a "back" button that fills the canvas. With x="70" and
    // size 100 the front button spans 20 to 120 from there, and only its margin of 30 brings the
    // point inside. An empty expectation means the tap was swallowed: a solid image or a button
    // that is not interactable still keeps it from "back".
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<tap name="front" size="100"/>)", "front"},
        {R"(<tap name="front" size="100" alpha="0"/>)", "front"},
        {R"(<tap name="front" size="100" scale="0"/>)", "back"},
        {R"(<tap name="front" size="100" x="70" tap-margin="30"/>)", "front"},
        {R"(<image color="white" size="100"/>)", "back"},
        {R"(<image color="white" size="100" solid="true"/>)", ""},
        {R"(<tap name="front" size="10" x="40"><node size="100" solid="true"/></tap>)", "front"},
        {R"(<node interactable="false"><tap name="front" size="100"/></node>)", ""},
        {R"(<node blocks-taps="false"><tap name="front" size="100" lift="5"/></node>)", "back"},
        {R"(<canvas enabled="false"><tap name="front" size="100" lift="5"/></canvas>)", "back"},
        {R"(<node clip="true" size="10" x="40"><tap name="front" size="200"/></node>)", "back"},
        {R"(<tap name="front" size="100" lift="-1"/>)", "back"},
    };
    for (const auto& [xml, expected] : cases) {
        Node& canvas = Show(fmt::format(R"(<tap name="back" anchor="fill"/>{})", xml));
        EXPECT_EQ(ClickAt(Middle), expected) << xml;
        // Without this, the canvases of earlier cases would stay on the screen and could take the
        // taps of later ones.
        canvas.Destroy();
    }
}

TEST_F(UiControlsTest, ATestsTapThatCannotGetThroughFailsAndSaysWhy) {
    // In the first case the cover hides only the middle 100 of 400 units, so TapOn has to find a
    // free spot on the target. In the second the target is hidden completely, and the error names
    // what covers it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<tap name="target" size="400"/><tap name="cover" size="100"/>)", "clicked target"},
        {R"(<tap name="target" size="100"/><tap name="cover" size="300"/>)", "/cover' lies over it"},
        {R"(<node interactable="false"><tap name="target" size="100"/></node>)", "' is not interactable"},
        {R"(<node name="target" size="100" solid="true"/>)", "only keeps taps from what lies behind"},
    };
    for (const auto& [xml, expected] : cases) {
        Node& canvas = Show(xml);
        std::string outcome;
        try {
            TapOn("target");
            outcome = "clicked " + std::exchange(clicks, {});
        } catch (const Error& error) {
            outcome = error.what();
        }
        EXPECT_THAT(outcome, testing::HasSubstr(expected)) << xml;
        canvas.Destroy();
        RunFrames();
    }
}

TEST_F(UiControlsTest, LiftingTakesANodeOutOfItsClipAndAboveACover) {
    Node& canvas = Show(R"(<node clip="true" size="10" x="40"><tap name="item" size="200"/></node>
                           <tap name="cover" anchor="fill" lift="100"/>)");
    // The clip shows only a strip 35 to 45 units right of the middle, so the item can be hit there
    // only while it is lifted out. A sort order of 101 just beats the cover's 100, and releasing
    // the guard undoes both.
    Guard lift = LiftToSortOrder(canvas.Find("item"), 101);
    EXPECT_EQ(ClickAt(Middle), "item");
    lift.Release();
    EXPECT_EQ(ClickAt(Middle), "cover");
}

TEST_F(UiControlsTest, ControlsInTheWorldAreHitThroughTheCameraAndLieBehindTheCanvases) {
    // A half height of 12.8 units over 1280 pixels makes 100 pixels a unit. The button spans 12 to
    // 14 and the camera looks at 10, so 390 pixels reach 13.9, a hit, and 410 reach 14.1, a miss.
    Node& world =
        Build(R"(<node><camera half-height="12.8" x="10"/><tap name="skill" size="2" position="13 0"/></node>)");
    Button& skill = world.Find<Button>("skill");
    skill.Listen(skill.OnClick, [this] { clicks += "skill"; });
    EXPECT_EQ(ClickAt(Middle + Vec2{390, 0}), "skill");
    EXPECT_EQ(ClickAt(Middle + Vec2{410, 0}), "");

    Show(R"(<tap name="cover" anchor="fill"/>)");
    EXPECT_EQ(ClickAt(Middle + Vec2{390, 0}), "cover");
}

TEST_F(UiControlsTest, ADragScrollsTheViewWhoseAxisItFollowsAndIsNoClick) {
    Node& canvas = Show(R"(<scroll name="page" size="1000"><column>
                             <node height="400"/>
                             <scroll name="strip" direction="horizontal"><row><tap name="card" size="3000 400"/></row></scroll>
                             <node height="2200"/>
                           </column></scroll>)");
    auto& page = canvas.Find<ScrollView>("page");
    auto& strip = canvas.Find<ScrollView>("strip");
    EXPECT_EQ(page.NormalizedPosition(), 1);

    // The first drag is mostly sideways, so the strip takes its 400 and the page ignores the 40.
    // The second is mostly upright and moves the page by 200 of the 2000 units that its 3000 of
    // content exceed the view, from 1 to 0.9.
    DragOn("card", {-400, 40});
    DragOn("card", {40, 200});
    EXPECT_NEAR(strip.Offset(), 400, 1);
    EXPECT_NEAR(page.NormalizedPosition(), 0.9f, 0.001f);
    EXPECT_EQ(clicks, "");

    page.SetDraggable(false);
    DragOn("card", {0, 10});
    EXPECT_EQ(clicks, "card");
}

TEST_F(UiControlsTest, AViewCoastsSpringsBackAndFollowsTheWheel) {
    auto& view = Show(R"(<scroll name="view" size="1000"><node height="9000"/></scroll>)").Find<ScrollView>("view");
    // Pulling down at the top drags the view past its start, hence the negative offset, which
    // springs back to exactly 0.
    DragOn("view", {0, -400});
    EXPECT_LT(view.Offset(), -50);
    RunSeconds(1);
    EXPECT_EQ(view.Offset(), 0);

    // The pointer has to be over the view for the wheel to reach it.
    Get<Input>().FeedPointerMove(Middle);
    Get<Input>().FeedWheel({0, -1});
    RunSeconds(0.5f);
    const float wheeled = view.Offset();
    EXPECT_GT(wheeled, 100);

    PressOn("view");
    MovePointerBy({0, 400}, 8);
    ReleasePointer();
    RunSeconds(3);
    // The pointer itself covers only 400, so the rest of the distance comes from coasting after
    // the release.
    EXPECT_GT(view.Offset(), wheeled + 1000);
}

TEST_F(UiControlsTest, AListReusesAFewRowsAndScrollsToAnyOfThem) {
    auto& list = Show(R"(<list name="list" size="1000" gap="10">
                           <label name="item" height="90"/><label name="title" height="190"/>
                         </list>)")
                     .Find<RecyclingList>("list");
    const auto bind = [](Node& row, int index) { row.Get<Label>().SetText(std::to_string(index)); };
    list.SetRows(1000, bind, [](int index) { return index % 10 == 0 ? "title" : "item"; });

    list.ScrollToItem(500, 0.5f, 0.5f);
    EXPECT_EQ(list.RowNode(500)->Name(), "title");
    EXPECT_EQ(list.RowNode(501)->Get<Label>().Text(), "501");
    EXPECT_EQ(list.RowNode(500)->WorldRect(), Rect::FromCenter(Middle, {1000, 190}));
    EXPECT_EQ(list.RowNode(0), nullptr);

    list.SetRowSize(500, 290);
    RunFrames();
    // The top edge of row 500 stays at 95 above the middle while the row grows to 290. With the
    // gap of 10, the next row starts 300 below that edge.
    EXPECT_EQ(list.RowNode(501)->WorldRect().max.y, Middle.y + 95 - 300);

    float progress = 0;
    const Future<> arrived = list.SmoothScrollToItem(999, 0.5f, 0, 0, [&](float now) { progress = now; });
    RunSeconds(0.6f);
    EXPECT_TRUE(arrived.IsCompleted());
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(list.NormalizedPosition(), 0);
    EXPECT_LT(list.Content().Children().size(), 16U);

    const Future<> cutShort = list.SmoothScrollToItem(0, 5);
    // Touching the list ends the 5 second scroll early, and its future must complete rather than
    // leave a waiter hanging.
    DragOn("list", {0, -100});
    EXPECT_TRUE(cutShort.IsCompleted());

    // Without a function that picks the template, row 0 is no title any more. Three rows also fit
    // into the view, so the offset returns to 0.
    list.SetRows(3, bind);
    EXPECT_EQ(list.Offset(), 0);
    EXPECT_EQ(list.RowNode(2)->Get<Label>().Text(), "2");
    EXPECT_EQ(TryFindShown("title"), nullptr);
}

TEST_F(UiControlsTest, SlidersAndTogglesReportChangesFromPlayerAndCode) {
    Node& canvas = Show(R"(<slider name="slider" size="1000 100" min="1" max="11" whole-numbers="true"/>
                           <toggle name="toggle" size="100" y="400"><node name="on"/><node name="off"/></toggle>)");
    Slider& slider = canvas.Find<Slider>("slider");
    std::vector<float> values;
    const Subscription watching = slider.OnValueChanged.Subscribe([&](float value) { values.push_back(value); });
    // The tap is 620 of 1000 units along, which gives 1 + 0.62 * 10 = 7.2 and rounds to 7. Then 99
    // is clamped to 11, setting 11 again reports nothing, and the smaller range pulls the value
    // down to 5.
    TapAt(Middle + Vec2{120, 0});
    slider.SetValue(99);
    slider.SetValue(11);
    slider.SetRange(1, 5);
    EXPECT_EQ(values, (std::vector<float>{7, 11, 5}));

    TapOn("toggle");
    EXPECT_TRUE(canvas.Find<Toggle>("toggle").IsOn());
    EXPECT_EQ(TryFindShown("off"), nullptr);
}

TEST_F(UiControlsTest, ATextInputFiltersAndLimitsWhatIsTypedOrPasted) {
    auto& field = Show(R"(<text-input name="field" size="800 100" limit="5">
                            <label name="text" anchor="fill"/><node name="caret"/>
                          </text-input>)")
                      .Find<TextInput>("field");
    field.SetFilter([](char32_t character) { return character != U' '; });
    const auto type = [this](std::string_view text) {
        Get<Input>().FeedText(text);
        RunFrames();
    };
    // The field has no focus yet, so this text must not arrive.
    type("unheard");
    TapOn("field");
    type("a é€");
    // The caret steps back over the whole € and Backspace removes the whole é, though both take
    // several bytes in UTF-8.
    TypeKey(Key::Left);
    TypeKey(Key::Backspace);
    EXPECT_EQ(field.Text(), "a€");

    // The line break and the space are dropped, and the limit of 5 characters leaves room for 3
    // next to "a€". So "123" goes in at the caret, between the two.
    host.SetClipboard("1\n2 345");
    TypeKey(Key::Paste);
    EXPECT_EQ(field.Text(), "a123€");

    // Presses quicker than a frame each count.
    for (int press = 0; press < 3; ++press)
        for (const bool down : {true, false}) Get<Input>().FeedKey(Key::Backspace, down);
    RunFrames(3);
    EXPECT_EQ(field.Text(), "a€");
    TapAt({10, 10});
    EXPECT_FALSE(field.IsFocused());
}

} // namespace
} // namespace vg
