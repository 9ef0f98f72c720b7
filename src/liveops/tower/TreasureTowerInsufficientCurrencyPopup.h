#pragma once

#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <string>
#include <vector>

namespace vg {

/// A gem pack offered when the player is short of gems in the tower: its rewards and price.
struct TreasureTowerPackCardViewData {
    /// The gems first.
    std::vector<RewardItemData> rewards;
    std::string priceText;
    int value = 0;
};

struct TreasureTowerInsufficientCurrencyPopupData {
    TreasureTowerPackCardViewData packCard;
    /// Already in words.
    std::string popupText;
    std::function<void()> onPurchase{};
};

/// Short of gems in the tower: the one pack that covers the need.
class TreasureTowerInsufficientCurrencyPopup final : public PopupBase<TreasureTowerInsufficientCurrencyPopupData> {
public:
    static constexpr PopupKey Key = "Popup_TreasureTowerInsufficientCurrency";

    explicit TreasureTowerInsufficientCurrencyPopup(Node& node);

private:
    void OnShow(const TreasureTowerInsufficientCurrencyPopupData& data) override;
};

} // namespace vg
