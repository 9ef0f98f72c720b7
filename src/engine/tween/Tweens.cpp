/*
 * Builds tweens out of three parts: a way to read a property, a way to write it, and a timeline
 * that turns progress into values between them. The public functions choose the getter and setter,
 * and `Start` makes the timeline and hands it to the node's `TweenService`. `ValueTween` goes to a
 * goal, while `PunchTween` swings about a resting value and puts it back. Both read the node in
 * `Begin` and write to it in `Show`, so `Begin` has to come first. Stopping and completing keep no
 * list here: they walk the timelines of the service.
 */
#include "engine/tween/Tweens.h"

#include "base/containers/SpareBlocks.h"
#include "base/math/Math.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/TweenService.h"

#include <algorithm>

namespace vg::Tweens {
namespace {

using Borrowed = TweenTimeline::Borrowed;

/// Takes a value from what `get` gives at the start to a goal.
template <class T, class Get, class Set> class ValueTween final : public TweenTimeline {
public:
    ValueTween(Node& node, T to, float seconds, Get get, Set set)
        : TweenTimeline(node, seconds), _to(to), _get(std::move(get)), _set(std::move(set)) {
        settings.ease = Ease::OutQuad;
    }

private:
    // Read here and not in the constructor, which runs before any delay or earlier step of a
    // sequence has changed the node.
    void Begin() override { _from = std::invoke(_get, *Target()); }
    void Show(float progress) override {
        // The goal itself is shown at 1, as interpolation could miss it by a rounding error.
        // Progress isn't clamped, so an ease may overshoot: from 10 to 20, a progress of 1.1 shows
        // 21.
        std::invoke(_set, *Target(), progress == 1 ? _to : LerpUnclamped(_from, _to, progress));
    }

    T _from{};
    T _to;
    Get _get;
    Set _set;
};

/// Swings one property of a node's pose about its resting value. A rotation is the x of the vectors here.
class PunchTween final : public TweenTimeline {
public:
    struct Swing {
        Vec2 strength;
        float frequency;
        // Gives every swing a direction of its own, where a plain punch keeps to the line of
        // `strength`.
        bool wanders = false;
    };

    // Counts half periods of the sine, rounded to a whole number so that the last one ends at
    // rest: 10 a second for 0.25 seconds is 2.5, which becomes 3. The minimum of 1 keeps `Offset`
    // from dividing by 0 when the duration or frequency is 0.
    PunchTween(Node& node, Borrowed property, float seconds, Swing swing)
        : TweenTimeline(node, seconds),
          _property(property),
          _swing(swing),
          _swingCount(std::max(std::round(swing.frequency * seconds), 1.f)) {}

    // Claims the property only while the node is off its rest. A punch that hasn't been shown yet
    // claims nothing, so the search in `Begin` doesn't stop the very punch that runs it.
    Borrowed Borrows() const override { return _displaced ? _property : Borrowed::Nothing; }

private:
    // Rivals must stop before the rest is read, because stopping one in mid-swing puts the
    // property back. Otherwise a punch begun while a rival holds a scale of 1 at 1.15 would take
    // 1.15 for the rest and leave the node there. The target is tested after the walk, since
    // `Read` goes through it.
    void Begin() override {
        TweenService::Of(*Target()).ForEach([this](TweenTimeline& other) {
            other.StopIf([this](const TweenTimeline& rival) {
                return rival.Target() == Target() && rival.Borrows() == _property;
            });
        });
        if (Target()) _rest = Read();
    }

    // Both ends write the stored rest itself, free of rounding. So does an eased progress below 0
    // or above 1.
    void Show(float progress) override {
        _displaced = progress > 0 && progress < 1;
        Write(_displaced ? _rest + Offset(progress) : _rest);
    }

    // `Show(0)` writes the rest and clears `_displaced`. A punch that isn't displaced leaves the
    // node alone: before `Begin`, `_rest` holds nothing read from it.
    void OnStopped() override {
        if (_displaced) Show(0);
    }

    // A sine whose height falls in a straight line from the first peak to 0 at the end; `min`
    // keeps the first rise at full height. With 4 swings the first peak is at 0.125, with a reach
    // of 1. The second, at 0.375, has a reach of -(0.625 / 0.875), about -0.71.
    Vec2 Offset(float progress) const {
        const float swings = progress * _swingCount;
        const float firstPeak = 0.5f / _swingCount;
        const float reach = std::sin(swings * Pi) * std::min((1 - progress) / (1 - firstPeak), 1.f);
        // Turning by this much between swings never repeats a direction.
        constexpr float Turn = 42.5f;
        // The direction changes only at whole swings, where the sine is 0, so the node doesn't
        // jump. Strength applies to each axis by itself: (10, 0) wanders along x only.
        return _swing.strength * (_swing.wanders ? FromAngle(std::floor(swings) * Turn) : Vec2{1, 1}) * reach;
    }

    // Has to pair with `Write`, property by property. In both, whatever is neither rotation nor
    // scale counts as position.
    Vec2 Read() const {
        if (_property == Borrowed::Rotation) return {Target()->Rotation(), 0};
        return _property == Borrowed::Scale ? Target()->Scale() : Target()->Position();
    }

    void Write(Vec2 value) const {
        if (_property == Borrowed::Rotation) return Target()->SetRotation(value.x);
        _property == Borrowed::Scale ? Target()->SetScale(value) : Target()->SetPosition(value);
    }

    Borrowed _property;
    Swing _swing;
    float _swingCount;
    // Means something only once `Begin` has read it.
    Vec2 _rest;
    bool _displaced = false;
};

// Arguments are taken by value and moved on, so the timeline keeps its own copies and can outlive
// the call that started it.
template <class Timeline, class... Args> Tween Start(Node& node, Args... args) {
    return TweenService::Of(node).Start(MakeTimeline<Timeline>(node, std::move(args)...));
}

// `Get` and `Set` keep their exact types, be they member pointers or lambdas; `std::invoke` in
// `ValueTween` calls either kind.
template <class T, class Get, class Set> Tween Property(Node& node, T to, float seconds, Get get, Set set) {
    return Start<ValueTween<T, Get, Set>>(node, to, seconds, std::move(get), std::move(set));
}

using VectorGetter = Vec2 (Node::*)() const;
using VectorSetter = void (Node::*)(Vec2);
// Unscoped, so that it converts to the index of a `Vec2`.
enum Axis { X, Y };

Tween Vector(Node& node, Vec2 to, float seconds, VectorGetter get, VectorSetter set) {
    return Property(node, to, seconds, get, set);
}

// Each write reads the whole vector afresh and replaces one axis. `MoveX` and `MoveY` can
// therefore run on one node together; a vector kept from the start would undo the other's
// progress.
Tween Component(Node& node, Axis axis, float to, float seconds, VectorGetter get, VectorSetter set) {
    const auto read = [=](const Node& target) { return (target.*get)()[axis]; };
    return Property(node, to, seconds, read, [=](Node& target, float value) {
        Vec2 vector = (target.*get)();
        vector[axis] = value;
        (target.*set)(vector);
    });
}

// The getter ignores the node and returns `from`, so `Begin` works as for a property. The owner
// only ties the tween to a node and its service. `set` must hold a function, as calling an empty
// `std::function` throws.
template <class T> Tween Custom(Node& owner, T from, T to, float seconds, std::function<void(T)> set) {
    const auto read = [from](const Node&) { return from; };
    return Property(owner, to, seconds, read, [set = std::move(set)](Node&, T value) { set(value); });
}

Tween Punch(Node& node, Borrowed property, float seconds, PunchTween::Swing swing) {
    return Start<PunchTween>(node, property, seconds, swing);
}

// The node serves only to find the service; which timelines stop is up to the condition alone.
void StopIf(const Node& anyNode, const std::function<bool(const TweenTimeline&)>& condition) {
    TweenService::Of(anyNode).ForEach([&](TweenTimeline& timeline) { timeline.StopIf(condition); });
}

} // namespace

Tween Move(Node& node, Vec2 to, float seconds) {
    return Vector(node, to, seconds, &Node::Position, &Node::SetPosition);
}
Tween MoveX(Node& node, float to, float seconds) {
    return Component(node, X, to, seconds, &Node::Position, &Node::SetPosition);
}
Tween MoveY(Node& node, float to, float seconds) {
    return Component(node, Y, to, seconds, &Node::Position, &Node::SetPosition);
}
Tween MoveLocal(Node& node, Vec2 to, float seconds) {
    return Vector(node, to, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}
Tween MoveWorld(Node& node, Vec2 to, float seconds) {
    return Vector(node, to, seconds, &Node::WorldPosition, &Node::SetWorldPosition);
}

Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec2{to, to}, seconds); }
Tween Scale(Node& node, Vec2 to, float seconds) { return Vector(node, to, seconds, &Node::Scale, &Node::SetScale); }
Tween ScaleX(Node& node, float to, float seconds) {
    return Component(node, X, to, seconds, &Node::Scale, &Node::SetScale);
}
Tween ScaleY(Node& node, float to, float seconds) {
    return Component(node, Y, to, seconds, &Node::Scale, &Node::SetScale);
}

Tween Rotate(Node& node, float toDegrees, float seconds) {
    return Property(node, toDegrees, seconds, &Node::Rotation, &Node::SetRotation);
}

Tween Size(Node& node, Vec2 to, float seconds) { return Vector(node, to, seconds, &Node::Size, &Node::SetSize); }
Tween Width(Node& node, float to, float seconds) {
    return Component(node, X, to, seconds, &Node::Size, &Node::SetSize);
}
Tween Height(Node& node, float to, float seconds) {
    return Component(node, Y, to, seconds, &Node::Size, &Node::SetSize);
}

// Clamped at the setter, because an ease that overshoots would otherwise ask for an alpha such as
// 1.1 or -0.1.
Tween Fade(Node& node, float toAlpha, float seconds) {
    return Property(node, toAlpha, seconds, &Node::Alpha,
                    [](Node& target, float alpha) { target.SetAlpha(Clamp01(alpha)); });
}
Tween Tint(Node& node, Color to, float seconds) { return Property(node, to, seconds, &Node::Tint, &Node::SetTint); }

Tween Value(Node& owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Custom(owner, from, to, seconds, std::move(set));
}
Tween Value(Node& owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set) {
    return Custom(owner, from, to, seconds, std::move(set));
}
Tween Value(Node& owner, Color from, Color to, float seconds, std::function<void(Color)> set) {
    return Custom(owner, from, to, seconds, std::move(set));
}

Tween PunchScale(Node& node, float strength, float seconds, float frequency) {
    return PunchScale(node, Vec2{strength, strength}, seconds, frequency);
}
Tween PunchScale(Node& node, Vec2 strength, float seconds, float frequency) {
    return Punch(node, Borrowed::Scale, seconds, {strength, frequency});
}
// The angle travels as x, with y unused, so that it shares the vector arithmetic of the other
// punches.
Tween PunchRotation(Node& node, float degrees, float seconds, float frequency) {
    return Punch(node, Borrowed::Rotation, seconds, {{degrees, 0}, frequency});
}
Tween PunchPosition(Node& node, Vec2 strength, float seconds, float frequency) {
    return Punch(node, Borrowed::Position, seconds, {strength, frequency});
}
// Borrows the position just as `PunchPosition` does, so whichever of the two begins later on a
// node ends the other.
Tween Shake(Node& node, Vec2 strength, float seconds, float frequency) {
    return Punch(node, Borrowed::Position, seconds, {.strength = strength, .frequency = frequency, .wanders = true});
}

Tween Sequence(Node& owner) { return Start<TweenSequence>(owner); }
// The plain base timeline has a duration but no property to read or write, so only time passes.
Tween Delay(Node& owner, float seconds) { return Start<TweenTimeline>(owner, seconds); }

void Reserve(std::size_t count) {
    // A move takes the room of most others, and `std::allocate_shared` keeps its counts beside it.
    SpareBlocks::Reserve(sizeof(ValueTween<Vec2, VectorGetter, VectorSetter>) + 2 * sizeof(void*), count);
}

void Stop(const Node& node) {
    StopIf(node, [&node](const TweenTimeline& timeline) { return timeline.Target() == &node; });
}

void StopInside(const Node& root) {
    StopIf(root, [&root](const TweenTimeline& timeline) { return timeline.Target()->IsInside(root); });
}

// The target is compared here, on the timelines that the service hands over, where `Stop` passes
// its test down to `TweenTimeline::StopIf`.
void Complete(const Node& node) {
    TweenService::Of(node).ForEach([&node](TweenTimeline& timeline) {
        if (timeline.Target() == &node) timeline.Complete();
    });
}

} // namespace vg::Tweens
