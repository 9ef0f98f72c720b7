/*
 * Picks the icon and the currency's name from one table row, and gives the opener its answer.
 * Going to the shop runs the opener's callback and then hides; closing, which a tap on the
 * background does too, only hides, so the opener's callback stays silent.
 */
#include "ui/popups/InsufficientCurrencyPopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Label.h"
#include "platform/analytics/UIAnalytics.h"

namespace vg {
namespace {

struct Currency {
    CollectableIconType type;
    std::string_view nameKey;
    std::string_view icon;
};

constexpr Currency Currencies[] = {
    {CollectableIconType::Coin, "Shop/Gold", "coinIcon"},
    {CollectableIconType::Energy, "InsufficientCurrency/Energy", "energyIcon"},
    {CollectableIconType::Gem, "InsufficientCurrency/Gems", "gemIcon"},
};

} // namespace

InsufficientCurrencyPopup::InsufficientCurrencyPopup(Node& node) : PopupBase(node) {
    OnTap("goToShopButton", [this] { OnGoToShopClicked(); });
    OnTap("backgroundButton", [this] { OnClosePressed(); });
}

void InsufficientCurrencyPopup::OnShow(const InsufficientCurrencyPopupData& data) {
    // Shown when the type has no row in the table, in which case all the icons are off as well.
    std::string name = "Currency";
    for (const Currency& currency : Currencies) {
        // Set both ways on each showing because the popup is reused: after a Coin showing, a Gem
        // one has to switch coinIcon off again.
        Find(currency.icon).SetActive(currency.type == data.currencyType);
        if (currency.type == data.currencyType) name = Loc::Get(currency.nameKey);
    }
    Find<Label>("titleText").SetText(Loc::Format("InsufficientCurrency/Insufficient", name));
    Find<Label>("messageText").SetText(Loc::Format("InsufficientCurrency/YouNeedMore", name));
}

void InsufficientCurrencyPopup::OnGoToShopClicked() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, UIAnalytics::Button::InsufficientGoToShop);
    Answer(Data().onSubmit);
}

void InsufficientCurrencyPopup::OnClosePressed() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, UIAnalytics::Button::InsufficientClose);
    Hide();
}

} // namespace vg
