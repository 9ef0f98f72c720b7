/*
 * Shows granted rewards as tiles in the one reward popup and waits until it is closed or hidden.
 * The two handlers that have a collection service queue the icons before the popup opens and hand
 * the same queue to PlayAnimation after it, so the order of those steps matters. ShowTiles is the
 * shared path, and CloseOnceSeen runs beside it when the popup has to close by itself.
 */
#include "meta/kit/rewards/RewardHandlers.h"

#include "base/tasks/Scheduler.h"
#include "base/tasks/When.h"
#include "meta/kit/rewards/RewardCollectionService.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardPopup.h"
#include "meta/services/rewards/RewardSortService.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<> RewardPopupHandler::ShowTiles(std::vector<RewardItemData> items, std::optional<float> closeAfter) {
    // With no tiles, or no popup, this completes at once, and a caller with queued icons goes
    // straight on to play them.
    if (items.empty()) co_return;
    auto* popup = _popups.GetOrLoad<RewardPopup>(PopupKeys::RewardPopup);
    if (!popup) co_return;
    while (popup->WhenHidden().IsPending()) co_await popup->WhenHidden();

    // The callback holds its own copy of the source, which completes the future awaited below.
    const TaskSource<> closed;
    popup->Show({std::move(items), [closed] { closed.Complete(); }});
    if (closeAfter) Spawn(CloseOnceSeen(closed.GetFuture(), popup->WhenHidden(), *closeAfter));
    // A press completes the first future before the popup has faded; the second covers a popup
    // that is hidden without a press.
    co_await WhenAny(*this, closed.GetFuture(), popup->WhenHidden());
}

// Only this showing is closed: once the player has closed it, a later one is someone else's.
Task<> RewardPopupHandler::CloseOnceSeen(Future<> closed, Future<> hidden, float seconds) {
    auto* popup = _popups.GetOrLoad<RewardPopup>(PopupKeys::RewardPopup);
    const auto over = [&closed, &hidden] { return !closed.IsPending() || !hidden.IsPending(); };
    // A show closed during its reveal never reports its animation complete, so the wait must end
    // on closing too.
    co_await GetScheduler().WaitUntil([&] { return over() || popup->IsRewardAnimationComplete(); });
    if (over()) co_return;
    co_await GetScheduler().Delay(seconds);
    // Asked again because the player may have closed this showing during the delay, and the same
    // popup may by then show other tiles.
    if (!over() && popup->IsShowing()) popup->OnClosePressed();
}

Task<> BasicRewardHandler::ShowWithExtras(std::vector<Reward> granted, std::vector<RewardItemData> extras,
                                          RewardCallbacks callbacks) {
    granted = _deps.sorter.Sort(std::move(granted));
    std::vector<RewardItemData> tiles = std::move(extras);
    // The tiles of the granted rewards follow the extras, in sorted order.
    for (RewardItemData& tile : _deps.display.ToRewardItemDataList(granted)) tiles.push_back(std::move(tile));

    // Only granted rewards are queued, so the extras get a tile but no flying icon.
    QueuedRewards queued = _deps.collection.QueueRewards(_deps.display.ToCollectableDataList(granted));
    co_await ShowTiles(std::move(tiles));
    _deps.collection.PlayAnimation(std::move(queued), std::move(callbacks));
}

Task<> AutoCloseRewardHandler::Execute(std::vector<Reward> granted) {
    QueuedRewards queued = _deps.collection.QueueRewards(_deps.display.ToCollectableDataList(granted));
    co_await ShowTiles(_deps.display.ToRewardItemDataList(granted), CloseSeconds);
    _deps.collection.PlayAnimation(std::move(queued), {});
}

Task<> GameplayRewardHandler::ShowAndCollect(std::vector<Reward> grantedRewards, RewardCallbacks) {
    return ShowTiles(_deps.display.ToRewardItemDataList(_deps.sorter.Sort(std::move(grantedRewards))));
}

} // namespace vg
