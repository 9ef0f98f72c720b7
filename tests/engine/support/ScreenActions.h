#pragma once

#include "base/math/Vec2.h"

#include <string>
#include <string_view>

namespace vg {

class Engine;
class Node;
enum class Key : unsigned char;

/// What a test's player can see and do. Nodes are found by name or path among those that are shown, in any scene; the
/// last one wins, which is the one in front. A name that isn't shown throws.
class ScreenActions {
public:
    explicit ScreenActions(Engine& engine) : _engine(engine) {}

    Node* TryFindShown(std::string_view path) const;
    Node& Shown(std::string_view path) const;
    /// The text of the node's label, or of the first below it.
    std::string TextOf(std::string_view path) const;

    // These go through the real hit test, and run the frames that they take.
    void PressAt(Vec2 point);
    void PressOn(std::string_view path);
    void MovePointerBy(Vec2 distance, int frames = 1);
    void ReleasePointer();
    void TapOn(std::string_view path);
    /// Comes to rest before letting go, so that nothing coasts.
    void DragOn(std::string_view path, Vec2 distance);
    void TypeKey(Key key);

private:
    Engine& _engine;
};

} // namespace vg
