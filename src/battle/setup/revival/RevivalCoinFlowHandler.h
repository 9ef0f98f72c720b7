#pragma once

#include "battle/context/IBattlePopups.h"

namespace vg {

class IGameplayAnalytics;
class IPauseController;
class ITimestampProvider;
class PlayerDataRepo;
class RevivalService;
class Router;
class TaskScope;

/// Offers a fallen hero one paid revival, through whichever of three popups suits the player.
class RevivalCoinFlowHandler final {
public:
    struct Deps {
        RevivalService& revival;
        IRevivalPackProvider& pack;
        IAdFreeOffer& adFree;
        IBattlePopups& popups;
        IPauseController& pause;
        IGameplayAnalytics& analytics;
        ITimestampProvider& clock;
        PlayerDataRepo& player;
        TaskScope& tasks;
        Router& router;
    };
    explicit RevivalCoinFlowHandler(Deps deps) : _deps(deps) {}

    /// Pauses the battle while the player decides. True when they have paid, and the caller must revive the hero.
    Task<bool> TryRevive();

private:
    Task<RevivalMethod> ShowRevivalPopups();
    RevivalCoinOption CoinOption(std::string refusalKey) const;
    std::function<void()> AttemptLogger() const;
    RevivalPopupData StandardOffer(bool canUseAd) const;
    RevivalAdFreePopupData AdFreeOffer() const;
    RevivalPackPopupData PackOffer() const;

    Deps _deps;
};

} // namespace vg
