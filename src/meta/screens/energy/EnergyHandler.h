#pragma once

#include "base/container/Handler.h"
#include "base/container/Resolver.h"

namespace vg {

class EnergyPopup;
class EnergyRefillService;
class EnergyService;
class IVeilgateBoosterOffer;
class PopupLoader;
class Router;

/// One opening of the energy popup. A refill closes it; buying the booster pass leaves it open, with more room.
class EnergyHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        EnergyService& energy;
        EnergyRefillService& refills;
        /// The booster pass, when the shop sells it.
        List<IVeilgateBoosterOffer> booster;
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
