#include "tests/engine/support/ScreenActions.h"

#include "base/Error.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenSpace.h"

namespace vg {
namespace {

Node* FindShownBelow(const Node& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    Node* found = nullptr;
    root.ForEachInTree([&](Node& node) {
        if (node.Name() != path.substr(0, slash) || !IsShown(node)) return;
        if (Node* match = slash == path.npos ? &node : FindShownBelow(node, path.substr(slash + 1))) found = match;
    });
    return found;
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
        input.FeedPointerMove(input.PointerPosition() + distance / static_cast<float>(frames));
        _engine.RunFrame();
    }
}

void ScreenActions::ReleasePointer() {
    _engine.Root().Get<Input>().FeedPointerButton(false);
    _engine.RunFrame();
}

void ScreenActions::TapOn(std::string_view path) {
    PressOn(path);
    ReleasePointer();
}

void ScreenActions::DragOn(std::string_view path, Vec2 distance) {
    PressOn(path);
    MovePointerBy(distance, 4);
    MovePointerBy({}, 30);
    ReleasePointer();
}

void ScreenActions::TypeKey(Key key) {
    for (const bool down : {true, false}) {
        _engine.Root().Get<Input>().FeedKey(key, down);
        _engine.RunFrame();
    }
}

} // namespace vg
