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
    /// Taps the node's middle, or where it isn't covered, such as a backdrop beside its dialog. Throws, naming the node
    /// and the reason, when the tap can't get to it: nothing there takes taps, something else lies over it, it or a
    /// group above it is not interactable, such as a popup still fading in, or the press came to no click, as on a
    /// button that ignores a second tap so soon.
    void TapOn(std::string_view path);
    void TapOn(Node& node);
    /// Whether a tap on the node, shown, would get through now, as far as can be told before it is made.
    bool CanTap(std::string_view path) const;
    /// For a tap that must not get through: makes it, and throws if it got through where `TapOn` would have thrown.
    /// What does take it, such as a catcher over the node, has its say.
    void ExpectTapRefused(std::string_view path);
    /// Comes to rest before letting go, so that nothing coasts.
    void DragOn(std::string_view path, Vec2 distance);
    void TypeKey(Key key);

private:
    /// Where a tap on the node goes, and why it can't reach it, if it can't.
    struct Aim {
        Vec2 point;
        /// The node on or around it that the press goes to, if any.
        Node* target = nullptr;
        std::string targetPath;
        std::string refusal;
    };
    Aim AimAt(const Node& node) const;
    /// Makes the tap, and says why it didn't get through, or nothing when it did.
    std::string Tap(Node& node);

    Engine& _engine;
};

} // namespace vg
