/*
 * Shows a popup when the player can't pay, and leads on from it to a place where the missing
 * currency can be had. A command and a direct call take the same path through
 * `ShowInsufficientCurrency`. The currency travels by value in the callback, so the choice in
 * `LeadToMore` doesn't depend on the command still existing.
 */
#include "meta/screens/energy/InsufficientCurrencyHandler.h"

#include "base/signals/Router.h"
#include "meta/screens/energy/EnergyHandler.h"
#include "ui/popups/InsufficientCurrencyPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

InsufficientCurrencyHandler::InsufficientCurrencyHandler(Deps deps) : _deps(deps) {}

void InsufficientCurrencyHandler::Start() {
    _commands = _deps.router.Subscribe<ShowInsufficientCurrencyCommand>(this, &InsufficientCurrencyHandler::OnCommand);
}

// Assigning an empty subscription drops the held one, which ends the listening.
void InsufficientCurrencyHandler::Dispose() { _commands = {}; }

void InsufficientCurrencyHandler::OnCommand(const ShowInsufficientCurrencyCommand& command) {
    ShowInsufficientCurrency(command.currencyType, command.required, command.context);
}

void InsufficientCurrencyHandler::ShowInsufficientCurrency(CollectableIconType currencyType, int required,
                                                           std::string context) {
    const auto leadToMore = _deps.tasks.Bind([this, currencyType] { LeadToMore(currencyType); });
    _deps.popups.Show<InsufficientCurrencyPopup>(PopupKeys::InsufficientCurrencyPopup,
                                                 {currencyType, required, std::move(context), leadToMore});
}

// Coins and gems lead to their shop sections, while energy opens its own popup, which isn't
// awaited here. Any other currency leads nowhere.
void InsufficientCurrencyHandler::LeadToMore(CollectableIconType currency) {
    switch (currency) {
    case CollectableIconType::Coin: _deps.router.Publish(ScrollToShopSectionCommand{ShopSection::Coins}); break;
    case CollectableIconType::Gem: _deps.router.Publish(ScrollToShopSectionCommand{ShopSection::GemIAP}); break;
    case CollectableIconType::Energy: _deps.energyPopup.Execute(); break;
    default: break;
    }
}

} // namespace vg
