#pragma once

#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <string>

namespace vg {

class Slider;

/// How many units of one exchange item to buy: the balance, what one unit costs and gives, and the limit left.
struct EventExchangeQuantityPopupData {
    std::string title;
    std::string headerSprite;
    int totalCurrency = 0;
    RewardItemData costDisplay;
    RewardItemData rewardDisplay;
    int costPerUnit = 0;
    int rewardPerUnit = 0;
    int minQuantity = 1;
    int maxQuantity = 1;
    std::function<void(int quantity)> onConfirm{};
    std::function<void()> onClose{};
};

/// The quantity step of an event's exchange shop: a slider and two steppers between the least and the most the
/// player can buy, with the totals that they come to.
class EventExchangeQuantityPopup final : public PopupBase<EventExchangeQuantityPopupData> {
public:
    static constexpr PopupKey Key = "Popup_EventExchangeQuantity";

    explicit EventExchangeQuantityPopup(Node& node);

    void OnClosePressed() override { Answer(Data().onClose); }

private:
    void OnShow(const EventExchangeQuantityPopupData& data) override;
    void UpdateDisplay();
    int Quantity() const;

    Slider& _slider;
};

} // namespace vg
