#pragma once

#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <string>
#include <vector>

namespace vg {

/// What a bought track would open, its price, and the answers of the purchase popup.
struct SeasonPassPurchasePopupData {
    std::string Title;
    std::string Description;
    std::vector<RewardItemData> Rewards;
    std::string Price;
    /// Picks the legendary icon and banner instead of the epic ones.
    bool IsLegendary = false;
    std::function<void()> OnPurchase;
    std::function<void()> OnClose;
};

/// What a pass opens, before the player buys it: every reward of its track, merged, and the price. Serves any pass
/// whose prefab has the same nodes.
class SeasonPassPurchasePopup final : public PopupBase<SeasonPassPurchasePopupData> {
public:
    static constexpr PopupKey Key = "Popup_SeasonPassPurchase";

    explicit SeasonPassPurchasePopup(Node& node);

    void OnClosePressed() override { Answer(Data().OnClose); }

private:
    void OnShow(const SeasonPassPurchasePopupData& data) override;
};

} // namespace vg
