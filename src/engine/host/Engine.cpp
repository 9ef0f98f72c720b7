#include "engine/host/Engine.h"

#include "engine/host/Host.h"
#include "engine/host/InstallEngine.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Stage.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Renderer.h"

#include <utility>

namespace vg {

struct Engine::Modules {
    Stage& stage;
    Physics& physics;
    TweenService& tweens;
    PointerRouter& pointer;
    UiSystem& ui;
    Renderer& renderer;
};

Engine::Engine(Host& host) : Engine(host, host.NextSeed()) {}

Engine::Engine(Host& host, std::optional<std::uint64_t> seed)
    : _host(host), _scheduler(seed ? Scheduler::Background::NextFrame : Scheduler::Background::Threads) {
    InstallEngine(_root, host, seed);
}

Engine::~Engine() { _root.Get<Stage>().Shutdown(); }

void Engine::RunFrame() {
    if (!_modules) _modules = std::make_unique<Modules>(_root.Fill<Modules>());
    Modules& modules = *_modules;

    _scheduler.BeginFrame(_host.BeginFrame());
    _host.input.BeginFrame();
    modules.pointer.Route();
    RunFixedSteps(modules);

    _root.Tick();
    modules.stage.Update();
    _scheduler.ResumeWaiters();
    modules.tweens.Tick();
    modules.stage.LateUpdate();
    modules.ui.LayOut();

    modules.stage.EndFrame();

    // The frame's last step is taken while the frame is drawn.
    if (std::exchange(_stepDue, false)) modules.physics.StartStep(Scheduler::FixedDeltaTime);
    if (_host.IsWatched()) modules.renderer.DrawToWindow(_host.Graphics());
    _host.EndFrame();
}

Bitmap Engine::Screenshot() { return _root.Get<Renderer>().DrawToBitmap(_host.Graphics()); }

// Each fixed update is followed by a step of the world. The last one of a frame waits for the end of the frame, and so
// a frame sees the world as the step before left it, and shows it that far behind.
void Engine::RunFixedSteps(Modules& modules) {
    modules.physics.FinishStep();
    for (_fixedBacklog += _scheduler.DeltaTime(); _fixedBacklog >= Scheduler::FixedDeltaTime;
         _fixedBacklog -= Scheduler::FixedDeltaTime) {
        if (std::exchange(_stepDue, false)) modules.physics.Step(Scheduler::FixedDeltaTime);
        modules.stage.FixedUpdate();
        _stepDue = true;
    }
    modules.physics.Interpolate(_fixedBacklog / Scheduler::FixedDeltaTime);
}

} // namespace vg
