/*
 * Builds small layouts from markup, lets frames run and compares where the nodes end up. Lay keeps
 * the newest canvas and returns its first child, the layout under test; Place then gives a node's
 * rectangle relative to that child, so the position on the screen doesn't matter. Later tests
 * change text, sizes or progress after the first layout and check what is recomputed and what is
 * left alone.
 */
#include "engine/ui/FillBar.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/LayoutPass.h"
#include "tests/engine/support/EngineFixture.h"

#include <fmt/core.h>

namespace vg {
namespace {

struct UiLayoutTest : EngineFixture {
    // The markup needs at least one node, since the first child of the canvas is returned. Place
    // reads the canvas stored here, so it has to be called after this.
    Node& Lay(std::string_view xml) {
        canvas = &Build(fmt::format("<canvas>{}</canvas>", xml));
        RunFrames();
        return *canvas->Children().front();
    }
    /// "left top width height", from the top left of the layout under test.
    std::string Place(std::string_view name) const {
        const Rect outer = canvas->Children().front()->WorldRect();
        const Rect rect = canvas->Find(name).WorldRect();
        // World y grows upwards, so the distance from the top is the outer upper edge minus the
        // inner one.
        return fmt::format("{} {} {} {}", RoundToInt(rect.min.x - outer.min.x), RoundToInt(outer.max.y - rect.max.y),
                           RoundToInt(rect.Width()), RoundToInt(rect.Height()));
    }

    Node* canvas = nullptr;
};

TEST_F(UiLayoutTest, PlacesChildren) {
    const std::string box = R"(<node size="100"/>)";
    const std::string last = R"(<node name="it" size="100"/>)";
    // In the row with grow, 500 - 100 - 2 * 20 leaves 360, shared 2 to 1 as 240 and 120, so "it"
    // starts at 100 + 20 + 240 + 20 = 380. In the grid 450 wide, padding leaves 430, exactly four
    // boxes and three gaps, so the fifth box opens a second row at 10 + 100 + 10 = 120. Inactive
    // and anchored children take no room in a column.
    const std::pair<std::string, std::string_view> cases[] = {
        {R"(<column gap="10" padding="5 20">)" + box + last + "</column>", "5 130 100 100"},
        {R"(<row size="500 200">)" + box + last + "</row>", "250 50 100 100"},
        {R"(<row size="500 200" justify="spread" align="bottom">)" + box + last + "</row>", "400 100 100 100"},
        {R"(<row width="500" gap="20">)" + box + R"(<node grow="2"/><node name="it" grow="1"/></row>)",
         "380 0 120 100"},
        {R"(<column width="300"><node name="it" height="10"/></column>)", "0 0 300 10"},
        {R"(<column width="300"><node name="it" size="100" anchor="right"/></column>)", "200 0 100 100"},
        {R"(<column><node size="100" active="false"/><node anchor="fill"/>)" + last + "</column>", "0 0 100 100"},
        {R"(<column width="90"><column name="it" max-height="150">)" + box + box + "</column></column>", "0 0 90 150"},
        {R"(<grid width="450" gap="10" padding="10">)" + box + box + box + box + last + "</grid>", "10 120 100 100"},
        {R"(<grid columns="3" gap="10" center-last-row="true">)" + box + box + box + last + "</grid>",
         "110 110 100 100"},
        {R"(<grid columns="3" width="320" gap="10" center-last-row="true" align="left">)" + last + "</grid>",
         "0 0 100 100"},
        {R"(<grid columns="3" width="320" gap="10" center-last-row="true">)" + last + "</grid>", "110 0 100 100"},
        {R"(<grid rows="2" gap="10">)" + box + box + last + "</grid>", "0 110 100 100"},
        {R"(<grid columns="2" width="500" gap="20"><node height="80"/><node name="it"/></grid>)", "260 0 240 80"},
    };
    for (auto [xml, expected] : cases) {
        Lay(xml);
        EXPECT_EQ(Place("it"), expected) << xml;
    }
}

TEST_F(UiLayoutTest, NestedLayoutsGrowWithAWrappingTextAndShrinkBack) {
    Node& panel = Lay(R"(<column width="600" padding="20">
                           <row gap="20"><node size="40"/><label name="text" text="Short" grow="1"/></row>
                         </column>)");
    Label& label = panel.Find<Label>("text");
    const float oneLine = panel.Size().y;

    label.SetText("A much longer text, which needs several lines of the room that the picture leaves it");
    // This lays out at once, without a frame. The label gets 600 - 2 * 20 of padding - 40 of
    // picture - 20 of gap = 500, and the growth has to pass through the row up to the panel.
    RebuildLayout(label.GetNode());
    EXPECT_EQ(label.GetNode().Size().x, 500);
    EXPECT_GT(panel.Size().y, 2 * oneLine);
    EXPECT_EQ(label.Typeset().fontSize, label.Style().size);

    label.SetText("Short");
    RunFrames();
    EXPECT_EQ(panel.Size().y, oneLine);
}

TEST_F(UiLayoutTest, ALabelWithoutRoomShrinksAndThenReportsOverflow) {
    Label& label =
        Lay(R"(<row size="400 90"><node size="80"/><label name="text" wrap="false"/></row>)").Find<Label>("text");
    // The picture leaves 320 units and wrapping is off, so the label can only shrink its font. It
    // overflows once even the smallest size is too wide.
    label.SetText("Seventeen letters");
    RunFrames();
    EXPECT_LT(label.Typeset().fontSize, label.Style().size);
    EXPECT_FALSE(label.Overflows());

    label.SetText("Far too many letters for such a narrow place");
    RunFrames();
    EXPECT_TRUE(label.Overflows());
}

TEST_F(UiLayoutTest, ALabelThatSetsNoSmallestSizeShrinksNoFurtherThanReadable) {
    // The first three figures fit a floor of 40 or six tenths of the font size, whichever is
    // larger, but no more than the size itself: 56 gives 40, 100 gives 60, 36 stays 36. An
    // explicit smallest size wins.
    const std::pair<std::string_view, float> cases[] = {
        {R"(font-size="56")", 40},
        {R"(font-size="100")", 60},
        {R"(font-size="36")", 36},
        {R"(font-size="56" min-font-size="48")", 48},
    };
    for (auto [attributes, smallest] : cases)
        EXPECT_FLOAT_EQ(Lay(fmt::format(R"(<label name="text" {}/>)", attributes)).Get<Label>().Style().minSize,
                        smallest)
            << attributes;
}

TEST_F(UiLayoutTest, WhatTheGameSetsHoldsUntilThePlaceChanges) {
    Node& column = Lay(R"(<column width="300"><node name="a" height="100"/><node name="b" height="100"/></column>)");
    Node& a = column.Find("a");
    a.SetPosition(a.Position() + Vec2{30, 0});
    // The layout must not put the node back while its computed place is the same as before.
    RunFrames(2);
    EXPECT_EQ(Place("a"), "30 0 300 100");

    column.Find("b").SetSize({100, 50});
    // The wider column gives "a" a new place, which overrides the shift of 30. "b" keeps the width
    // it was given and is centred: (400 - 100) / 2 = 150.
    column.SetSize({400, column.Size().y});
    RunFrames(2);
    EXPECT_EQ(Place("a"), "0 0 400 100");
    EXPECT_EQ(Place("b"), "150 100 100 50");
}

TEST_F(UiLayoutTest, ABarShortensItsFillInsideTheBorder) {
    FillBar& bar =
        Lay(R"(<fill-bar size="220 40"><node name="fill" anchor="fill" inset="10"/></fill-bar>)").Get<FillBar>();
    // An empty bar hides its fill altogether.
    EXPECT_FALSE(canvas->Find("fill").IsActiveSelf());
    // The inset of 10 leaves 200 by 20 for the fill, and a quarter of that is 50 wide. The 7 below
    // lies beyond full and is cut to the whole 200.
    bar.SetProgress(1, 4);
    EXPECT_EQ(Place("fill"), "10 10 50 20");
    bar.SetValue(7);
    EXPECT_EQ(Place("fill"), "10 10 200 20");
}

/// The interface comes first among its bases, so that its part of the object lies ahead of the behaviour's.
class FixedContent final : public ILayoutElement, public Behaviour {
public:
    using Behaviour::Behaviour;
    float MeasureWidth() const override { return 30; }
    float MeasureHeight(float /*width*/) const override { return 20; }
};

TEST_F(UiLayoutTest, FindsTheElementBehindOtherBehavioursWhateverTheOrderOfItsBases) {
    Node& node = Lay(R"(<node name="it"/>)");
    // Added first, so that the search has to go past a behaviour that isn't the element.
    node.Add<LayoutItem>();
    const ILayoutElement& content = node.Add<FixedContent>();
    // Once as the class is first met, once as it is known.
    for (int ask = 0; ask < 2; ++ask) {
        // Comparing addresses matters here: the interface and the behaviour are different parts of
        // one object, so a pointer to one must be converted properly to reach the other.
        EXPECT_EQ(LayoutElementOf(node), &content);
        EXPECT_EQ(LayoutElementOf(*canvas), nullptr);
    }
    RunFrames();
    EXPECT_EQ(Place("it"), "0 0 30 20");
}

} // namespace
} // namespace vg
