#include "shop/offers/piggy/PiggyBankHandler.h"

#include "meta/kit/rewards/RewardHandlers.h"
#include "shop/offers/OfferPopupSession.h"
#include "shop/offers/piggy/PiggyBankPopup.h"
#include "shop/offers/piggy/PiggyBankService.h"

namespace vg {

Task<> PiggyBankHandler::Execute() {
    OfferPopupSession<PiggyBankPopup> session(_deps.popups);
    _popup = session.Popup();
    PiggyBankPopupData data = BuildData();
    // The last chance is reported once the player sees it.
    const auto reportLastChance = [this, isLastChance = data.state.isExpired] {
        if (isLastChance) _deps.bank.LogLastChanceShown();
    };
    if (!co_await session.Show(std::move(data), reportLastChance)) co_return;
    _deps.bank.AcknowledgeExpiry();
}

PiggyBankPopupData PiggyBankHandler::BuildData() {
    return {.state = _deps.bank.GetState(),
            .canBreak = _deps.bank.CanBreak(),
            .price = _deps.bank.GetBreakPrice(),
            .onBreak = Bind([this] { Spawn(HandleBreak()); }),
            .onTimerExpired = Bind(this, &PiggyBankHandler::HandleTimerExpired)};
}

// The gems of a break are shown once the pig has burst and the popup has gone, on their own: the visit is over by then.
Task<> PiggyBankHandler::HandleBreak() {
    const PurchaseResult result = co_await _deps.bank.PurchaseBreak();
    if (!result) {
        if (_popup->IsShowing()) _popup->Refresh(BuildData());
        co_return;
    }
    if (_popup->IsShowing()) {
        co_await _popup->PlayBreakAsync();
        _popup->Hide();
    }
    if (!result.rewards.empty()) co_await _deps.rewards.Execute(result.rewards);
}

void PiggyBankHandler::HandleTimerExpired() {
    PiggyBankPopupData data = BuildData();
    if (data.state.isExpired) _deps.bank.LogLastChanceShown();
    if (_popup->IsShowing()) _popup->Refresh(std::move(data));
}

} // namespace vg
