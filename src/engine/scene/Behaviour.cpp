/*
 * Carries a behaviour through waking, starting and stopping on its node. RefreshRunning compares
 * what should run with what does and calls the matching steps. A clock's time lives in the stage
 * and is reached by the number kept here.
 */
#include "engine/scene/Behaviour.h"

#include "base/log/GameLogger.h"
#include "base/tasks/Scheduler.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Stage.h"

namespace vg {

Behaviour::Behaviour(Node& node, DrawRole role)
    : TaskScope(node.GetStage().GetScheduler()), _node(node), _drawRole(role) {}

Behaviour::~Behaviour() {
    if (_clock != NoClock) _node.GetStage().GiveBackClock(_clock);
}

void Behaviour::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

void Behaviour::Remove() {
    if (IsEnded()) return;
    // Comes before End, since RefreshRunning and Call both do nothing for an ended behaviour, and
    // OnDisable would be skipped.
    SetEnabled(false);
    End();
    std::erase(_node._behaviours, this);
    _node.RefreshDrawingMask();
    _node.GetStage().FreeLater(std::unique_ptr<Behaviour>(this));
}

void Behaviour::RefreshRunning() {
    if (!_attached || IsEnded()) return;
    if (_node.IsActiveInHierarchy() && !std::exchange(_awake, true)) Call(&Behaviour::OnAwake);

    // Worked out after OnAwake, which may itself change what is enabled or active. The new state
    // is stored before OnEnable or OnDisable is called, so a nested refresh without a further
    // change returns at once.
    const bool running = _enabled && _node.IsActiveInHierarchy();
    if (std::exchange(_running, running) == running) return;
    DisarmClock();
    if (_drawRole != DrawRole::None) _node.NoteDrawingChange();
    if (running) _node.GetStage().Enlist(*this);
    if (running ? _hasOnEnable : _hasOnDisable) Call(running ? &Behaviour::OnEnable : &Behaviour::OnDisable);
}

void Behaviour::Call(void (Behaviour::*step)()) {
    if (!IsEnded()) RunLogged("SCENE", [&] { (this->*step)(); });
}

void Behaviour::KeepClock() {
    if (_clock == NoClock) _clock = _node.GetStage().TakeClock();
}

// KeepClock must come before this and ArmClock, as neither checks for NoClock.
float& Behaviour::ClockTime() const { return _node.GetStage().ClockAt(_clock).time; }

void Behaviour::ArmClock(float period) {
    Stage::Clock& clock = _node.GetStage().ClockAt(_clock);
    clock.period = period;
    clock.armed = true;
}

void Behaviour::DisarmClock() {
    if (_clock != NoClock) _node.GetStage().ClockAt(_clock).armed = false;
}

Color Behaviour::ThemeColor(std::string_view name) const { return Service<PrefabLibrary>().GetColor(name); }
float Behaviour::DeltaTime() const { return GetScheduler().DeltaTime(); }
float Behaviour::UnscaledDeltaTime() const { return GetScheduler().UnscaledDeltaTime(); }
Future<> Behaviour::NextFrame() const { return GetScheduler().NextFrame(); }
Future<> Behaviour::Delay(float seconds) const { return GetScheduler().Delay(seconds); }
Future<> Behaviour::DelayUnscaled(float seconds) const { return GetScheduler().DelayUnscaled(seconds); }

} // namespace vg
