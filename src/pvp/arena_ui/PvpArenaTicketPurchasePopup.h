#pragma once

#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>

namespace vg {

struct PvpArenaTicketPurchaseData {
    int tickets = 0;
    int price = 0;
    int gemChances = 0;
    int adChances = 0;
    std::function<void()> onBuy;
    std::function<void()> onWatchAd;
};

/// More tickets for today: one for gems, and one a day for an advert.
class PvpArenaTicketPurchasePopup final : public PopupBase<PvpArenaTicketPurchaseData> {
public:
    static constexpr PopupKey Key = "Popup_PvpArenaTicketPurchase";

    explicit PvpArenaTicketPurchasePopup(Node& node);

private:
    void OnShow(const PvpArenaTicketPurchaseData& data) override;
};

} // namespace vg
