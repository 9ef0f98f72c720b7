#pragma once

#include "base/math/Color.h"
#include "base/math/Vec2.h"
#include "engine/tween/Tween.h"

#include <cstddef>

namespace vg {
class Node;
}

/// Starts tweens. Each goes from the value that the node has when the tween's turn comes, after any delay, so set the
/// starting value first. A duration of 0 is fine: it completes at the next tick.
///
///     co_await Tweens::Scale(card, 1.2f, 0.3f).Eased(Ease::OutBack).Unscaled();
///     _glowPulse = Tweens::Fade(glow, 0.3f, 1).Eased(Ease::InOutSine).Forever(LoopMode::Yoyo);
///     Tweens::Move(toast, home, 0.2f).With(Tweens::Fade(toast, 1, 0.2f)).Wait(2).Then(Tweens::Fade(toast, 0, 0.3f));
namespace vg::Tweens {

/// `Node::Position`: the offset from the anchor.
Tween Move(Node& node, Vec2 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
Tween MoveLocal(Node& node, Vec2 to, float seconds);
Tween MoveWorld(Node& node, Vec2 to, float seconds);

Tween Scale(Node& node, float to, float seconds);
Tween Scale(Node& node, Vec2 to, float seconds);
Tween ScaleX(Node& node, float to, float seconds);
Tween ScaleY(Node& node, float to, float seconds);

/// Takes no short cut: from 0 to 720 is two turns.
Tween Rotate(Node& node, float toDegrees, float seconds);

Tween Size(Node& node, Vec2 to, float seconds);
Tween Width(Node& node, float to, float seconds);
Tween Height(Node& node, float to, float seconds);

/// The node's alpha, which all below it inherit.
Tween Fade(Node& node, float toAlpha, float seconds);
Tween Tint(Node& node, Color to, float seconds);

/// Anything else. `set` is called every frame, for as long as `owner` exists.
Tween Value(Node& owner, float from, float to, float seconds, std::function<void(float)> set);
Tween Value(Node& owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set);
Tween Value(Node& owner, Color from, Color to, float seconds, std::function<void(Color)> set);

// A punch swings out by `strength`, then to and fro ever less, `frequency` swings a second, and ends where it began.
// A new one takes over from one that still runs on the same property, so repeated punches never drift.

Tween PunchScale(Node& node, float strength, float seconds, float frequency = 10);
Tween PunchScale(Node& node, Vec2 strength, float seconds, float frequency = 10);
Tween PunchRotation(Node& node, float degrees, float seconds, float frequency = 10);
Tween PunchPosition(Node& node, Vec2 strength, float seconds, float frequency = 10);
/// A punch of the position that keeps changing its direction.
Tween Shake(Node& node, Vec2 strength, float seconds, float frequency = 25);

/// An empty sequence, to be filled with `Then`, `With`, `At`, `Wait` and `Call`. It ends with `owner`.
Tween Sequence(Node& owner);
/// A timer that can be paused, stopped and given an `OnComplete`.
Tween Delay(Node& owner, float seconds);

/// Puts by, on this thread, the memory of `count` tweens of the common kinds, for a burst of them that would otherwise
/// ask for it in the middle of play.
void Reserve(std::size_t count);

/// Stops the node's tweens and the sequences that it owns. In the sequences of others, only its own steps stop.
void Stop(const Node& node);
/// The same for the node and all below it.
void StopInside(const Node& root);
void Complete(const Node& node);

} // namespace vg::Tweens
