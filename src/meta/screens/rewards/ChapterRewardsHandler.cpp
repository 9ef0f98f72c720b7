/*
 * Runs one visit to the chapter milestones: it shows the current window of them and, on each
 * claim, hands out the rewards and refreshes the popup in place. Execute stays suspended until the
 * popup closes, and _popup serves the claims made meanwhile.
 */
#include "meta/screens/rewards/ChapterRewardsHandler.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "core/messages/ShopMessages.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/screens/rewards/ChapterRewardsPopup.h"
#include "meta/services/rewards/ChapterRewardsService.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<> ChapterRewardsHandler::Execute() {
    const auto milestones = _deps.milestones.BuildWindow();
    _popup = _deps.popups.GetOrLoad<ChapterRewardsPopup>();
    if (!milestones || !_popup) co_return;
    const Subscription leaveForShop = _deps.router.Subscribe<ScrollToShopSectionCommand>([this] { _popup->Hide(); });
    co_await _popup->ShowUntilClosed({*milestones, Bind(this, &ChapterRewardsHandler::HandleClaimPressed)});
}

Task<> ChapterRewardsHandler::HandleClaimPressed(std::string milestoneId) {
    std::vector<Reward> granted = _deps.milestones.Claim(milestoneId);
    // Noted now, because the list is moved away on the next line.
    const bool claimed = !granted.empty();
    co_await _deps.rewardHandler.Execute(std::move(granted));
    // Built anew, since the claim changes what there is to show. Without a window the popup keeps
    // its old contents.
    if (const auto milestones = _deps.milestones.BuildWindow()) _popup->Refresh(*milestones);
    if (claimed)
        GameLogger::Log("CHAPTER_REWARDS", "[ChapterRewardsHandler] Milestone claimed successfully: {0}", milestoneId);
}

} // namespace vg
