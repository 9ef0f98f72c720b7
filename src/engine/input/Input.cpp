/*
 * Turns queued input events into the state that the game polls for one frame. The feed methods
 * only append to a queue; `BeginFrame` clears what lasted a single frame, then applies events from
 * the front until one has to wait for the next frame. What is held, and where the pointer is,
 * carries over. Key names and the direction of the movement keys are worked out here too.
 */
#include "engine/input/Input.h"

#include "base/text/StringUtils.h"

#include <algorithm>
#include <array>

namespace vg {

std::optional<Key> ParseKey(std::string_view name) {
    // In the order of `Key`, because the position found is cast to the enum: "up" is at 4, as
    // `Key::Up` is. A key added to one must go in the same place in the other.
    static constexpr std::array<std::string_view, 17> Names{"w",      "a",     "s",     "d",      "up",    "left",
                                                            "down",   "right", "space", "escape", "enter", "backspace",
                                                            "delete", "home",  "end",   "f12",    "paste"};
    const std::string lower = StringUtils::ToLower(name);
    if (lower == "esc") return Key::Escape;
    const auto found = std::ranges::find(Names, lower);
    if (found == Names.end()) return std::nullopt;
    return static_cast<Key>(found - Names.begin());
}

Vec2 Input::KeyDirection() const {
    // A letter and its arrow count once together, and opposite keys cancel out. D with W gives (1,
    // 1), which normalising shortens to about (0.71, 0.71), so diagonals are no faster.
    const auto held = [this](Key letter, Key arrow) { return IsKeyHeld(letter) || IsKeyHeld(arrow) ? 1.0f : 0.0f; };
    const Vec2 direction{held(Key::D, Key::Right) - held(Key::A, Key::Left),
                         held(Key::W, Key::Up) - held(Key::S, Key::Down)};
    return Normalized(direction);
}

void Input::FeedPointerMove(Vec2 position) { _pending.push_back({.kind = Event::Kind::Move, .vector = position}); }
void Input::FeedPointerButton(bool down) { _pending.push_back({.kind = Event::Kind::Button, .down = down}); }
void Input::FeedWheel(Vec2 notches) { _pending.push_back({.kind = Event::Kind::Wheel, .vector = notches}); }
void Input::FeedKey(Key key, bool down) { _pending.push_back({.kind = Event::Kind::Key, .down = down, .key = key}); }
void Input::FeedText(std::string_view text) {
    _pending.push_back({.kind = Event::Kind::Text, .text = std::string(text)});
}

void Input::BeginFrame() {
    _pointerChanged = false;
    _wheel = {0, 0};
    _keysDown.reset();
    _keysTyped.reset();
    _text.clear();

    // The frame ends at a press or release, so that it is seen at the place where it happened, and before a key is
    // typed a second time, so that quick presses each count.
    const auto isTypedAgain = [this](const Event& event) {
        return event.kind == Event::Kind::Key && event.down && _keysTyped[static_cast<std::size_t>(event.key)];
    };
    // A button change is applied and then ends the frame; a repeated key is left unapplied. Move,
    // press, move, release takes two frames, split after the press. This relies on the resets
    // above: a stale `_pointerChanged` would keep the loop from starting.
    auto next = _pending.begin();
    while (next != _pending.end() && !_pointerChanged && !isTypedAgain(*next)) Apply(*next++);
    _pending.erase(_pending.begin(), next);
}

void Input::Apply(const Event& event) {
    switch (event.kind) {
    case Event::Kind::Move: _position = event.vector; break;
    case Event::Kind::Wheel: _wheel += event.vector; break;
    case Event::Kind::Text: _text += event.text; break;
    case Event::Kind::Button:
        // A press while already held is no change, and so doesn't end the frame.
        _pointerChanged = _pointerHeld != event.down;
        _pointerHeld = event.down;
        break;
    case Event::Kind::Key: {
        const auto index = static_cast<std::size_t>(event.key);
        // Must be tested before `_keysHeld` is updated, or no press would look new. A tap within
        // one frame leaves the key not held, yet gone down and typed.
        if (event.down && !_keysHeld[index]) _keysDown.set(index);
        if (event.down) _keysTyped.set(index);
        _keysHeld[index] = event.down;
        break;
    }
    }
}

} // namespace vg
