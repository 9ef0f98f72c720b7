#pragma once

#include "base/container/Handler.h"
#include "core/actions/ILobbyActionProvider.h"
#include "engine/scene/Behaviour.h"

namespace vg {

class IBootProgress;
class IFTUEService;
class LobbyController;
class Router;
class SceneTransitionController;
class ShaderWarmupService;
class UpdateRequiredHandler;

/// Takes the player from the splash to the lobby, or to the introduction, and puts the menu away during battles.
class MainMenuController final : public Behaviour {
public:
    struct Deps {
        IBootProgress& boot;
        ShaderWarmupService& warmup;
        Factory<UpdateRequiredHandler> updateCheck;
        IFTUEService& tutorial;
        LobbyController& lobby;
        SceneTransitionController& transitions;
        Router& router;
    };
    MainMenuController(Node& node, Deps deps);

private:
    void OnLateUpdate() override;

    Task<> StartUp();
    Task<> PlayIntroCutscene();
    Task<> ShowMainUI();
    Task<> ReportDrawn();
    void ShowSplash();
    Task<> HideSplash();
    void SetVisible(bool visible);
    void SetInteractable(bool interactable);
    void SetupLobbyActions(ActionTriggerSource source);

    Deps _deps;
    /// Holds all that is drawn, so that one switch hides it.
    Node& _layers = GetNode().CreateChild("layers");
    Handle<Node> _mainCanvas;
    Handle<Node> _splash;
    Handle<Node> _intro;
    bool _isInteractable = true;
    /// A battle is being left: the menu that shows again brings the steps that follow a game. A load that failed
    /// gives the menu back too, but no game was played.
    bool _isLeavingBattle = false;
};

} // namespace vg
