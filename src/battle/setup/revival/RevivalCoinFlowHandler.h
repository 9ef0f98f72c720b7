#pragma once

#include "base/container/Handler.h"
#include "battle/context/IBattlePopups.h"
#include "battle/setup/revival/RevivalAdFreePopupHandler.h"
#include "battle/setup/revival/RevivalPackHandler.h"

namespace vg {

class IGameplayAnalytics;
class IPauseController;
class ITimestampProvider;
class RevivalService;
class Router;
class TaskScope;

/// Offers a fallen hero one paid revival, through whichever of three popups suits the player: the pack's or the
/// advert-free pack's, each made afresh for the death that it is asked about, or else the standard one.
class RevivalCoinFlowHandler final {
public:
    struct Deps {
        RevivalService& revival;
        RevivalPackHandlerFactory packHandlers;
        RevivalAdFreePopupHandlerFactory adFreeHandlers;
        IBattlePopups& popups;
        IPauseController& pause;
        IGameplayAnalytics& analytics;
        ITimestampProvider& clock;
        TaskScope& tasks;
        Router& router;
    };
    explicit RevivalCoinFlowHandler(Deps deps) : _deps(deps) {}

    /// Pauses the battle while the player decides. True when they have paid, and the caller must revive the hero.
    Task<bool> TryRevive();

private:
    Task<RevivalMethod> ShowRevivalPopups();
    Task<RevivalMethod> ShowRevivalPopup();

    Deps _deps;
};

} // namespace vg
