#pragma once

#include "base/math/Vec2.h"

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// The keys that the game listens to. `Paste` is the platform's shortcut for it.
enum class Key : std::uint8_t {
    W,
    A,
    S,
    D,
    Up,
    Left,
    Down,
    Right,
    Space,
    Escape,
    Enter,
    Backspace,
    Delete,
    Home,
    End,
    /// Opens the developer panel, where there is one.
    F12,
    Paste
};

/// Reads a key's name, in any case.
std::optional<Key> ParseKey(std::string_view name);

/// The pointer and the keyboard as they stand in this frame. The window or a script feeds it; everyone else polls.
class Input final {
public:
    /// In canvas units from the bottom left of the screen.
    Vec2 PointerPosition() const { return _position; }
    bool IsPointerHeld() const { return _pointerHeld; }
    /// A press and its release never share a frame, however quick the click.
    bool PointerWentDown() const { return _pointerHeld && _pointerChanged; }
    bool PointerWentUp() const { return !_pointerHeld && _pointerChanged; }
    /// Notches turned in this frame; y is positive away from the player.
    Vec2 Wheel() const { return _wheel; }

    bool IsKeyHeld(Key key) const { return _keysHeld[static_cast<std::size_t>(key)]; }
    bool KeyWentDown(Key key) const { return _keysDown[static_cast<std::size_t>(key)]; }
    /// Like `KeyWentDown`, and again each time a held key repeats: for editing text.
    bool KeyWasTyped(Key key) const { return _keysTyped[static_cast<std::size_t>(key)]; }
    /// Where WASD and the arrows point: a unit vector, or zero.
    Vec2 KeyDirection() const;
    /// The UTF-8 text typed in this frame.
    const std::string& TypedText() const { return _text; }

    /// What is fed shows from the next `BeginFrame` on, in the order given.
    void FeedPointerMove(Vec2 position);
    void FeedPointerButton(bool down);
    void FeedWheel(Vec2 notches);
    void FeedKey(Key key, bool down);
    void FeedText(std::string_view text);
    void BeginFrame();

private:
    struct Event {
        enum class Kind : std::uint8_t { Move, Button, Wheel, Key, Text };
        Kind kind;
        Vec2 vector{0, 0};
        bool down = false;
        Key key{};
        std::string text{};
    };
    using KeySet = std::bitset<static_cast<std::size_t>(Key::Paste) + 1>;

    void Apply(const Event& event);

    std::vector<Event> _pending;
    Vec2 _position{0, 0};
    Vec2 _wheel{0, 0};
    bool _pointerHeld = false;
    bool _pointerChanged = false;
    KeySet _keysHeld;
    KeySet _keysDown;
    KeySet _keysTyped;
    std::string _text;
};

} // namespace vg
