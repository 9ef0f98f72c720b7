/*
 * Takes the menu from launch to lobby: the splash goes up, shader warmup and boot are awaited, the
 * update check runs, and then either the intro plays or the main canvas is built, the splash fades
 * and the lobby's steps are set up. From then on, router messages and transition events show, hide
 * or block what hangs under the layers node. The canvas, splash and intro handles are tested
 * before use, because each node exists for only part of that time.
 */
#include "menu/MainMenuController.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/When.h"
#include "core/boot/IBootProgress.h"
#include "core/messages/AudioMessages.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/SceneMessages.h"
#include "core/scenes/SceneTransitionController.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PanelGroup.h"
#include "menu/frame/MainMenuCanvasController.h"
#include "menu/lobby/LobbyController.h"
#include "menu/start/IntroCutsceneController.h"
#include "menu/start/UpdateRequiredHandler.h"
#include "meta/tutorial/IFTUEService.h"
#include "platform/ShaderWarmupService.h"

#include <utility>

namespace vg {
namespace {

constexpr std::string_view Tag = "UI";
constexpr float SplashHoldSeconds = 0.5f;
constexpr float SplashFadeSeconds = 0.5f;

/// Whatever goes wrong on the way in, the player must not be left behind the splash.
Task<> Survive(Task<> step) {
    // Only errors derived from std::exception are caught; after the log line the caller goes on as
    // if the step had ended normally.
    try {
        co_await std::move(step);
    } catch (const std::exception& error) {
        GameLogger::LogError(Tag, "Error during bootstrap: {0}", error.what());
    }
}

} // namespace

MainMenuController::MainMenuController(Node& node, Deps deps) : Behaviour(node), _deps(deps) {
    Keep(_deps.router.Subscribe<ShowSplashCommand>([this] { ShowSplash(); }));
    // What waits for the lobby is not kept for the player's return: that brings its own steps.
    Keep(_deps.router.Subscribe<SceneTransitionCommand>([this] {
        _isLeavingBattle = false;
        _deps.lobby.ClearAllActions();
    }));
    Keep(_deps.router.Subscribe<SceneUnloadTransitionCommand>([this] { _isLeavingBattle = true; }));
    Listen(_deps.transitions.OnMenuVisibleChanged, this, &MainMenuController::SetVisible);
    Listen(_deps.transitions.OnMenuInteractableChanged, this, &MainMenuController::SetInteractable);
    // The splash goes up before StartUp is spawned, so its waits are covered from the beginning.
    ShowSplash();
    Spawn(StartUp());
}

void MainMenuController::OnLateUpdate() { _deps.lobby.ProcessQueue(); }

Task<> MainMenuController::StartUp() {
    co_await Survive(WhenAll(_deps.warmup.WarmupShadersAsync(), _deps.boot.ReadyAsync()));
    co_await Survive(_deps.updateCheck.Run(&UpdateRequiredHandler::ExecuteAsync, _splash.Get()));
    // The intro branch gets to ShowMainUI through the callback that it hands to the cutscene.
    co_await (_deps.tutorial.HasSeenGameIntroduction() ? ShowMainUI() : PlayIntroCutscene());
}

Task<> MainMenuController::PlayIntroCutscene() {
    _intro = _layers.CreateChild("Intro");
    auto& cutscene = _intro->Add<IntroCutsceneController>();
    co_await NextFrame();
    cutscene.ShowCanvas();
    co_await cutscene.Spawn(cutscene.PlayAsync(Bind(this, &MainMenuController::ShowMainUI)));
}

Task<> MainMenuController::ShowMainUI() {
    RunLogged(Tag, [this] {
        _mainCanvas = _layers.Instantiate(MainMenuCanvasController::Prefab);
        // SetInteractable only reaches a canvas that exists, so a block that came earlier is
        // applied here from the stored flag.
        _mainCanvas->Get<PanelGroup>().SetInteractable(_isInteractable);
        _mainCanvas->Add<MainMenuCanvasController>();
    });
    if (_isInteractable && _deps.tutorial.HasSeenGameIntroduction())
        _deps.router.Publish(PlayMusicEvent{MusicId::Menu});
    _deps.lobby.UpdateFeatureVisibility();
    GameLogger::Log(Tag, "Main UI is ready and shown");
    Spawn(ReportDrawn());

    // Awaited first, so that the lobby's steps are set up only after the splash has gone.
    co_await HideSplash();
    SetupLobbyActions(ActionTriggerSource::LobbyOpen);
}

// The canvas is drawn at the end of the frame that made it, and the next frame begins only once it has been: the
// launch's figure ends here, where the lobby's first picture is done.
Task<> MainMenuController::ReportDrawn() {
    co_await NextFrame();
    GameLogger::Log(Tag, "Main UI is drawn");
}

void MainMenuController::ShowSplash() {
    // A splash that is still standing is used again, so there are never two on top of each other.
    if (!_splash) _splash = _layers.Instantiate("menu/splash");
    _splash->SetAlpha(1);
    if (_mainCanvas) _mainCanvas->SetActive(false);
}

Task<> MainMenuController::HideSplash() {
    if (!_splash) co_return;
    // Hold and fade add up to 0.5 + 0.5 = 1 second, counted in unscaled time.
    co_await Tweens::Fade(*_splash, 0, SplashFadeSeconds).Delayed(SplashHoldSeconds).Unscaled();
    _splash->Destroy();
}

void MainMenuController::SetVisible(bool visible) {
    _layers.SetActive(visible);
    if (_intro) _intro->Destroy();
    // The flag is taken only when the menu shows. Hiding stops at the first test and leaves it
    // set, so unload, hide, show queues the after-game steps once, and a second show queues none.
    if (!visible || !std::exchange(_isLeavingBattle, false)) return;
    _deps.lobby.UpdateFeatureVisibility();
    SetupLobbyActions(ActionTriggerSource::AfterGame);
}

void MainMenuController::SetInteractable(bool interactable) {
    _isInteractable = interactable;
    if (_mainCanvas) _mainCanvas->Get<PanelGroup>().SetInteractable(interactable);
}

void MainMenuController::SetupLobbyActions(ActionTriggerSource source) {
    if (!_mainCanvas) return;
    RunLogged("LOBBY", [&] { _deps.lobby.SetupLobbyActions(_mainCanvas->Find<PanelGroup>("lobbyBlocker"), source); });
}

} // namespace vg
