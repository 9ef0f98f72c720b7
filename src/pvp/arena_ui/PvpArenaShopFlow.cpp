/*
 * Runs the shop from opening to payment. Each record built for the popup also rewrites the list of
 * item ids in display order, and a tapped position is turned back into an id through that list.
 * The pick then opens the quantity picker, whose confirmed quantity goes to the purchase by id.
 * The visit's busy flag keeps a second pick from starting while the picker is open, and the popup
 * pointers tell the other methods whether there is something to refresh or hide.
 */
#include "pvp/arena_ui/PvpArenaShopFlow.h"

#include "base/Guard.h"
#include "base/tasks/TaskScope.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/services/rewards/RewardFactory.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena/PvpArenaAnalyticsService.h"
#include "pvp/arena/PvpArenaService.h"
#include "pvp/arena_ui/ArenaVisit.h"
#include "pvp/arena_ui/PvpArenaShopPurchasePopup.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>
#include <iterator>

namespace vg {

// Has a side effect: it replaces `_order`, so the record returned has to be the one the popup
// shows, or a tap would resolve to another item.
PvpArenaShopPopupData PvpArenaShopFlow::BuildData() {
    const std::optional<TimeSpan> refresh = _deps.league.TryGetWeekTimeRemaining();
    PvpArenaShopPopupData data{.currencyBalance = _deps.arena.GetPvpArenaCurrency(),
                               .hasRefreshTime = refresh.has_value(),
                               .refreshTimeRemaining = refresh.value_or(TimeSpan()),
                               .onItemPressed = _visit.scope.Bind(this, &PvpArenaShopFlow::Pick),
                               .onClose = _visit.scope.Bind([this] { _popup = nullptr; })};
    // What can be bought comes first; each keeps its place among its own.
    std::vector<PvpArenaShopItemViewData> unbuyable;
    for (const PvpArenaShopItemEntry& item : _deps.arena.GetShopItems()) {
        const Reward reward = _deps.rewardFactory.Create(item.reward);
        PvpArenaShopItemViewData view{.itemId = item.id,
                                      .title = _deps.rewardFactory.GetDisplayName(reward),
                                      .icon = _deps.display.ToRewardItemData(reward),
                                      .price = item.price,
                                      .remaining = _deps.arena.GetShopItemRemaining(item),
                                      .canAfford = data.currencyBalance >= item.price};
        (view.Buyable() ? data.items : unbuyable).push_back(std::move(view));
    }
    // With A and C buyable and B sold out between them, the result is A, C, B.
    std::ranges::move(unbuyable, std::back_inserter(data.items));
    _order.clear();
    for (const PvpArenaShopItemViewData& item : data.items) _order.push_back(item.itemId);
    return data;
}

void PvpArenaShopFlow::Refresh() {
    if (_popup) _popup->Refresh(BuildData());
}

void PvpArenaShopFlow::Hide() {
    if (_popup) _popup->Hide();
}

Task<> PvpArenaShopFlow::Open() {
    _deps.analytics.LogShopTap();
    if (_deps.arena.GetShopItems().empty()) co_return _visit.notices.Toast(ArenaNotices::ErrorToast);
    _popup = _deps.popups.GetOrLoad<PvpArenaShopPopup>();
    if (!_popup) co_return _visit.notices.Toast(ArenaNotices::ErrorToast);
    co_await _popup->ShowUntilClosed(BuildData());
    // Covers closings that don't pass through `onClose`, such as `Hide`, so that a later `Refresh`
    // finds no popup.
    _popup = nullptr;
}

Task<> PvpArenaShopFlow::Pick(int index) {
    if (_visit.busy || index < 0 || index >= std::ssize(_order)) co_return;
    // The item is looked up again by id, so stock and price are judged as they are at the tap, not
    // as they were when the popup was filled.
    const PvpArenaShopItemEntry* shown = _deps.arena.FindShopItem(_order[static_cast<std::size_t>(index)]);
    if (!shown) co_return;
    const PvpArenaShopItemEntry item = *shown;
    const int remaining = _deps.arena.GetShopItemRemaining(item);
    if (remaining <= 0) co_return;
    // A price below 1 is turned away here too, which keeps the division below from dividing by
    // zero.
    if (item.price < 1 || item.price > _deps.arena.GetPvpArenaCurrency())
        co_return _visit.notices.Toast("PvpArena/NotEnoughTickets");
    // Held across the wait for the picker, so further taps return at the top until this pick ends.
    const Guard busy = Guard::Raise(_visit.busy);
    // The smaller of stock and what the balance covers: 5 left, 70 coupons and a price of 20 give
    // 3. The checks above make it at least 1, and as it can't exceed `remaining`, the narrowing
    // cast fits.
    const int affordable =
        static_cast<int>(std::min<std::int64_t>(remaining, _deps.arena.GetPvpArenaCurrency() / item.price));
    const Reward reward = _deps.rewardFactory.Create(item.reward);
    _picker = _deps.popups.GetOrLoad<PvpArenaShopPurchasePopup>();
    if (!_picker) co_return _visit.notices.Toast(ArenaNotices::ErrorToast);
    co_await _picker->ShowUntilClosed(
        {.title = _deps.rewardFactory.GetDisplayName(reward),
         .icon = _deps.display.ToRewardItemData(reward),
         .costPerUnit = item.price,
         .maxQuantity = affordable,
         .purchasesLeft = remaining,
         .onPurchase = _visit.scope.Bind([this, id = item.id](int quantity) { return Buy(id, quantity); })});
    _picker = nullptr;
}

// Paid as the quantity is confirmed: the picker goes, and the coupons and the goods follow at once, while it fades.
Task<> PvpArenaShopFlow::Buy(std::string itemId, int quantity) {
    // Hiding the picker ends the wait in `Pick`, which then clears `_picker`.
    if (_picker) _picker->Hide();
    // The arena decides whether the purchase goes through; when it grants nothing, the flow ends
    // without a redraw or rewards.
    auto granted = _deps.arena.TryPurchaseShopItem(itemId, quantity, "pvp_arena_shop");
    if (!granted) co_return;
    // Comes before the rewards are awaited, so the redraw doesn't wait for them to finish.
    _visit.redraw();
    co_await _deps.rewards.Execute(std::move(*granted));
}

} // namespace vg
