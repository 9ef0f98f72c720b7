#pragma once

#include "base/container/Handler.h"
#include "engine/scene/Behaviour.h"

namespace vg {

class BuildInfoService;
class EnergyHandler;
class EnergyService;
class IAuthenticationService;
class InboxHandler;
class InboxService;
class ILobbyBadge;
class PopupLoader;
class Router;
class SceneTransitionController;

/// The battle tab: the chapter on its stage, the way into it, the settings, and the features' badges on both sides.
class LobbyScreen final : public Behaviour {
public:
    struct Deps {
        List<ILobbyBadge> badges;
        EnergyService& energy;
        Factory<EnergyHandler> energyPopup;
        SceneTransitionController& transitions;
        IAuthenticationService& authentication;
        BuildInfoService& build;
        PopupLoader& popups;
        InboxService& inbox;
        Factory<InboxHandler> inboxPopup;
        Router& router;
    };
    LobbyScreen(Node& node, Deps deps);

private:
    void OnUpdate() override;
    [[nodiscard]] bool HasEnergyForBattle() const;
    void ShowEnergyCost();
    void AddBadge(ILobbyBadge& badge);
    void OnPlayButtonClicked();
    void OnSettingsButtonClicked();
    void OnInboxButtonClicked();

    Deps _deps;
    bool _hadEnergy = true;
    Node& _inboxDot;
};

} // namespace vg
