#pragma once

#include "base/container/Scope.h"
#include "base/tasks/Scheduler.h"

#include <memory>

namespace vg {

class Host;
struct Bitmap;

/// The root scope with all the engine's services in it, and the order of a frame. It can be destroyed and built again
/// on the same host between two frames.
///
///     Engine engine(host);
///     InstallGame(engine.Root());
///     engine.Root().Start();
///     while (!host.IsQuitting()) engine.RunFrame();
class Engine final {
public:
    explicit Engine(Host& host);
    ~Engine();

    Scope& Root() { return _root; }
    void RunFrame();
    /// Draws the game as it stands.
    Bitmap Screenshot();

private:
    struct Modules;

    Engine(Host& host, std::optional<std::uint64_t> seed);
    void RunFixedSteps(Modules& modules);

    Host& _host;
    Scheduler _scheduler;
    Scope _root{_scheduler};
    /// Looked up at the first frame, so that until then any registration may be replaced.
    std::unique_ptr<Modules> _modules;
    /// Scaled time that the fixed steps have yet to cover.
    float _fixedBacklog = 0;
    /// A fixed update has run whose step of the world is still to come.
    bool _stepDue = false;
};

} // namespace vg
