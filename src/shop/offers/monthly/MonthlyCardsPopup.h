#pragma once

#include "base/signals/Signal.h"
#include "shop/offers/monthly/MonthlyCardsHandler.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

class AdFreeCardView;
class VeilgateBoosterCardView;

struct MonthlyCardsPopupData {
    AdFreeSection adFree;
    MonthlyCardSection monthlyCard;
    VeilgateBoosterSection booster;
    DailyGiftsSection dailyGifts;
    std::function<void(MonthlyPackType)> onPurchase;
    std::function<void()> onClaimMonthlyCard;
    std::function<void()> onClaimDailyGems;
    std::function<void()> onClaimAdGems;
};

/// The monthly card: gems and a key every game day for a month, and a reroll in every run.
class MonthlyCardCardView final : public Behaviour {
public:
    explicit MonthlyCardCardView(Node& node);
    void Refresh(const MonthlyCardSection& section);

    Signal<> OnPurchaseClicked;
    Signal<> OnClaimClicked;
};

/// The three passes and the daily gifts, on one scrolling page.
class MonthlyCardsPopup final : public PopupBase<MonthlyCardsPopupData> {
public:
    static constexpr PopupKey Key = "Popup_MonthlyCards";

    explicit MonthlyCardsPopup(Node& node);

    void Refresh(MonthlyCardsPopupData data);

private:
    void OnShow(const MonthlyCardsPopupData& data) override;
    void Redraw();

    AdFreeCardView& _adFree;
    MonthlyCardCardView& _monthlyCard;
    VeilgateBoosterCardView& _booster;
};

} // namespace vg
