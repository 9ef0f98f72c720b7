#include "engine/host/Engine.h"

#include "engine/host/Host.h"
#include "engine/host/InstallEngine.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Stage.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Renderer.h"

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

    if (_host.IsWatched()) modules.renderer.DrawToWindow(_host.Graphics());
    modules.stage.EndFrame();
    _host.EndFrame();
}

Bitmap Engine::Screenshot() { return _root.Get<Renderer>().DrawToBitmap(_host.Graphics()); }

void Engine::RunFixedSteps(Modules& modules) {
    for (_fixedBacklog += _scheduler.DeltaTime(); _fixedBacklog >= Scheduler::FixedDeltaTime;
         _fixedBacklog -= Scheduler::FixedDeltaTime) {
        modules.stage.FixedUpdate();
        modules.physics.Step(Scheduler::FixedDeltaTime);
    }
    modules.physics.Interpolate(_fixedBacklog / Scheduler::FixedDeltaTime);
}

} // namespace vg
