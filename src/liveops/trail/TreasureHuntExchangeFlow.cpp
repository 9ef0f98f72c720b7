/*
 * Runs the exchange shop as a chain of awaited popups. ShowExchange builds the context and the
 * exchange for as long as the shop is up; a tap on a card leads through Buy to BuyUnits, which
 * asks for a quantity, pays for the units and then grants their reward in one go. The optional
 * _exchange is shared by all these steps and doubles as the sign that the shop is open, so code
 * that resumes after an await tests it again.
 */
#include "liveops/trail/TreasureHuntExchangeFlow.h"

#include "base/tasks/TaskScope.h"
#include "core/text/Loc.h"
#include "data/events/TreasureHuntDataRepo.h"
#include "liveops/events/EventExchangePopup.h"
#include "liveops/events/EventExchangeQuantityPopup.h"
#include "liveops/trail/TreasureHuntLiveopsService.h"
#include "liveops/trail/TreasureHuntRewardSources.h"
#include "liveops/trail/TreasureHuntThemes.h"
#include "liveops/trail/TreasureHuntVisit.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>
#include <limits>

namespace vg {

Task<> TreasureHuntExchangeFlow::ShowExchange() {
    const TreasureHuntEventConfig& config = _deps.board.Config();
    if (config.exchangeItems.empty() || _visit.Closed() || _exchange) co_return;
    auto* popup = _deps.popups.GetOrLoad<EventExchangePopup>();
    if (!popup) co_return;
    // The exchange is built on the context, so the context is made first and released last.
    _context.emplace(_deps.data, config.exchangeItems, &_deps.analytics, &_deps.trailEvents);
    _exchange.emplace(*_context);
    _visit.Track(popup);
    co_await popup->ShowUntilClosed({
        .currencyIcon = _visit.CurrencyIcon(Reward::EventForestPoint(1)),
        .currency = _exchange->GetCurrency(),
        .getTimeRemaining = [&feature = _deps.feature] { return feature.GetTimeStatus(); },
        .headerSprite = _visit.Theme().exchangePopupHeader,
        .cards = BuildExchangeCards(*_exchange, _deps.rewardFactory, _deps.display),
        .onBuy = _visit.scope.Bind(this, &TreasureHuntExchangeFlow::Buy),
    });
    _exchange.reset();
    _context.reset();
}

// The shop shows what the purchase left once its rewards have been shown, and also after a quantity popup that
// bought nothing.
Task<> TreasureHuntExchangeFlow::Buy(int index) {
    // The shop may close while this waits, which is why _exchange is tested afterwards and not
    // before.
    co_await BuyUnits(index);
    if (auto* shop = _deps.popups.GetOrLoad<EventExchangePopup>(); shop && _exchange)
        shop->Refresh(_exchange->GetCurrency(), BuildExchangeCards(*_exchange, _deps.rewardFactory, _deps.display));
}

Task<> TreasureHuntExchangeFlow::BuyUnits(int index) {
    auto* popup = _deps.popups.GetOrLoad<EventExchangeQuantityPopup>();
    if (!_exchange || !popup || _visit.Closed()) co_return;
    // With not even one unit affordable, the quantity popup isn't opened at all, which keeps its
    // range from 1 to this number valid.
    const int most = _exchange->MostAffordable(index);
    if (most < 1) co_return;
    // A copy, because the reward is built after the await, when the exchange and its item list may
    // already be gone.
    const EventExchangeItem item = _exchange->GetItems()[index];
    // The confirm handler leaves its result here. Starting from 0 makes a popup closed without
    // confirming count as nothing bought.
    _bought = 0;
    _visit.Track(popup);
    co_await popup->ShowUntilClosed({
        .title = Loc::Get("EventExchange/ExchangeRewards"),
        .headerSprite = _visit.Theme().exchangeQuantityPopupHeader,
        .totalCurrency = _exchange->GetCurrency(),
        .costDisplay = _deps.display.ToRewardItemData(Reward::EventForestPoint(item.cost)),
        .rewardDisplay = _deps.display.ToRewardItemData(_deps.rewardFactory.Create({item.rewardId, item.rewardAmount})),
        .costPerUnit = item.cost,
        .rewardPerUnit = item.rewardAmount,
        .minQuantity = 1,
        .maxQuantity = most,
        .onConfirm = _visit.scope.Bind([this, index](int quantity) {
            if (_exchange) _bought = _exchange->ExecutePurchases(index, quantity);
        }),
        .onClose = [] {},
    });
    // Reads the count and clears it in one step, so it can't be granted a second time.
    const int units = std::exchange(_bought, 0);
    if (units < 1) co_return;
    // Each unit was paid and counted on its own; the reward is granted and shown once, for them all.
    const std::int64_t amount = static_cast<std::int64_t>(units) * item.rewardAmount;
    // The product is taken in 64 bits and capped: 50,000 units of 50,000 make 2,500,000,000, which
    // is granted as 2,147,483,647 instead of overflowing an int.
    std::vector<Reward> granted = _deps.grants.Grant(
        {_deps.rewardFactory.Create(
            {item.rewardId, static_cast<int>(std::min<std::int64_t>(amount, std::numeric_limits<int>::max()))})},
        TreasureHuntRewardSources::TreasureHuntExchange);
    // The grant above doesn't depend on the visit, since the points are already spent; only the
    // showing is skipped when the visit has closed.
    if (!granted.empty() && !_visit.Closed()) co_await _deps.rewards.Create()->Execute(std::move(granted));
}

} // namespace vg
