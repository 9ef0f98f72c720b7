#pragma once

#include "base/container/EntryPoints.h"
#include "base/container/Handler.h"
#include "core/messages/ShopMessages.h"

namespace vg {

class EnergyHandler;
class PopupLoader;
class Router;

/// Answers every `ShowInsufficientCurrencyCommand` with a popup that leads to where there is more. It listens from the
/// start of the menu's scope until that scope is disposed.
class InsufficientCurrencyHandler final : public IStartable, public IDisposable {
public:
    struct Deps {
        PopupLoader& popups;
        Factory<EnergyHandler> energyPopup;
        Router& router;
        TaskScope& tasks;
    };
    explicit InsufficientCurrencyHandler(Deps deps);

    void Start() override;
    void Dispose() override;

    /// Shows the popup for these values, as a command would; it doesn't wait for the popup.
    void ShowInsufficientCurrency(CollectableIconType currencyType, int required, std::string context);

private:
    void OnCommand(const ShowInsufficientCurrencyCommand& command);
    void LeadToMore(CollectableIconType currency);

    Deps _deps;
    Subscription _commands;
};

} // namespace vg
