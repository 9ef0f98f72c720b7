/*
 * Teaches the prefab library the words for the game's widgets, pairing each with a function that
 * reads an element's attributes and adds behaviours to its node. The functions for tags build a
 * panel or a background first, while those for attachments and attributes add to a node as they
 * find it. The motions start from a struct with its own defaults, let ReadNumbers overwrite what
 * the element states, and hand the result to Add. RegisterWidgetTags is the one way in from
 * outside.
 */
#include "ui/widgets/WidgetTags.h"

#include "base/records/EnumNames.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/ui/UiTags.h"
#include "ui/widgets/AdvertSign.h"
#include "ui/widgets/AnimatedButton.h"
#include "ui/widgets/EasingLayouts.h"
#include "ui/widgets/HighlightTarget.h"
#include "ui/widgets/LoopAnimations.h"
#include "ui/widgets/ScreenFit.h"
#include "ui/widgets/TouchScaleButton.h"

namespace vg {
namespace {

using Element = PrefabElement;

// Tells two cases apart: a missing attribute quietly gives nullopt, so callers can choose a
// default with value_or, while a text that names no value of E is reported through Fail.
template <class E> std::optional<E> ReadEnum(const Element& element, std::string_view name) {
    if (!element.Has(name)) return std::nullopt;
    const std::optional<E> value = ParseEnum<E>(element.Text(name));
    if (!value) element.Fail("'" + std::string(name) + "' has an unknown value");
    return value;
}

/// Overwrites those defaults that the element has attributes for.
void ReadNumbers(const Element& element, std::initializer_list<std::pair<std::string_view, float&>> fields) {
    // The pair is const, but its second member is a reference, so the assignment reaches the
    // caller's struct. A field is its own fallback: with scaleDownValue at 0.8 and no
    // "press-scale", 0.8 is read and written back.
    for (const auto& [name, field] : fields) field = element.Float(name, field);
}

void BuildPressable(Node& node, const Element& element) {
    BuildPanel(node, element);
    AnimatedButton::Settings settings;
    ReadNumbers(element, {{"press-scale", settings.scaleDownValue}, {"cooldown", settings.clickCooldown}});
    // Both kinds of button take the same settings; "list-item" only chooses the class, and without
    // it the plain one is added.
    if (element.Bool("list-item", false))
        node.Add<EquipmentItemButton>(settings);
    else
        node.Add<AnimatedButton>(settings);
}

void AttachTouchScale(Node& node, const Element& element) {
    // Naming only the sound leaves the numbers at the struct's defaults, 0.8 and 0.1, for
    // ReadNumbers to replace. Without "sound" the optional stays empty and the press is silent.
    TouchScaleButton::Settings settings{.sound = ReadEnum<SfxId>(element, "sound")};
    ReadNumbers(element, {{"press-scale", settings.scaleDownValue}, {"duration", settings.animationDuration}});
    node.Add<TouchScaleButton>(settings);
}

// Shared by the row and the grid, so both slide with OutQuad unless "ease" says otherwise.
ChildSlides::Settings ReadEasing(const Element& element) {
    return {element.Float("ease-duration"), ReadEnum<Ease>(element, "ease").value_or(Ease::OutQuad)};
}

void BuildEasingRow(Node& node, const Element& element) {
    BuildBackground(node, element);
    node.Add<EasingHorizontalLayoutGroup>(ReadStackSettings(element, StackLayout::Direction::Row), ReadEasing(element));
}

void BuildEasingGrid(Node& node, const Element& element) {
    BuildBackground(node, element);
    GridLayout::Settings settings = ReadGridSettings(element);
    // Set after ReadGridSettings, so this value wins over the one that came with the settings: the
    // last row is centred unless the element says false.
    settings.centerLastRow = element.Bool("center-last-row", true);
    node.Add<EasingGridLayoutGroup>(settings, ReadEasing(element));
}

void AttachBounce(Node& node, const Element& element) {
    BounceMotion motion;
    ReadNumbers(element, {{"duration", motion.bounceDuration},
                          {"min-scale", motion.minScale},
                          {"max-scale", motion.maxScale},
                          {"height", motion.bounceHeight},
                          {"angle", motion.rotationAngle},
                          {"delay", motion.delay},
                          {"rest", motion.delayBetweenCycles}});
    node.Add<BounceAnimation>(motion);
}

// Unlike "bounce", this looks up neither "angle" nor "delay".
void AttachHop(Node& node, const Element& element) {
    VerticalBounceMotion motion;
    ReadNumbers(element, {{"duration", motion.bounceDuration},
                          {"min-scale", motion.minScale},
                          {"max-scale", motion.maxScale},
                          {"height", motion.bounceHeight},
                          {"rest", motion.delayBetweenCycles}});
    node.Add<BounceAnimationVertical>(motion);
}

// Shares attribute names with "bounce" but feeds other fields: "min-scale" is the squash before
// the jump and "max-scale" the scale in it. "dip" is read here alone.
void AttachJump(Node& node, const Element& element) {
    JumpMotion motion;
    ReadNumbers(element, {{"duration", motion.jumpDuration},
                          {"min-scale", motion.squashScale},
                          {"max-scale", motion.jumpScale},
                          {"height", motion.jumpHeight},
                          {"dip", motion.squashDip},
                          {"delay", motion.delay},
                          {"rest", motion.delayBetweenCycles}});
    node.Add<JumpAnimation>(motion);
}

void AttachPulse(Node& node, const Element& element) {
    PulseAnimation::Settings settings;
    ReadNumbers(element, {{"duration", settings.pulseDuration},
                          {"min", settings.minAlpha},
                          {"max", settings.maxAlpha},
                          {"delay", settings.delay}});
    // Falls back to the ease that the settings came with, where ReadEasing has a fixed one.
    settings.ease = ReadEnum<Ease>(element, "ease").value_or(settings.ease);
    settings.playOnEnable = element.Bool("play", true);
    node.Add<PulseAnimation>(settings);
}

void RegisterLoops(PrefabLibrary& prefabs) {
    prefabs.RegisterAttachment("bounce", AttachBounce);
    prefabs.RegisterAttachment("hop", AttachHop);
    prefabs.RegisterAttachment("jump", AttachJump);
    prefabs.RegisterAttachment("pulse", AttachPulse);
    prefabs.RegisterAttachment(
        "spin", [](Node& node, const Element& element) { node.Add<LoadingSpinner>(element.Float("duration", 1)); });
    prefabs.RegisterAttachment("follow-fill", [](Node& node, const Element& element) {
        // The search for "fill" starts at the parent, so this attachment can't stand on a node
        // without one.
        node.Add<FillBarTipFollower>(node.Parent()->Find("fill"), element.Vector("offset"));
    });
}

void RegisterScreenFit(PrefabLibrary& prefabs) {
    prefabs.RegisterAttachment("safe-area", [](Node& node, const Element&) { node.Add<SafeAreaHandler>(); });
    prefabs.RegisterAttachment(
        "match-device", [](Node& node, const Element& element) { node.Add<MatchDeviceSize>(element.Bool("across")); });
    prefabs.RegisterAttachment("popup-frame", [](Node& node, const Element&) { node.Add<PopupFrame>(); });
    prefabs.RegisterAttachment("height-clamp", [](Node& node, const Element& element) {
        node.Add<HeightClamp>(element.Float("min", 250), element.Float("max", 400));
    });
    prefabs.RegisterAttachment("drift", [](Node& node, const Element& element) {
        node.Add<ScrollingBackgroundUI>(element.Vector("speed", {0.1f, 0.1f}), element.Float("width-offset"));
    });
}

} // namespace

void RegisterWidgetTags(PrefabLibrary& prefabs) {
    prefabs.RegisterTag("pressable", BuildPressable);
    prefabs.RegisterTag("easing-row", BuildEasingRow);
    prefabs.RegisterTag("easing-grid", BuildEasingGrid);
    prefabs.RegisterAttachment("touch-scale", AttachTouchScale);
    prefabs.RegisterAttribute("highlight", [](Node& node, const Element& element) {
        node.Add<HighlightTarget>().SetTargetId(*ReadEnum<HighlightTargetId>(element, "highlight"));
    });
    prefabs.RegisterAttribute("advert-sign", [](Node& node, const Element& element) {
        // The behaviour goes on the parent and is handed this node, so the attribute belongs on a
        // child. A value of false adds nothing.
        if (element.Bool("advert-sign")) node.Parent()->Add<AdvertSign>(node);
    });
    prefabs.RegisterAttribute("highlight-frame", [](Node& node, const Element& element) {
        if (element.Bool("highlight-frame")) node.Add<HighlightFrame>();
    });
    RegisterLoops(prefabs);
    RegisterScreenFit(prefabs);
}

} // namespace vg
