#pragma once

#include "base/container/Handler.h"

namespace vg {

class EnergyPopup;
class EnergyRefillService;
class EnergyService;
class PopupLoader;
class Router;

/// One opening of the energy popup. A refill closes it.
class EnergyHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        EnergyService& energy;
        EnergyRefillService& refills;
        Router& router;
    };
    explicit EnergyHandler(Deps deps) : _deps(deps) {}

    Task<> Execute();

private:
    Task<> HandleAdClaim();
    void HandleGemClaim();

    Deps _deps;
    EnergyPopup* _popup = nullptr;
};

} // namespace vg
