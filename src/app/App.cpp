/*
 * Builds the engine and its services, drives them frame by frame, and can replace them all within
 * the same process. The first start and every restart go through Start, so both register services
 * in the same order.
 */
#include "app/App.h"

#include "app/DeveloperTools.h"
#include "app/RootScope.h"
#include "core/boot/IBootProgress.h"
#include "core/scenes/SceneLoader.h"
#include "engine/host/Engine.h"

namespace vg {

App::App(Host& host, AppOptions options)
    : _host(host),
      _options(std::move(options)),
      _dataFolder(_options.dataFolder),
      _crashReporter(_dataFolder, _options.verbose) {
    Start();
}

App::~App() = default;

void App::RunFrame() {
    _engine->RunFrame();
    // Checked only after the engine's frame has returned, since a restart destroys the engine that
    // was running it.
    if (_restart.IsRequested()) Restart();
}

void App::Restart(const std::function<void()>& whileClosed) {
    // The old services write their saves as they go, so they must be gone before the new ones load.
    _engine.reset();
    if (whileClosed) whileClosed();
    // A request left standing would restart the game again after the next frame.
    _restart = {};
    Start();
}

bool App::IsReady() const { return Root().Get<IBootProgress>().ReadyAsync().IsCompleted(); }

Scope& App::Root() const { return _engine->Root(); }

void App::Start() {
    _engine = std::make_unique<Engine>(_host);
    Scope& root = Root();
    root.AddInstance(_dataFolder);
    root.AddInstance(_restart);
    RootScope::Configure(root, !_options.withoutMenu);
    if (_options.developerTools) InstallDeveloperTools(root);
    if (_options.customize) _options.customize(root);
    root.Start();

    SceneLoader& scenes = root.Get<SceneLoader>();
    // The menu scene is loaded only where it is registered.
    if (scenes.IsRegistered(SceneIndex::MainMenu)) scenes.Load(SceneIndex::MainMenu);
}

} // namespace vg
