/*
 * Declares the lobby's source of announcements and tours. The lobby asks through GetLobbyActions,
 * which wraps what ListDueSteps finds; the steps then call back into this object's coroutines or
 * the tour factory.
 */
#pragma once

#include "base/container/Handler.h"
#include "core/actions/ILobbyActionProvider.h"
#include "menu/tutorial/FTUEConfig.h"
#include "ui/lobby/LobbyAction.h"

namespace vg {

class FtueTriggerService;
class HeroService;
class HighlightTargets;
class IFTUEService;
class PopupLoader;
class RewardDisplayService;
class RewardGrantService;
class Router;
class SpriteLibrary;
class TaskScope;
class TourHandler;

/// Turns the features that have just unlocked into lobby actions: an announcement for each, and for some a tour.
class TutorialActions final : public ILobbyActionProvider {
public:
    // All but the factory are references, so these services must outlive this object.
    struct Deps {
        const FTUEConfig& config;
        FtueTriggerService& triggers;
        IFTUEService& record;
        Factory<TourHandler> tours;
        HighlightTargets& targets;
        HeroService& heroes;
        RewardGrantService& grants;
        RewardDisplayService& display;
        SpriteLibrary& sprites;
        PopupLoader& popups;
        Router& router;
        TaskScope& tasks;
    };
    explicit TutorialActions(Deps deps) : _deps(deps) {}

    LobbyActions GetLobbyActions(PanelGroup& blocker, ActionTriggerSource source) override;

private:
    std::vector<LobbyStep> ListDueSteps();
    // Takes its row by value, so that the coroutine keeps its own copy across its waits.
    Task<> Announce(FeaturePopupConfig feature);
    Task<> GiveFirstHeroShards();

    Deps _deps;
};

} // namespace vg
