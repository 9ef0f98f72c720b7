#pragma once

#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vg {

class Slider;

struct PvpArenaShopPurchasePopupData {
    /// The item's name, as the shop lists it.
    std::string title;
    RewardItemData icon;
    int costPerUnit = 0;
    /// At least 1.
    int maxQuantity = 1;
    int purchasesLeft = 0;
    /// With the quantity chosen.
    std::function<void(int)> onPurchase;
    std::function<void()> onClose;
};

/// How many of one shop item to buy.
class PvpArenaShopPurchasePopup final : public PopupBase<PvpArenaShopPurchasePopupData> {
public:
    static constexpr PopupKey Key = "Popup_PvpArenaShopPurchase";

    explicit PvpArenaShopPurchasePopup(Node& node);

    void OnClosePressed() override;

private:
    void OnShow(const PvpArenaShopPurchasePopupData& data) override;
    int Quantity() const;
    void ShowQuantity();

    Slider& _slider;
};

} // namespace vg
