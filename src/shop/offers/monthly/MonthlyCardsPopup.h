#pragma once

#include "base/signals/Signal.h"
#include "shop/offers/monthly/MonthlyCardOffer.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

class AdFreeCardView;
class VeilgateBoosterCardView;
class RewardDisplayService;

enum class DailyGemsButtonState;

/// The free gems of the day, and those for watching adverts.
struct DailyGiftsSection {
    bool isTimerAvailable = false;
    bool isFreeClaimed = true;
    TimeSpan untilNextDay;
    int gemAmount = 0;
    int adClaimsRemaining = 0;
};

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
    void Refresh(const MonthlyCardSection& section, const RewardDisplayService& display);

    Signal<> OnPurchaseClicked;
    Signal<> OnClaimClicked;
};

/// The three passes and the daily gifts, on one scrolling page.
class MonthlyCardsPopup final : public PopupBase<MonthlyCardsPopupData> {
public:
    static constexpr PopupKey Key = "Popup_MonthlyCards";

    struct Deps {
        const RewardDisplayService& display;
    };
    MonthlyCardsPopup(Node& node, Deps deps);

    void Refresh(MonthlyCardsPopupData data);

private:
    void OnShow(const MonthlyCardsPopupData& data) override;
    void Redraw();

    Deps _deps;
    AdFreeCardView& _adFree;
    MonthlyCardCardView& _monthlyCard;
    VeilgateBoosterCardView& _booster;
};

} // namespace vg
