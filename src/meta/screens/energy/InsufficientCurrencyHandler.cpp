#include "meta/screens/energy/InsufficientCurrencyHandler.h"

#include "base/signals/Router.h"
#include "meta/screens/energy/EnergyHandler.h"
#include "ui/popups/InsufficientCurrencyPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

InsufficientCurrencyHandler::InsufficientCurrencyHandler(Deps deps)
    : _deps(deps),
      _commands(deps.router.Subscribe<ShowInsufficientCurrencyCommand>(
          this, &InsufficientCurrencyHandler::ShowInsufficientCurrency)) {}

void InsufficientCurrencyHandler::ShowInsufficientCurrency(const ShowInsufficientCurrencyCommand& command) {
    const auto leadToMore = _deps.tasks.Bind([this, currency = command.currencyType] { LeadToMore(currency); });
    _deps.popups.Show<InsufficientCurrencyPopup>(PopupKeys::InsufficientCurrencyPopup,
                                                 {command.currencyType, command.required, command.context, leadToMore});
}

void InsufficientCurrencyHandler::LeadToMore(CollectableIconType currency) {
    switch (currency) {
    case CollectableIconType::Coin: _deps.router.Publish(ScrollToShopSectionCommand{ShopSection::Coins}); break;
    case CollectableIconType::Gem: _deps.router.Publish(ScrollToShopSectionCommand{ShopSection::GemIAP}); break;
    case CollectableIconType::Energy: _deps.energyPopup.Execute(); break;
    default: break;
    }
}

} // namespace vg
