/*
 * Keeps the chosen quantity in the slider alone: the steppers and `OnShow` set it, its change
 * signal redraws the quantity and the total, and the purchase reads it back through `Quantity()`.
 * When the minimum exceeds the maximum, the quantity is 0 and a purchase tap gives a toast and
 * leaves the popup open.
 */
#include "ui/popups/EventPurchasePopup.h"

#include "core/messages/EventBus.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

#include <fmt/core.h>

namespace vg {

EventPurchasePopup::EventPurchasePopup(Node& node) : PopupBase(node), _slider(Find<Slider>("quantitySlider")) {
    _slider.SetWholeNumbers(true);
    Listen(_slider.OnValueChanged, [this] { ShowQuantity(); });
    AddStepper("decrementButton", -1);
    AddStepper("incrementButton", 1);
    OnTap("purchaseButton", [this] { OnPurchaseClicked(); });
    OnTap("backgroundButton", [this] { OnClosePressed(); });
}

void EventPurchasePopup::AddStepper(std::string_view button, float step) {
    OnTap(button, [this, step] { _slider.SetValue(_slider.Value() + step); });
}

void EventPurchasePopup::OnShow(const EventPurchasePopupData& data) {
    Find<Label>("titleText").SetText(data.title);
    Find<Label>("subtitleText").SetText(data.subtitle);
    Find<Image>("headerIcon").SetSprite(data.headerIcon);
    Find("headerIcon").SetActive(data.headerIcon != nullptr);
    Find<Image>("itemIcon").SetSprite(data.itemIcon);
    Find<Button>("purchaseButton").SetGreyed(!CanBuy());

    // The range goes first, so that the value is set within this record's bounds and not the last
    // one's.
    _slider.SetRange(static_cast<float>(data.minQuantity), static_cast<float>(data.maxQuantity));
    _slider.SetValue(static_cast<float>(data.defaultQuantity >= 1 ? data.defaultQuantity : data.minQuantity));
    // The value may equal the last one shown while the price differs, so the texts don't wait for
    // the change signal.
    ShowQuantity();
}

void EventPurchasePopup::OnPurchaseClicked() {
    if (!CanBuy()) return EventBus::Publish(ShowGlobalInfoCommand{Loc::Get("EventPurchase/NothingLeft")});
    // The callback and the quantity are copied now, so the answer depends on neither the record
    // nor the slider later.
    Answer([purchase = Data().onPurchase, quantity = Quantity()] {
        if (purchase) purchase(quantity);
    });
}

void EventPurchasePopup::ShowQuantity() {
    // Widened before multiplying: 100,000 units at 50,000 each make 5,000,000,000, too much for a
    // 32-bit int.
    const std::int64_t cost = std::int64_t{Quantity()} * Data().costPerUnit;
    Find<Label>("quantityText").SetText(std::to_string(Quantity()));
    Find<Label>("purchaseButton").SetText(fmt::format("<sprite name=\"{}\"> x{}", Data().priceIcon, cost));
}

int EventPurchasePopup::Quantity() const {
    // Clamped again, because the slider's float may round a very large bound upwards.
    return CanBuy() ? Clamp(SaturatingCast(_slider.Value()), Data().minQuantity, Data().maxQuantity) : 0;
}

} // namespace vg
