#pragma once

#include "base/files/DataFolder.h"
#include "core/diagnostics/CrashReporter.h"
#include "core/flow/AppRestart.h"

#include <functional>
#include <memory>

namespace vg {

class Engine;
class Host;
class Scope;

/// How the game is started: where it keeps its files, whether it prints its log, and what a tool changes in it.
struct AppOptions {
    /// Where the saves, the settings and the log are kept.
    std::string dataFolder;
    /// Prints the log as well.
    bool verbose = false;
    /// The developer panel and its options: for the driver, and for a build made with VEILGATE_DEVELOPER_TOOLS.
    bool developerTools = false;
    /// A game with no menu, for a developer who opens the battle scene by itself.
    bool withoutMenu = false;
    /// Runs after the game's own registrations and before anything is created, at every start: tools, tests and the
    /// program's own start add or replace services here.
    std::function<void(Scope&)> customize = {};
};

/// The whole game, on a host that gives it a window and real time or neither. Destroying it saves everything.
class App final {
public:
    /// Throws when the data folder is in use or a service can't be built. The boot sequence runs over the first frames.
    App(Host& host, AppOptions options);
    ~App();

    /// One frame, and then the restart if that frame asked for one.
    void RunFrame();
    /// Destroys every service and node, and builds them again from what is on disk. Only between frames. `whileClosed`
    /// runs in between, when nothing of the game is left: the device's clocks may move there, as between two runs.
    void Restart(const std::function<void()>& whileClosed = {});
    /// The boot sequence has ended.
    bool IsReady() const;

    /// Neither of these survives a restart.
    Engine& GetEngine() const { return *_engine; }
    Scope& Root() const;

private:
    void Start();

    Host& _host;
    AppOptions _options;
    DataFolder _dataFolder;
    CrashReporter _crashReporter;
    AppRestart _restart;
    std::unique_ptr<Engine> _engine;
};

} // namespace vg
