#pragma once

#include "base/container/Handler.h"
#include "core/messages/ShopMessages.h"

namespace vg {

class EnergyHandler;
class PopupLoader;
class Router;

/// Answers every `ShowInsufficientCurrencyCommand` with a popup that leads to where there is more.
class InsufficientCurrencyHandler final {
public:
    struct Deps {
        PopupLoader& popups;
        Factory<EnergyHandler> energyPopup;
        Router& router;
        TaskScope& tasks;
    };
    explicit InsufficientCurrencyHandler(Deps deps);

private:
    void ShowInsufficientCurrency(const ShowInsufficientCurrencyCommand& command);
    void LeadToMore(CollectableIconType currency);

    Deps _deps;
    Subscription _commands;
};

} // namespace vg
