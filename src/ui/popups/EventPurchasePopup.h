#pragma once

#include "ui/popups/PopupBase.h"

namespace vg {

class Slider;
struct Sprite;

/// An event's item for sale: its looks, its price in gems, the quantities allowed, and who does the buying.
struct EventPurchasePopupData {
    std::string title{};
    std::string subtitle{};
    const Sprite* headerIcon = nullptr;
    const Sprite* itemIcon = nullptr;
    /// In gems, unless another currency is named.
    int costPerUnit = 0;
    /// The price's sprite, inline in the button's text.
    std::string priceIcon = "gem_shop_icn";
    /// With the minimum above the maximum nothing can be bought.
    int minQuantity = 1;
    int maxQuantity = 1;
    /// 0 for the minimum.
    int defaultQuantity = 0;
    /// Does the buying.
    std::function<void(int quantity)> onPurchase{};
    /// The player left without buying.
    std::function<void()> onClose{};
};

/// Lets the player choose how many of an event's item to buy for gems.
class EventPurchasePopup final : public PopupBase<EventPurchasePopupData> {
public:
    explicit EventPurchasePopup(Node& node);

    void OnClosePressed() override { Answer(Data().onClose); }

private:
    void OnShow(const EventPurchasePopupData& data) override;
    void OnPurchaseClicked();
    void AddStepper(std::string_view button, float step);
    void ShowQuantity();
    bool CanBuy() const { return Data().minQuantity <= Data().maxQuantity; }
    int Quantity() const;

    Slider& _slider;
};

} // namespace vg
