#pragma once

#include "base/container/Handler.h"
#include "liveops/trials/SideModeCard.h"

namespace vg {

class IFTUEService;
class Router;
class TreasureTowerPopupHandler;
class TreasureTowerService;

/// The tower's card on the trial screen: locked until its chapter, then like the cave's. A tap on the locked card
/// says which chapter opens it.
class TowerCard final : public SideModeCard {
public:
    struct Deps {
        TreasureTowerService& tower;
        IFTUEService& ftue;
        Router& router;
        Factory<TreasureTowerPopupHandler> popup;
    };
    TowerCard(Node& node, Deps deps);

    /// Once the tower has been introduced, while a ticket or today's advert is left.
    bool HasNotification() const;

private:
    void OnUpdate() override;
    void OnTapped();

    Deps _deps;
    bool _wasUnlocked = false;
    bool _lockWritten = false;
};

} // namespace vg
