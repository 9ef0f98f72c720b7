/*
 * Lets the player choose how many dice to buy and passes the number to the purchase callback. The
 * slider alone holds the quantity: the two step buttons move it, its change event refreshes the
 * labels, and the purchase reads it back. One popup serves regular and magic dice, which differ in
 * texts and header icon.
 */
#include "liveops/diceboard/BuyDicePopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "liveops/diceboard/ZadireduMessages.h"
#include "liveops/diceboard/ZadireduThemes.h"

#include <fmt/format.h>

namespace vg {

BuyDicePopup::BuyDicePopup(Node& node, Deps deps)
    : PopupBase(node), _deps(deps), _slider(Find<Slider>("quantitySlider")) {
    // Whole numbers keep the steps of 1 exact and let the purchase cast the value to int without
    // losing a fraction.
    _slider.SetWholeNumbers(true);
    Listen(_slider.OnValueChanged, [this](float value) { OnSliderChanged(value); });
    OnTap("decrementButton", [this] { OnDecrementClicked(); });
    OnTap("incrementButton", [this] { OnIncrementClicked(); });
    OnTap("purchaseButton", [this] { OnPurchaseClicked(); });
    OnTap("backgroundButton", [this] { OnCloseClicked(); });
}

std::string BuyDicePopup::RegularTitle() { return Loc::Get("Zadiredu/BuyDice"); }
std::string BuyDicePopup::RegularSubtitle() { return Loc::Get("Zadiredu/UseGemsToBuyRandom"); }
std::string BuyDicePopup::MagicTitle() { return Loc::Get("Zadiredu/BuyMagicDice"); }
std::string BuyDicePopup::MagicSubtitle() { return Loc::Get("Zadiredu/UseGemsToBuyMagic"); }

void BuyDicePopup::OnBeforeShow() { _eventEndedSub = CloseOnEventEnded(_deps.router, *this); }

void BuyDicePopup::OnShow(const BuyDicePopupData& data) {
    ApplyTheme(_deps.themes.Get(data.ThemeKey), data.IsMagicDice);
    Find<Label>("titleText").SetText(data.IsMagicDice ? MagicTitle() : RegularTitle());
    Find<Label>("subtitleText").SetText(data.IsMagicDice ? MagicSubtitle() : RegularSubtitle());
    Find<Image>("diceIcon").SetSprite(data.DiceIcon);
    // The range comes before the value, so that the value is set within this show's limits and not
    // those of an earlier one.
    _slider.SetRange(static_cast<float>(data.MinQuantity), static_cast<float>(data.MaxQuantity));
    _slider.SetValue(static_cast<float>(data.MinQuantity));
    // Called directly, so the labels are right even if the slider already stood at the minimum and
    // raised no change.
    UpdateDisplay(data.MinQuantity);
}

void BuyDicePopup::ApplyTheme(const ZadireduBoardThemeSo& theme, bool isMagicDice) {
    Find<Image>("headerIcon").SetSprite(isMagicDice ? theme.buyDiceMagicHeader : theme.buyDiceRegularHeader);
}

void BuyDicePopup::UpdateDisplay(int quantity) {
    Find<Label>("quantityText").SetText(fmt::format("{}", quantity));
    // Widened before multiplying: 50,000 dice at 50,000 gems make 2,500,000,000, more than a
    // 32-bit int holds.
    const std::int64_t total = std::int64_t{quantity} * Data().CostPerDie;
    Find<Label>("purchaseCostText").SetText(fmt::format("<sprite name=\"gem_shop_icn\"> x{}", total));
}

// The display follows the slider, which raises its change.
void BuyDicePopup::OnDecrementClicked() {
    if (_slider.Value() > _slider.Min()) _slider.SetValue(_slider.Value() - 1);
}

void BuyDicePopup::OnIncrementClicked() {
    if (_slider.Value() < _slider.Max()) _slider.SetValue(_slider.Value() + 1);
}

void BuyDicePopup::OnPurchaseClicked() {
    // The callback and the quantity are copied into the answer, so it needs neither the popup's
    // data nor the slider when it runs. Without a callback nothing is bought.
    Answer([purchase = Data().OnPurchase, quantity = static_cast<int>(_slider.Value())] {
        if (purchase) purchase(quantity);
    });
}

} // namespace vg
