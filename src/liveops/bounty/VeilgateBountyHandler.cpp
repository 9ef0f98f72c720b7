/*
 * Runs one visit to the bounty pass, from loading the popup to its closing. The popup's data is
 * built whole from the bounty service, the store and the reward display, first for showing and
 * again at each change of the pass or the inventory. Taps come back through the callbacks in that
 * data. The two claims share one flag, so a single claim and a Claim All cannot overlap, while
 * buying goes straight to the store.
 */
#include "liveops/bounty/VeilgateBountyHandler.h"

#include "base/Guard.h"
#include "data/events/VeilgateBountyDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "liveops/bounty/VeilgateBountyPopup.h"
#include "liveops/bounty/VeilgateBountyService.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/services/rewards/RewardFactory.h"
#include "shop/store/IapService.h"
#include "ui/popups/CloseForShop.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<> VeilgateBountyHandler::Execute() {
    _popup = _deps.popups.GetOrLoad<VeilgateBountyPopup>();
    if (!_popup) co_return;
    const Subscription shop = CloseForShop(_deps.router, *_popup);
    Listen(_deps.data.OnDataChanged, [this] { Refresh(); });
    Listen(_deps.inventory.OnDataChanged, [this] { Refresh(); });
    // Refresh does nothing unless this flag is up. The guard holds it for the time the popup is
    // awaited, so a change signalled before or after that does not touch the popup.
    const Guard open = Guard::Raise(_isOpen);
    co_await _popup->ShowUntilClosed(BuildPopupData());
}

VeilgateBountyPopupData VeilgateBountyHandler::BuildPopupData() {
    const VeilgateBountyService& bounty = _deps.bounty;
    const int level = bounty.GetPlayerLevel();
    VeilgateBountyPopupData data{.playerLevel = level,
                                 .hasTier1Pass = bounty.HasTier(VeilgateBountyTier::Tier1),
                                 .hasTier2Pass = bounty.HasTier(VeilgateBountyTier::Tier2),
                                 .tier1Price = _deps.store.GetProductPrice(Tier1Sku),
                                 .tier2Price = _deps.store.GetProductPrice(Tier2Sku),
                                 .hasClaimableItems = bounty.HasUnclaimedEarnedRewards(),
                                 .onClaim = Bind(this, &VeilgateBountyHandler::HandleClaim),
                                 .onClaimAll = Bind(this, &VeilgateBountyHandler::HandleClaimAll),
                                 .onBuy = Bind(this, &VeilgateBountyHandler::HandleBuy)};
    const auto& steps = bounty.Steps();
    for (int index = 0; index < static_cast<int>(steps.size()); ++index) {
        const VeilgateBountyStepConfig& config = steps[static_cast<std::size_t>(index)];
        VeilgateBountyStepDisplayData& step = data.steps.emplace_back();
        step.index = index;
        step.levelRequired = config.levelRequired;
        // The required level itself counts: at level 5 a step for level 5 is unlocked and one for
        // level 6 is not.
        step.isUnlocked = level >= config.levelRequired;
        step.hasTier1Pass = data.hasTier1Pass;
        step.hasTier2Pass = data.hasTier2Pass;
        for (const VeilgateBountyTier tier : VeilgateBountyService::Tiers) {
            // The tier's numeric value is the track's index here and in the popup, which casts the
            // index back to a tier for a claim. Reordering the enum would mix up the tracks.
            const auto track = static_cast<std::size_t>(tier);
            for (const RewardItem& item : VeilgateBountyService::GetRewardsForTier(config, tier))
                step.rewards[track].push_back(_deps.display.ToRewardItemData(_deps.factory.Create(item)));
            step.claimed[track] = bounty.IsClaimed(tier, index);
        }
    }
    return data;
}

void VeilgateBountyHandler::Refresh() {
    if (_isOpen) _popup->RefreshData(BuildPopupData());
}

Task<> VeilgateBountyHandler::HandleClaim(VeilgateBountyTier tier, int step) {
    // The service is asked again, since the tap comes from data built earlier. The flag stays up
    // while the rewards are shown, so taps in that time are dropped.
    if (_isProcessing || !_deps.bounty.CanClaimTierReward(tier, step)) co_return;
    const Guard processing = Guard::Raise(_isProcessing);
    std::vector<Reward> granted = _deps.bounty.ClaimTierReward(tier, step);
    if (!granted.empty()) co_await _deps.rewards.Execute(std::move(granted));
}

Task<> VeilgateBountyHandler::HandleClaimAll() {
    // Refresh does not look at the processing flag, so the popup still follows the changes a claim
    // makes while its rewards are on screen.
    if (_isProcessing || !_deps.bounty.HasUnclaimedEarnedRewards()) co_return;
    const Guard processing = Guard::Raise(_isProcessing);
    std::vector<Reward> granted = _deps.bounty.ClaimAllAccessible();
    if (!granted.empty()) co_await _deps.rewards.Execute(std::move(granted));
}

// The pass is delivered to the bounty service by the store, whatever becomes of this popup.
void VeilgateBountyHandler::HandleBuy(VeilgateBountyTier tier) {
    // Any tier but Tier1 maps to the second SKU; the popup's buy buttons pass only Tier1 and
    // Tier2.
    _deps.store.Purchase(std::string(tier == VeilgateBountyTier::Tier1 ? Tier1Sku : Tier2Sku));
}

} // namespace vg
