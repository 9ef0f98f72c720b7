#include "tools/driver/ScreenReader.h"

#include "base/Error.h"
#include "base/text/StringUtils.h"
#include "base/text/Utf8.h"
#include "engine/render/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/text/FontSet.h"
#include "engine/text/RichText.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/TweenTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/WorldText.h"
#include "ui/popups/HighlightPopup.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ScreenBands.h"
#include "ui/widgets/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

constexpr float FaintestAlpha = 0.01f;
/// How far, in canvas units, a popup may reach past its room before it counts: less than a pixel of a phone.
constexpr float FitTolerance = 1;
/// Tried in this order, so that a backdrop can be tapped beside the dialog that covers its middle.
constexpr float TapPlaces[]{0.5f, 0.25f, 0.75f, 0.03f, 0.97f};
/// Where a control is looked at for what lies on it. Not at its very edge, where a neighbour's frame may overlap.
constexpr float CoverPlaces[]{0.1f, 0.5f, 0.9f};
/// A node this much of the screen is a backdrop, such as a popup's shade, and not a thing in the way.
constexpr float BackdropShare = 0.98f;

/// A node with drawings of its own, every one of them switched off, draws nothing; what is below it still may.
bool DrawsOrHoldsNoDrawing(const Node& node) {
    bool holdsDrawing = false;
    for (const Behaviour* behaviour : node.Behaviours())
        if (behaviour->GetDrawRole() == DrawRole::Drawable) {
            if (behaviour->IsEnabled()) return true;
            holdsDrawing = true;
        }
    return !holdsDrawing;
}

/// Adds the nodes on and below `node` that are in sight. One without a size has no place to be out of sight in.
void CollectInSight(Node& node, std::vector<Node*>& found) {
    const auto* canvas = node.TryGet<Canvas>();
    if (!node.IsActiveInHierarchy() || (canvas && !canvas->IsEnabled()) || node.InheritedAlpha() < FaintestAlpha)
        return;
    if (DrawsOrHoldsNoDrawing(node) && (node.LocalRect().IsEmpty() || !VisibleScreenRect(node).IsEmpty()))
        found.push_back(&node);
    for (Node* child : node.Children()) CollectInSight(*child, found);
}

struct Writing {
    std::string text;
    bool overflows = false;
    bool leavesWordAlone = false;
    /// Players may type what they like.
    bool typed = false;
};

std::optional<Writing> WritingOn(const Node& node) {
    const auto read = [](auto* view) -> std::optional<Writing> {
        if (!view || !view->IsRunning() || view->Text().empty()) return std::nullopt;
        const bool rich = view->Style().rich;
        const std::string plain = rich ? StripRichTags(view->Text()) : view->Text();
        return Writing{StringUtils::ReplaceAll(plain, "\n", " "), view->Overflows(), view->LeavesWordAlone(), !rich};
    };
    const auto label = read(node.TryGet<Label>());
    return label ? label : read(node.TryGet<WorldText>());
}

PointerHandler* ControlOn(const Node& node) {
    for (Behaviour* behaviour : node.Behaviours()) {
        auto* handler = dynamic_cast<PointerHandler*>(behaviour);
        if (handler && handler->IsRunning() && !dynamic_cast<TapBlocker*>(handler)) return handler;
    }
    return nullptr;
}

struct QueryStep {
    std::string_view name;
    std::optional<int> number;
};

QueryStep ParseStep(std::string_view step) {
    const std::size_t bracket = step.find('[');
    if (bracket == step.npos || !step.ends_with(']')) return {step};
    const auto number = StringUtils::ParseInt(step.substr(bracket + 1, step.size() - bracket - 2));
    if (!number || *number < 1) throw Error("'{}': equal names are counted from 1", step);
    return {step.substr(0, bracket), number};
}

std::vector<Node*> Select(const std::vector<Node*>& inSight, std::string_view query) {
    std::optional<std::vector<Node*>> outer;
    for (const std::string_view text : StringUtils::Split(query, '/')) {
        const QueryStep step = ParseStep(text);
        std::vector<Node*> matches;
        for (Node* node : inSight) {
            const auto encloses = [node](const Node* above) { return above != node && node->IsInside(*above); };
            if (node->Name() == step.name && (!outer || std::ranges::any_of(*outer, encloses))) matches.push_back(node);
        }
        if (step.number)
            matches = *step.number <= std::ssize(matches) ? std::vector{matches[std::size_t(*step.number) - 1]}
                                                          : std::vector<Node*>{};
        outer = std::move(matches);
    }
    return *outer;
}

/// The shortest query that finds the node, or failing a name of its own, the named node around it.
std::string ShortestQuery(const std::vector<Node*>& inSight, const Node& node) {
    if (node.Name().empty()) return node.Parent() ? ShortestQuery(inSight, *node.Parent()) : "";
    const std::vector<Node*> namesakes = Select(inSight, node.Name());
    if (namesakes.size() <= 1) return node.Name();
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        const std::string path = above->Name() + "/" + node.Name();
        if (!above->Name().empty() && Select(inSight, path).size() == 1) return path;
    }
    return fmt::format("{}[{}]", node.Name(), std::ranges::find(namesakes, &node) - namesakes.begin() + 1);
}

bool IsTextKey(std::string_view word) {
    const std::size_t slash = word.find('/');
    if (slash == word.npos) return false;
    const auto isCapital = [](char c) { return c >= 'A' && c <= 'Z'; };
    const std::string_view area = word.substr(0, slash);
    const std::string_view name = word.substr(slash + 1);

    // "ATK/HP", "Lv3/10" and "Coins/hour" are honest texts.
    const bool isArea = area.size() >= 2 && isCapital(area.front()) &&
                        std::ranges::all_of(area, CharUtils::IsEnglishLetter) &&
                        (area == "UI" || !std::ranges::all_of(area, isCapital));
    return isArea && !name.empty() && (isCapital(name.front()) || name.find_first_of("_/") != name.npos);
}

/// Whether the node lies square to the screen, as a shade does. Turned light, such as rays behind a prize, is
/// decoration whose corners sweep in and out of the window as it turns.
bool IsSquareToTheScreen(const Node& node) {
    const float quarterTurns = node.WorldRotation() / 90;
    return std::abs(quarterTurns - std::round(quarterTurns)) < 0.01f;
}

bool IsBackdrop(const Node& node) {
    const Vec2 screen = node.Services().Get<UiSystem>().ScreenSize();
    const Vec2 size = VisibleScreenRect(node).Size();
    return size.x >= screen.x * BackdropShare && size.y >= screen.y * BackdropShare;
}

/// The node that keeps taps from `node` where `target` took one: `target` itself or the first node around it that
/// does, short of what holds them both. A control on top of another is part of the design, not in its way.
const Node* BlockerOver(const Node& node, const Node* target) {
    for (const Node* above = target; above && !node.IsInside(*above); above = above->Parent())
        if (above->TryGet<TapBlocker>()) return above;
    return nullptr;
}

/// A popup that has finished opening, and takes taps.
bool IsOpen(const Popup& popup) {
    const auto* panel = popup.GetNode().TryGet<PanelGroup>();
    return popup.IsShowing() && panel && panel->IsInteractable();
}

/// Where the node draws, less what the clipping above it hides; none where it draws nothing that must be seen whole. A
/// see-through picture, such as a glow or rays, fades out before its edges.
std::optional<Rect> DrawnRect(const Node& node) {
    const auto* label = node.TryGet<Label>();
    const auto* image = node.TryGet<Image>();
    const bool writes = label && label->IsRunning() && !label->Text().empty();
    const bool paints = image && image->IsRunning() && image->GetColor().a * node.InheritedAlpha() > 0.99f;
    if (!writes && !paints) return std::nullopt;
    // A text is as wide as its letters, whatever room its label has.
    Rect drawn =
        paints ? ScreenRect(node) : ScreenRect(node, label->Typeset().Bounds(node.LocalRect(), label->Style()));
    for (const Node* below = &node; below->Parent(); below = below->Parent()) {
        if (const auto* canvas = below->TryGet<Canvas>(); canvas && canvas->IsLayer()) break;
        if (below->Parent()->TryGet<ClipRect>()) drawn = drawn.Intersection(ScreenRect(*below->Parent()));
    }
    if (drawn.IsEmpty()) return std::nullopt;
    return drawn;
}

std::string Corners(const Rect& rect) {
    return fmt::format("{:.0f} {:.0f} to {:.0f} {:.0f}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

} // namespace

std::vector<Node*> ScreenReader::FindAll(std::string_view query) const { return Select(NodesInSight(), query); }

Node& ScreenReader::Find(std::string_view query) const {
    const std::vector<Node*> found = FindAll(query);
    if (found.empty()) throw Error("'{}' is not in sight", query);
    if (found.size() > 1) throw Error("'{}' is ambiguous: {} are in sight", query, found.size());
    return *found.front();
}

std::string ScreenReader::TextOf(Node& node) {
    std::vector<Node*> inside;
    CollectInSight(node, inside);
    std::vector<std::string> texts;
    for (const Node* part : inside)
        if (const auto writing = WritingOn(*part)) texts.push_back(writing->text);
    // Read as a player reads it: a blank that keeps two words on one line is a blank.
    return StringUtils::ReplaceAll(StringUtils::Join(texts, " "), "\u00A0", " ");
}

Vec2 ScreenReader::TapPoint(const Node& node) const {
    const Node* aim = &node;
    if (const auto* inner = node.TryGetInChildren<PointerHandler>(); inner && node.LocalRect().IsEmpty())
        aim = &inner->GetNode();

    auto point = PointReaching(*aim, true);
    if (!point) point = PointReaching(*aim, false);
    if (!point) {
        const Node* top = _deps.pointer.PressTargetAt(VisibleScreenRect(*aim).Center());
        throw top ? Error("'{}' is covered by '{}'", node.Name(), top->Path())
                  : Error("'{}' takes no taps", node.Name());
    }
    const Node* target = _deps.pointer.PressTargetAt(*point);
    if (const PointerHandler* control = target ? ControlOn(*target) : nullptr; control && !control->IsInteractable())
        throw Error("'{}' is not interactable", node.Name());
    return *point;
}

std::vector<Node*> ScreenReader::Tappables() const {
    std::vector<Node*> nodes = NodesInSight();
    std::erase_if(nodes, [this](const Node* node) {
        const PointerHandler* control = ControlOn(*node);
        return !control || !control->IsInteractable() || !PointReaching(*node, true);
    });
    return nodes;
}

std::string ScreenReader::QueryFor(const Node& node) const { return ShortestQuery(NodesInSight(), node); }

std::string ScreenReader::Describe() const {
    const std::vector<Node*> inSight = NodesInSight();
    const std::vector<Node*> tappables = Tappables();
    std::string lines;
    for (Node* node : inSight) {
        if (std::ranges::find(tappables, node) != tappables.end())
            lines += fmt::format("tap   {}\n", ShortestQuery(inSight, *node));
        if (const auto writing = WritingOn(*node))
            lines += fmt::format("text  {} \"{}\"\n", ShortestQuery(inSight, *node), writing->text);
    }
    return lines;
}

void ScreenReader::CheckTexts() const {
    for (const Node* node : NodesInSight()) {
        const auto writing = WritingOn(*node);
        if (!writing) continue;
        if (writing->overflows)
            throw Error("\"{}\" overflows '{}' ({:.0f} x {:.0f})", writing->text, node->Path(), node->Size().x,
                        node->Size().y);
        if (writing->typed) continue;
        if (writing->leavesWordAlone)
            throw Error("\"{}\" leaves its last word alone on a line in '{}' ({:.0f} wide)", writing->text,
                        node->Path(), node->Size().x);
        if (ShowsTextKey(writing->text)) throw Error("'{}' shows the text key \"{}\"", node->Path(), writing->text);
        for (const char32_t character : DecodeUtf8(writing->text))
            if (character >= U' ' && !_deps.fonts.Covers(character))
                throw Error("\"{}\" on '{}' has U+{:04X}, which no font draws", writing->text, node->Path(),
                            std::uint32_t(character));
    }
}

std::optional<ScreenReader::Misfit> ScreenReader::FindCovered() const {
    for (const Node* node : NodesInSight()) {
        if (!node->TryGet<Button>() || !node->TryGetInParents<Canvas>() || IsBackdrop(*node)) continue;
        const Popup* popup = node->TryGetInParents<Popup>();
        const ScrollView* list = node->TryGetInParents<ScrollView>();
        const Rect area = VisibleScreenRect(*node);
        const Node* cover = nullptr;
        bool isReached = false;
        bool isBehindBackdrop = false;
        for (const float y : CoverPlaces) {
            for (const float x : CoverPlaces) {
                const Vec2 point = area.PointAt({x, y});
                const Node* target = _deps.pointer.PressTargetAt(point);
                if (target && target->IsInside(*node)) isReached = true;
                const Node* blocker = target && !target->IsInside(*node) ? BlockerOver(*node, target) : nullptr;
                // A popup in front is the player's to close, and a list can be moved out from under what lies on it.
                if (!blocker || !ScreenRect(*blocker).Contains(point) || blocker->TryGetInParents<Popup>() != popup ||
                    (list && !blocker->IsInside(list->GetNode())))
                    continue;
                if (IsBackdrop(*blocker)) isBehindBackdrop = true;
                cover = blocker;
            }
        }
        if (cover && isReached && !isBehindBackdrop)
            return Misfit{node->Path(), fmt::format("'{}' is partly under '{}'", node->Path(), cover->Path())};
    }
    return std::nullopt;
}

std::optional<ScreenReader::Misfit> ScreenReader::FindWordsOutOfReach() const {
    for (const Node* node : NodesInSight()) {
        if (!WritingOn(*node) || !node->Parent()) continue;
        const auto* button = node->Parent()->TryGetInParents<Button>();
        if (!button || !button->IsInteractable() || !button->GetNode().TryGetInParents<Canvas>()) continue;
        const Rect words = VisibleScreenRect(*node);
        if (!words.IsEmpty() && !button->Covers(words.Center()))
            return Misfit{node->Path(), fmt::format("'{}' lies outside where '{}' takes taps", node->Path(),
                                                    button->GetNode().Path())};
    }
    return std::nullopt;
}

std::optional<ScreenReader::Misfit> ScreenReader::FindMisfit() const {
    const Rect safe = _deps.screen.SafeArea();
    const Rect free = _deps.bands.Free(safe);
    // A part that pops in overshoots its place on the way; only what lasts counts.
    std::vector<const Node*> moving;
    _deps.tweens.ForEach([&moving](const TweenTimeline& tween) {
        if (tween.settings.cycles != TweenTimeline::Endless && tween.Target()) moving.push_back(tween.Target());
    });
    for (const Node* popupNode : NodesInSight()) {
        // The tutorial's marks ride on what they point at, which may lie at the screen's edge.
        const auto* popup = popupNode->TryGet<Popup>();
        if (!popup || !IsOpen(*popup) || popupNode->TryGet<HighlightPopup>() ||
            std::ranges::any_of(moving, [popupNode](const Node* target) { return target->IsInside(*popupNode); }))
            continue;
        // What lies wholly off the screen is out of sight, and all the more a fault.
        const auto find = [&](const auto& self, const Node& node, bool inPanel) -> std::optional<Misfit> {
            const auto* canvas = node.TryGet<Canvas>();
            if (!node.IsActiveInHierarchy() || (canvas && !canvas->IsEnabled()) ||
                node.InheritedAlpha() < FaintestAlpha || node.TryGet<MatchDeviceSize>())
                return std::nullopt;
            inPanel = inPanel || node.TryGet<PopupFrame>();
            if (const auto drawn = DrawnRect(node)) {
                const Rect& room = inPanel ? free : safe;
                const Rect loose = room.Expanded(FitTolerance);
                if (!loose.Contains(drawn->min) || !loose.Contains(drawn->max))
                    return Misfit{node.Path(),
                                  fmt::format("'{}' of {} reaches past {} ({} in {})", node.Path(), popupNode->Name(),
                                              inPanel ? "the safe area less the bands in sight" : "the safe area",
                                              Corners(*drawn), Corners(room))};
            }
            for (const Node* child : node.Children())
                if (auto misfit = self(self, *child, inPanel)) return misfit;
            return std::nullopt;
        };
        if (auto misfit = find(find, *popupNode, false)) return misfit;
    }
    return std::nullopt;
}

std::optional<ScreenReader::Misfit> ScreenReader::FindBackdropShortOfTheWindow() const {
    const Rect window = _deps.screen.DeviceRect();
    for (const Node* node : NodesInSight()) {
        const auto* image = node->TryGet<Image>();
        if (!image || !image->IsRunning() || image->GetColor().a < FaintestAlpha || !node->TryGetInParents<Canvas>() ||
            !IsBackdrop(*node) || !IsSquareToTheScreen(*node))
            continue;
        // A page lies on a backdrop of its own that reaches the window's edges.
        const auto coversTheWindow = [](const Node* sibling) { return sibling->TryGet<MatchDeviceSize>() != nullptr; };
        const std::span<Node* const> siblings = node->Parent() ? node->Parent()->Children() : std::span<Node* const>{};
        const auto before = std::ranges::find(siblings, node);
        if (std::any_of(siblings.begin(), before, coversTheWindow)) continue;
        const Rect drawn = ScreenRect(*node).Expanded(FitTolerance);
        if (!drawn.Contains(window.min) || !drawn.Contains(window.max))
            return Misfit{node->Path(), fmt::format("'{}' covers the canvas but not the whole window ({} in {})",
                                                    node->Path(), Corners(ScreenRect(*node)), Corners(window))};
    }
    return std::nullopt;
}

std::vector<Node*> ScreenReader::NodesInSight() const {
    std::vector<Node*> nodes;
    for (const auto& scene : _deps.stage.Scenes()) CollectInSight(scene->Root(), nodes);
    return nodes;
}

/// Unless `exactly`, a control inside or around the node will do, and in the world even bare ground.
std::optional<Vec2> ScreenReader::PointReaching(const Node& node, bool exactly) const {
    const Rect area = VisibleScreenRect(node);
    for (const float y : TapPlaces) {
        for (const float x : TapPlaces) {
            const Vec2 point = area.PointAt({x, y});
            const Node* target = _deps.pointer.PressTargetAt(point);
            if (target == &node) return point;
            if (exactly) continue;
            if (target ? target->IsInside(node) || (!ControlOn(node) && node.IsInside(*target))
                       : !node.TryGetInParents<Canvas>())
                return point;
        }
    }
    return std::nullopt;
}

bool ShowsTextKey(std::string_view text) { return std::ranges::any_of(StringUtils::Split(text, ' '), IsTextKey); }

} // namespace vg
