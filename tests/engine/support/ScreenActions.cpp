/*
 * Plays the part of someone at the screen by feeding pointer and key input and running frames
 * between the steps. A path is first resolved to a shown node; AimAt then asks the pointer router
 * for a point where a press would get to it, and words the reason if a tap can't succeed. Tap
 * presses there even when there is such a reason, so that whatever does lie at that point reacts.
 * TapOn and ExpectTapRefused turn its answer into an exception in opposite cases, while CanTap
 * stops at the aim and feeds no input.
 */
#include "tests/engine/support/ScreenActions.h"

#include "base/Error.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScreenSpace.h"

#include <algorithm>

namespace vg {
namespace {

/// Where on a node a tap is tried, along each axis, in this order.
constexpr float TapPlaces[]{0.5f, 0.25f, 0.75f, 0.03f, 0.97f};

// Takes the path one name at a time. For `dialog/ok`, each shown `dialog` in the tree is searched
// for a shown `ok`, at any depth, so a path may leave out the nodes between. A later match
// replaces an earlier one.
Node* FindShownBelow(const Node& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    Node* found = nullptr;
    root.ForEachInTree([&](Node& node) {
        if (node.Name() != path.substr(0, slash) || !IsShown(node)) return;
        if (Node* match = slash == path.npos ? &node : FindShownBelow(node, path.substr(slash + 1))) found = match;
    });
    return found;
}

/// The handlers on the node that answer taps, as opposed to only keeping them from what lies behind.
std::vector<const PointerHandler*> ControlsOn(const Node& node) {
    std::vector<const PointerHandler*> controls;
    for (const Behaviour* behaviour : node.Behaviours())
        if (const auto* handler = dynamic_cast<const PointerHandler*>(behaviour);
            handler && handler->IsRunning() && !dynamic_cast<const TapBlocker*>(handler))
            controls.push_back(handler);
    return controls;
}

/// The node on or above `node` whose group keeps the controls below from answering.
const Node* SwitchedOffGroupOver(const Node& node) {
    // Starts at the node itself and climbs, so the nearest group that is switched off gets named.
    for (const Node* above = &node; above; above = above->Parent())
        if (const auto* group = above->TryGet<PanelGroup>(); group && !group->IsInteractable()) return above;
    return nullptr;
}

} // namespace

Node* ScreenActions::TryFindShown(std::string_view path) const {
    for (const auto& scene : _engine.Root().Get<Stage>().Scenes())
        if (Node* found = FindShownBelow(scene->Root(), path)) return found;
    return nullptr;
}

Node& ScreenActions::Shown(std::string_view path) const {
    if (Node* found = TryFindShown(path)) return *found;
    throw Error("'{}' is not shown", path);
}

std::string ScreenActions::TextOf(std::string_view path) const { return Shown(path).GetInChildren<Label>().Text(); }

// Runs a frame with the pointer down, so that a press and its release fall into separate frames.
void ScreenActions::PressAt(Vec2 point) {
    Input& input = _engine.Root().Get<Input>();
    input.FeedPointerMove(point);
    input.FeedPointerButton(true);
    _engine.RunFrame();
}

void ScreenActions::PressOn(std::string_view path) { PressAt(VisibleScreenRect(Shown(path)).Center()); }

void ScreenActions::MovePointerBy(Vec2 distance, int frames) {
    Input& input = _engine.Root().Get<Input>();
    for (int frame = 0; frame < frames; ++frame) {
        // The position is read anew for each step, so the steps add up: a distance of 80 over 4
        // frames moves 20 at a time. A zero distance just lets frames pass.
        input.FeedPointerMove(input.PointerPosition() + distance / static_cast<float>(frames));
        _engine.RunFrame();
    }
}

void ScreenActions::ReleasePointer() {
    _engine.Root().Get<Input>().FeedPointerButton(false);
    _engine.RunFrame();
}

ScreenActions::Aim ScreenActions::AimAt(const Node& node) const {
    const PointerRouter& router = _engine.Root().Get<PointerRouter>();
    const Rect area = VisibleScreenRect(node);
    // Both directions count, as the press may land on something inside the node or on a node
    // around it.
    const auto reaches = [&node](const Node* target) {
        return target && (target->IsInside(node) || node.IsInside(*target));
    };
    // Its middle first; a backdrop whose middle a dialog covers is tapped beside the dialog.
    Node* target = router.PressTargetAt(area.Center());
    Vec2 point = area.Center();
    // Tries up to 25 points, row by row. Once the target is reached the condition stays false, so
    // the first point that works is kept. If none works, point and target are still those of the
    // middle, and the refusal below tells what was there.
    for (const float y : TapPlaces)
        for (const float x : TapPlaces)
            if (!reaches(target) && reaches(router.PressTargetAt(area.PointAt({x, y})))) {
                point = area.PointAt({x, y});
                target = router.PressTargetAt(point);
            }
    // Each check builds on the one before: a path needs a target, and controls are looked at only
    // on a target that belongs to the node.
    if (!target) return {point, nullptr, {}, "nothing takes taps there"};
    const std::string path = target->Path();
    if (!reaches(target)) return {point, nullptr, path, fmt::format("'{}' lies over it", path)};
    const std::vector<const PointerHandler*> controls = ControlsOn(*target);
    if (controls.empty()) return {point, target, path, fmt::format("'{}' only keeps taps from what lies behind", path)};
    if (std::ranges::any_of(controls, &PointerHandler::IsInteractable)) return {point, target, path, {}};
    if (const Node* group = SwitchedOffGroupOver(*target))
        return {point, target, path, fmt::format("the group on '{}' is not interactable", group->Path())};
    return {point, target, path, fmt::format("'{}' is not interactable", path)};
}

std::string ScreenActions::Tap(Node& node) {
    // The aim is taken before the press, and keeps the path as text, since a click may change or
    // remove the node.
    const Aim aim = AimAt(node);
    // A button says that it clicked, as it may ignore a press that reached it, such as a second one too soon.
    bool clicked = false;
    // Declared after `clicked`, so the subscriptions are destroyed before the flag that their
    // functions write to.
    Subscriptions listening;
    if (aim.target)
        for (const PointerHandler* control : ControlsOn(*aim.target))
            if (const auto* button = dynamic_cast<const Button*>(control))
                listening.push_back(button->OnClick.Subscribe([&clicked] { clicked = true; }));
    // Without a Button on the target, the router's own click signal has to tell. Only a click on
    // the target counts, and checking `node` keeps an empty handle from matching when there is no
    // target.
    if (listening.empty())
        listening.push_back(_engine.Root().Get<PointerRouter>().OnClick.Subscribe(
            [&clicked, target = Handle<Node>(aim.target)](const Handle<Node>& node) {
                clicked = clicked || (node && node == target);
            }));
    PressAt(aim.point);
    ReleasePointer();
    // A reason found before the press is returned even if something did click.
    if (!aim.refusal.empty()) return aim.refusal;
    return clicked ? "" : fmt::format("'{}' was pressed but did not click", aim.targetPath);
}

bool ScreenActions::CanTap(std::string_view path) const {
    const Node* node = TryFindShown(path);
    return node && AimAt(*node).refusal.empty();
}

void ScreenActions::TapOn(std::string_view path) { TapOn(Shown(path)); }

void ScreenActions::TapOn(Node& node) {
    // Read before the tap, which may remove the node that the message has to name.
    const std::string where = node.Path();
    if (const std::string refusal = Tap(node); !refusal.empty())
        throw Error("A tap on '{}' didn't get through: {}", where, refusal);
}

void ScreenActions::ExpectTapRefused(std::string_view path) {
    Node& node = Shown(path);
    const std::string where = node.Path();
    if (Tap(node).empty()) throw Error("A tap on '{}' got through, where it must be refused", where);
}

// Takes 36 frames: one for the press, 4 to move, 30 at rest with the pointer down, and one for the
// release.
void ScreenActions::DragOn(std::string_view path, Vec2 distance) {
    PressOn(path);
    MovePointerBy(distance, 4);
    MovePointerBy({}, 30);
    ReleasePointer();
}

void ScreenActions::TypeKey(Key key) {
    // Down and up each get a frame of their own.
    for (const bool down : {true, false}) {
        _engine.Root().Get<Input>().FeedKey(key, down);
        _engine.RunFrame();
    }
}

} // namespace vg
