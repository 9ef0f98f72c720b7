/*
 * Turns the tags and attributes of prefab elements into behaviours on nodes. RegisterUiTags hands
 * the library one builder for each tag and one setter for each attribute, and these do their work
 * when the library calls them with a node and its element. The tag builders share three steps:
 * AddImage for the picture, BuildLayout for the arrangement of children, and BuildPanel for both.
 * Some builders and setters rely on what is already on the node, be it children or a behaviour
 * that the tag added, so the order in which a node is put together matters.
 */
#include "engine/ui/UiTags.h"

#include "engine/render/MaterialAttributes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/text/ITextSource.h"
#include "engine/text/TextAttributes.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace vg {
namespace {

using Element = PrefabElement;
using Direction = StackLayout::Direction;

/// How far a label shrinks to fit, unless it says otherwise; it never shrinks under the smallest readable size.
constexpr float DefaultShrink = 0.6f;
constexpr float SmallestText = 40.0f;

// Shared by the image tag and, through BuildBackground, by the containers and controls, so a row
// or a slider takes the same picture attributes as an image does.
Image& AddImage(Node& node, const Element& element) {
    using enum Image::Mode;
    using enum Image::Fill;
    Image& image = node.Add<Image>();
    image.SetSprite(element.Text("sprite"));
    // Plain means a colour and no sprite. An image with neither isn't plain.
    image.SetPlain(!element.Has("sprite") && element.Has("color"));
    image.SetColor(element.GetColor("color"));
    image.SetPixelScale(element.Float("pixel-scale", 1));
    image.SetMode(
        element.Choice("mode", Stretch, {{"stretch", Stretch}, {"fit", Fit}, {"cover", Cover}, {"tiled", Tiled}}));
    image.SetFill(element.Choice(
        "fill", Left, {{"left", Left}, {"right", Right}, {"bottom", Bottom}, {"top", Top}, {"radial", Radial}}));
    image.SetFillAmount(element.Float("amount", 1));
    image.SetMaterial(ReadMaterial(element));
    return image;
}

/// A picture without a size takes its sprite's, and one with half a size keeps its sprite's proportions.
void SizeToSprite(Node& node, const Sprite& sprite) {
    // A sliced sprite, or a node whose two anchors differ, leaves the size as it is.
    if (sprite.IsSliced() || node.AnchorMin() != node.AnchorMax()) return;
    const Vec2 size = node.Size();
    if (size.x > 0 && size.y > 0) return;
    // The side that is set gives the scale for both. With a sprite of 200 by 100 and a width of 50
    // the scale is 0.25 and the node becomes 50 by 25; with neither side set the scale is 1.
    const float scale = size.x > 0 ? size.x / sprite.size.x : size.y > 0 ? size.y / sprite.size.y : 1;
    node.SetSize(sprite.size * scale);
}

// An empty kind adds nothing, so callers can pass the `layout` attribute on without checking it.
// Any other unknown word is reported as an error in the element.
void BuildLayout(Node& node, const Element& element, std::string_view kind) {
    if (kind == "row" || kind == "column")
        node.Add<StackLayout>(ReadStackSettings(element, kind == "row" ? Direction::Row : Direction::Column));
    else if (kind == "grid")
        node.Add<GridLayout>(ReadGridSettings(element));
    else if (!kind.empty())
        element.Fail("'layout' takes row, column or grid");
}

void BuildImage(Node& node, const Element& element) {
    const Sprite* sprite = AddImage(node, element).GetSprite();
    BuildLayout(node, element, element.Text("layout"));
    // With a layout the node keeps the size it was given, even if that is zero.
    if (sprite && !element.Has("layout")) SizeToSprite(node, *sprite);
}

void BuildLabel(Node& node, const Element& element) {
    TextStyle style = ReadTextStyle(element);
    // Without `min-font-size`, a size of 100 may shrink to 60, and a size of 50 to 40, since 30
    // would be under the floor. A size of 30 doesn't shrink at all: the outer fmin keeps the
    // minimum from passing the size itself. A written `min-font-size` replaces the floor of 40 and
    // is held only to the size.
    style.minSize =
        std::fmin(style.size, element.Float("min-font-size", std::fmax(SmallestText, style.size * DefaultShrink)));
    node.Add<Label>(style).SetText(ReadText(node, element, "text"));
    const std::string_view text = element.Text("text");
    // A text that begins with '@' is a key: "@play" is passed on as "play". Without a text source
    // among the services, the label keeps what ReadText gave it.
    if (!text.starts_with('@')) return;
    if (const auto* texts = node.Services().TryGet<ITextSource>()) texts->Localize(node, text.substr(1));
}

// No order and an order of 0 are different things. UiSystem draws an enabled canvas without an
// order as part of its parent's layer, but leaves one with any order, 0 included, out of that
// walk.
std::optional<int> ReadSortOrder(const Element& element) {
    return element.Has("sort-order") ? std::optional(element.Int("sort-order")) : std::nullopt;
}

ScrollView::Direction ReadScrollDirection(const Element& element) {
    using enum ScrollView::Direction;
    return element.Choice("direction", Vertical, {{"vertical", Vertical}, {"horizontal", Horizontal}});
}

void BuildScroll(Node& node, const Element& element) {
    // The children have to be on the node before this runs. The first becomes the content that
    // scrolls; others aren't handed to the view.
    if (node.Children().empty()) element.Fail("needs its content as a child");
    BuildBackground(node, element);
    node.Add<ScrollView>(ReadScrollDirection(element), *node.Children().front());
}

void BuildList(Node& node, const Element& element) {
    BuildBackground(node, element);
    node.Add<RecyclingList>(
        RecyclingList::Settings{ReadScrollDirection(element), element.Sides("padding"), element.Float("gap")});
}

void BuildFillBar(Node& node, const Element& element) {
    using enum FillBar::From;
    BuildBackground(node, element);
    const auto from =
        element.Choice("from", Left, {{"left", Left}, {"right", Right}, {"bottom", Bottom}, {"top", Top}});
    node.Add<FillBar>(from).SetValue(element.Float("value"));
}

void BuildSlider(Node& node, const Element& element) {
    BuildBackground(node, element);
    Slider& slider = node.Add<Slider>();
    slider.SetRange(element.Float("min"), element.Float("max", 1));
    slider.SetWholeNumbers(element.Bool("whole-numbers"));
    // The value goes in last, when the range and the whole-number setting are already those of the
    // element.
    slider.SetValue(element.Float("value"));
}

void RegisterContainers(PrefabLibrary& prefabs) {
    prefabs.RegisterTag("canvas", [](Node& node, const Element& element) {
        node.Add<Canvas>(ReadSortOrder(element)).SetEnabled(element.Bool("enabled", true));
    });
    for (const char* kind : {"row", "column", "grid"}) {
        // The lambda outlives the loop, so it copies `kind`, a pointer to a literal that lasts as
        // long as the program. The tag's own name picks the layout here, and a `layout` attribute
        // isn't read.
        prefabs.RegisterTag(kind, [kind](Node& node, const Element& element) {
            BuildBackground(node, element);
            BuildLayout(node, element, kind);
        });
    }
    prefabs.RegisterTag("scroll", BuildScroll);
    prefabs.RegisterTag("list", BuildList);
}

void RegisterControls(PrefabLibrary& prefabs) {
    prefabs.RegisterTag("tap", [](Node& node, const Element& element) {
        BuildPanel(node, element);
        node.Add<Button>();
    });
    prefabs.RegisterTag("pointer-area", [](Node& node, const Element& element) {
        BuildPanel(node, element);
        node.Add<PointerArea>();
    });
    prefabs.RegisterTag("toggle", [](Node& node, const Element& element) {
        BuildPanel(node, element);
        // Toggle looks up its children "on" and "off" while it is constructed, so they must exist
        // by now. The same goes for the placeholder and caret of a text input.
        node.Add<Toggle>(element.Bool("on"));
    });
    prefabs.RegisterTag("text-input", [](Node& node, const Element& element) {
        BuildBackground(node, element);
        // A limit of 0 means no limit.
        node.Add<TextInput>().SetCharacterLimit(element.Int("limit"));
    });
    prefabs.RegisterTag("slider", BuildSlider);
    prefabs.RegisterTag("fill-bar", BuildFillBar);
}

void RegisterLayoutAttributes(PrefabLibrary& prefabs) {
    // `field` picks the member to write, so max-width="300" sets maxSize.x to 300. The inner
    // lambda copies the name and the function pointer, because the library keeps it after this
    // function has returned.
    const auto number = [&prefabs](const char* name, float& (*field)(LayoutItem&)) {
        prefabs.RegisterAttribute(
            name, [=](Node& node, const Element& element) { field(LayoutItem::Of(node)) = element.Float(name); });
    };
    number("grow", [](LayoutItem& item) -> float& { return item.grow; });
    number("min-width", [](LayoutItem& item) -> float& { return item.minSize.x; });
    number("min-height", [](LayoutItem& item) -> float& { return item.minSize.y; });
    number("max-width", [](LayoutItem& item) -> float& { return item.maxSize.x; });
    number("max-height", [](LayoutItem& item) -> float& { return item.maxSize.y; });
    // Replaces the order of a canvas that is already there, or adds a canvas. Either way the node
    // then has an order and leaves its parent's layer.
    prefabs.RegisterAttribute(
        "lift", [](Node& node, const Element& element) { node.GetOrAdd<Canvas>().SetSortOrder(element.Int("lift")); });
    prefabs.RegisterAttribute("tap-margin", [](Node& node, const Element& element) {
        // The handler must already be on the node, so the tag that adds it has to be built first.
        node.Get<PointerHandler>().SetTapMargin(element.Float("tap-margin"));
    });
}

void RegisterSwitches(PrefabLibrary& prefabs) {
    const auto flag = [&prefabs](const char* name, void (*apply)(Node&, bool)) {
        prefabs.RegisterAttribute(name, [=](Node& node, const Element& element) { apply(node, element.Bool(name)); });
    };
    flag("ignore-layout", [](Node& node, bool on) { LayoutItem::Of(node).ignored = on; });
    // When false, UiSystem's hit test passes over the node and everything below it.
    flag("blocks-taps", [](Node& node, bool on) { node.GetOrAdd<PanelGroup>().SetBlocksTaps(on); });
    flag("greyed", [](Node& node, bool on) { node.GetOrAdd<PanelGroup>().SetGreyed(on); });
    flag("interactable", [](Node& node, bool on) {
        auto* control = node.TryGet<PointerHandler>();
        // A control takes the setting itself; a node without one gets a panel group to hold it.
        // This too depends on the tag having been built before the attribute is applied.
        control ? control->SetInteractable(on) : node.GetOrAdd<PanelGroup>().SetInteractable(on);
    });
    flag("solid", [](Node& node, bool on) {
        // False adds nothing, but doesn't remove a blocker that is already there.
        if (on) node.GetOrAdd<TapBlocker>();
    });
    flag("clip", [](Node& node, bool on) {
        // The rectangle bounds taps as well as drawing: outside it, UiSystem doesn't look for a
        // hit among the children.
        if (on) node.GetOrAdd<ClipRect>();
    });
}

} // namespace

void RegisterUiTags(PrefabLibrary& prefabs) {
    prefabs.RegisterTag("image", BuildImage);
    prefabs.RegisterTag("label", BuildLabel);
    prefabs.RegisterTag("camera-view", [](Node& node, const Element&) { node.Add<CameraView>(); });
    RegisterContainers(prefabs);
    RegisterControls(prefabs);
    RegisterLayoutAttributes(prefabs);
    RegisterSwitches(prefabs);
}

void BuildPanel(Node& node, const Element& element) {
    BuildBackground(node, element);
    BuildLayout(node, element, element.Text("layout"));
}

void BuildBackground(Node& node, const Element& element) {
    if (element.Has("sprite") || element.Has("color")) AddImage(node, element);
}

// `align` works across the stack and `justify` along it, so their words swap with the direction: a
// row takes align="top" and justify="left" where a column takes align="left" and justify="top",
// each meaning Start. By default a row centres both ways, while a column stretches its children
// across and starts at the top.
StackLayout::Settings ReadStackSettings(const Element& element, Direction direction) {
    using Align = StackLayout::Align;
    using Justify = StackLayout::Justify;
    const bool isRow = direction == Direction::Row;
    return {
        .direction = direction,
        .padding = element.Sides("padding"),
        .gap = element.Float("gap"),
        .align = element.Choice("align", isRow ? Align::Center : Align::Stretch,
                                {{isRow ? "top" : "left", Align::Start},
                                 {"center", Align::Center},
                                 {isRow ? "bottom" : "right", Align::End},
                                 {"stretch", Align::Stretch}}),
        .justify = element.Choice("justify", isRow ? Justify::Center : Justify::Start,
                                  {{isRow ? "left" : "top", Justify::Start},
                                   {"center", Justify::Center},
                                   {isRow ? "right" : "bottom", Justify::End},
                                   {"spread", Justify::Spread}}),
    };
}

// The alignment is a pair of fractions with y pointing up, so "top" is 1 and "bottom" is 0. The
// default is (0.5, 1), the middle of the top edge; align="right" with justify="bottom" gives (1,
// 0).
GridLayout::Settings ReadGridSettings(const Element& element) {
    return {
        .padding = element.Sides("padding"),
        .gap = element.Vector("gap"),
        .cellSize = element.Vector("cell"),
        .columns = element.Int("columns"),
        .rows = element.Int("rows"),
        .alignment = {element.Choice("align", 0.5f, {{"left", 0.f}, {"center", 0.5f}, {"right", 1.f}}),
                      element.Choice("justify", 1.f, {{"top", 1.f}, {"center", 0.5f}, {"bottom", 0.f}})},
        .centerLastRow = element.Bool("center-last-row"),
    };
}

} // namespace vg
