#pragma once

#include "base/tasks/TaskScope.h"
#include "engine/scene/Node.h"

#include <cstdint>

namespace vg {

/// What a behaviour means to whoever draws the tree. Each class says it once, as it is built, so that a walk over a
/// crowd of nodes reads a byte instead of asking every behaviour for its type.
enum class DrawRole : std::uint8_t { None, Drawable, Group, Mask, Blind };

/// Code that lives on a node, added by `Node::Add`. It is the scope of its own tasks and subscriptions, which end when
/// the node is destroyed; deactivating the node doesn't stop them. Find your nodes as you are constructed:
///
///     class ScoreView final : public Behaviour {
///     public:
///         using Behaviour::Behaviour;
///         void Set(int score) { _score.SetText(std::to_string(score)); }
///
///     private:
///         Label& _score = Find<Label>("score");
///     };
class Behaviour : public TaskScope {
public:
    explicit Behaviour(Node& node) : Behaviour(node, DrawRole::None) {}
    ~Behaviour() override;

    Node& GetNode() const { return _node; }
    DrawRole GetDrawRole() const { return _drawRole; }

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    /// Enabled, on a node that is active in the hierarchy.
    bool IsRunning() const { return _running; }
    /// Disables and ends this behaviour alone. It is freed at the end of the frame.
    void Remove();

protected:
    Behaviour(Node& node, DrawRole role);

    /// Once, when the node is first active.
    virtual void OnAwake() {}
    /// Whenever it starts running, and `OnDisable` whenever it stops. A pooled view does both each time it is used,
    /// so the base versions tell the behaviour not to call them again: don't call them.
    virtual void OnEnable() { _hasOnEnable = false; }
    /// Once, before the first update.
    virtual void OnStart() {}
    /// The three updates come while running. The base versions take the behaviour off their list: don't call them.
    virtual void OnFixedUpdate() { Decline(Phase::Fixed); }
    virtual void OnUpdate() { Decline(Phase::Update); }
    virtual void OnLateUpdate() { Decline(Phase::Late); }
    virtual void OnSizeChanged() {}
    /// A child was added, moved, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}
    virtual void OnDisable() { _hasOnDisable = false; }
    /// At the end of the frame, just before it is freed, if it ever woke.
    virtual void OnDestroy() {}

    Node& Find(std::string_view path) const { return _node.Find(path); }
    template <class T> T& Find(std::string_view path) const { return _node.Find<T>(path); }
    template <class T> T& Service() const { return _node.Services().Get<T>(); }
    /// A colour of the theme, by name.
    Color ThemeColor(std::string_view name) const;

    float DeltaTime() const;
    float UnscaledDeltaTime() const;
    Future<> NextFrame() const;
    Future<> Delay(float seconds) const;
    Future<> DelayUnscaled(float seconds) const;

    /// A clock for an update that, most frames, only adds the frame's time to it and goes on waiting for a period to
    /// pass: frame pictures, effects that go back after a while. Take it in the constructor.
    void KeepClock();
    /// Its seconds, which only the behaviour sets, except while it is armed.
    float& ClockTime() const;
    /// Says that until further notice the update, if it were called, would only do `ClockTime() += DeltaTime()` and
    /// return while that stays short of `period`. The stage then adds the frame's time itself and leaves the behaviour
    /// be, until the frame that the clock would reach the period: it disarms it and calls the update as ever, which
    /// adds that frame's time itself. Whatever else the update reads must disarm the clock as it changes; the
    /// behaviour starting or stopping to run disarms it by itself.
    void ArmClock(float period);
    void DisarmClock();

private:
    friend Node;
    friend Stage;
    enum Phase { Start, Fixed, Update, Late, PhaseCount };

    void RefreshRunning();
    /// Runs one of the steps above, and logs its failure.
    void Call(void (Behaviour::*step)());
    void Decline(Phase phase) { _wants[phase] = false; }
    /// Asks for the object ahead of a refresh, since the behaviours of a tree lie all over memory.
    void Prefetch() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&_listed);
    }

    static constexpr std::uint32_t NoClock = UINT32_MAX;

    Node& _node;
    std::uint32_t _clock = NoClock;
    const DrawRole _drawRole;
    bool _attached = false;
    bool _enabled = true;
    bool _running = false;
    bool _awake = false;
    bool _hasOnEnable = true;
    bool _hasOnDisable = true;
    bool _wants[PhaseCount] = {true, true, true, true};
    bool _listed[PhaseCount] = {};
};

} // namespace vg
