#pragma once

#include "base/container/Handler.h"

namespace vg {

class IAdFreeOffer;
class PopupLoader;
class Router;
class TreasureTowerGameHandler;
class TreasureTowerPopup;
class TreasureTowerService;
struct TreasureTowerPopupData;

/// One visit to the tower's entry. Its `Execute` completes when the entry closes; a run that it started goes on
/// after that, and keeps this handler until it ends.
class TreasureTowerPopupHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        TreasureTowerService& tower;
        IAdFreeOffer& adFree;
        Factory<TreasureTowerGameHandler> run;
        Router& router;
    };
    explicit TreasureTowerPopupHandler(Deps deps) : _deps(deps) {}

    Task<> Execute();

private:
    TreasureTowerPopupData BuildPopupData();
    Task<> HandlePlay();
    Task<> HandleWatchAd();

    Deps _deps;
    TreasureTowerPopup* _popup = nullptr;
    bool _isOpen = false;
    bool _isRunning = false;
};

} // namespace vg
