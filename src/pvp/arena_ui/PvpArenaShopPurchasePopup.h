#pragma once

#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vg {

class Slider;

struct PvpArenaShopPurchaseData {
    RewardItemData reward;
    /// The item's name, as the shop lists it.
    std::string title;
    int price = 0;
    int maxQuantity = 1;
    int purchasesLeft = 0;
    std::function<void(int)> onConfirm;
};

/// How many of one shop item to buy.
class PvpArenaShopPurchasePopup final : public PopupBase<PvpArenaShopPurchaseData> {
public:
    static constexpr PopupKey Key = "Popup_PvpArenaShopPurchase";

    explicit PvpArenaShopPurchasePopup(Node& node);

private:
    void OnShow(const PvpArenaShopPurchaseData& data) override;
    int Quantity() const;
    void ShowQuantity();

    Slider& _slider;
};

} // namespace vg
