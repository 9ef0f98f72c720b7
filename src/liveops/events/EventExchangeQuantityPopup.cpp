/*
 * Lets the player pick a quantity with a slider and hands it to the confirm callback. The slider
 * holds the only copy of the choice: the steppers move it, its change signal redraws the totals,
 * and both the totals and the confirm button read it through Quantity.
 */
#include "liveops/events/EventExchangeQuantityPopup.h"

#include "base/math/Math.h"
#include "core/text/Loc.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "meta/kit/rewards/RewardItemView.h"

#include <fmt/format.h>

#include <cstdint>

namespace vg {

EventExchangeQuantityPopup::EventExchangeQuantityPopup(Node& node)
    : PopupBase(node), _slider(Find<Slider>("quantitySlider")) {
    _slider.SetWholeNumbers(true);
    Listen(_slider.OnValueChanged, [this] { UpdateDisplay(); });
    // A step past either end has no effect on the purchase, because Quantity clamps what it reads.
    OnTap("decrementButton", [this] { _slider.SetValue(_slider.Value() - 1); });
    OnTap("incrementButton", [this] { _slider.SetValue(_slider.Value() + 1); });
    OnTap("confirmButton", [this] {
        // Callback and quantity are copied at the tap, so the answer doesn't read the popup's data
        // or slider later. A quantity of 0 confirms nothing.
        Answer([confirm = Data().onConfirm, quantity = Quantity()] {
            if (confirm && quantity > 0) confirm(quantity);
        });
    });
    OnTap("backgroundButton", [this] { OnClosePressed(); });
}

void EventExchangeQuantityPopup::OnShow(const EventExchangeQuantityPopupData& data) {
    Find<Label>("titleText").SetText(data.title);
    Find<Image>("headerImage").SetSprite(data.headerSprite);
    Find("headerImage").SetActive(!data.headerSprite.empty());
    Find<Image>("currencyIcon").SetSprite(data.costDisplay.face.icon);
    Find<Label>("currencyAmountText").SetText(fmt::format("x{}", data.totalCurrency));
    Find("costItemView").GetOrAdd<RewardItemView>().Setup(data.costDisplay);
    Find("rewardItemView").GetOrAdd<RewardItemView>().Setup(data.rewardDisplay);
    Find<Image>("totalCostIcon").SetSprite(data.costDisplay.face.icon);
    Find<Image>("totalRewardIcon").SetSprite(data.rewardDisplay.face.Picture());
    _slider.SetRange(static_cast<float>(data.minQuantity), static_cast<float>(data.maxQuantity));
    _slider.SetValue(static_cast<float>(data.minQuantity));
    // Draws the totals for the new data even if the slider already stood at this value and signals
    // no change.
    UpdateDisplay();
}

void EventExchangeQuantityPopup::UpdateDisplay() {
    // 64 bits keep the products from overflowing: 100000 units at 50000 each come to 5000000000,
    // beyond a 32-bit int.
    const std::int64_t quantity = Quantity();
    Find<Label>("totalCostText").SetText(fmt::format("x{}", quantity * Data().costPerUnit));
    Find<Label>("totalRewardText").SetText(fmt::format("x{}", quantity * Data().rewardPerUnit));
    Find<Label>("remainingText").SetText(Loc::Format("Common/Left", quantity, Data().maxQuantity));
}

int EventExchangeQuantityPopup::Quantity() const {
    // An empty range, such as 1 to 0, gives 0, as there is no valid value to clamp to.
    if (Data().minQuantity > Data().maxQuantity) return 0;
    // Clamped again, because the slider's float may round a very large bound upwards.
    return Clamp(SaturatingCast(_slider.Value()), Data().minQuantity, Data().maxQuantity);
}

} // namespace vg
