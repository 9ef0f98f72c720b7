/*
 * Turns a completed store purchase into granted rewards when its product is one of the tower's
 * packs. The configuration callback must come first, since until then each purchase is answered as
 * pending. What a grant gave goes two ways: back to the caller in the result, and into a one-place
 * store that the purchase flow empties afterwards.
 */
#include "liveops/tower/TreasureTowerPackPurchaseService.h"

#include "base/log/GameLogger.h"
#include "liveops/tower/TreasureTowerService.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"

#include <algorithm>

namespace vg {

void TreasureTowerPackPurchaseService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) {
    _isConfigured = true;
}

PurchaseGrant TreasureTowerPackPurchaseService::OnPurchaseCompleted(const std::string& productId) {
    // Kept to be granted once the packs are known.
    if (!_isConfigured) {
        GameLogger::LogWarning("IAP", "[TreasureTowerPackPurchase] Service not configured yet: {0}", productId);
        return PurchaseGrant::Pending();
    }
    const auto& packs = _deps.tower.GetPackConfigs();
    const auto pack = std::ranges::find(packs, productId, &TreasureTowerPackConfig::sku);
    // A product that no pack lists gets an empty grant, unlike the pending answer above.
    if (pack == packs.end()) return {};
    GameLogger::Log("IAP", "[TreasureTowerPackPurchase] Purchase completed: {}", productId);
    std::vector<Reward> granted = _deps.grants.Grant(_deps.factory.Create(pack->rewards), productId);
    GameLogger::Log("IAP", "[TreasureTowerPackPurchase] Granted {} rewards for pack: {}", granted.size(), productId);
    // Copied before the move below empties `granted`. A second pack bought before the first is
    // consumed replaces it here; the rewards themselves are already granted.
    _lastPurchaseRewards = granted;
    return {.rewards = std::move(granted)};
}

std::optional<std::vector<Reward>> TreasureTowerPackPurchaseService::ConsumeLastPurchaseRewards() {
    // The exchange leaves `nullopt`, so a second call returns none. A plain move would leave the
    // optional engaged around a moved-from list.
    return std::exchange(_lastPurchaseRewards, std::nullopt);
}

} // namespace vg
