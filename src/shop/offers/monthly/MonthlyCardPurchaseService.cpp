/*
 * Turns a delivered pass purchase into a running pass, and then into its energy and gems. Pending
 * is returned while the configuration or a needed time is lacking, and an empty grant for products
 * that are not passes.
 */
#include "shop/offers/monthly/MonthlyCardPurchaseService.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "core/time/ITimestampProvider.h"
#include "meta/services/energy/EnergyService.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "shop/offers/monthly/MonthlyCardConfig.h"
#include "shop/offers/monthly/MonthlyCardService.h"

#include <algorithm>

namespace vg {

void MonthlyCardPurchaseService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) { _isConfigured = true; }

PurchaseGrant MonthlyCardPurchaseService::OnPurchaseCompleted(const std::string& productId) {
    if (!_isConfigured) return PurchaseGrant::Pending();
    const auto type = _deps.cards.FindType(productId);
    if (!type) return {};
    // The ad-free pass has no end date and can start without a time. For the timed ones this check
    // must come before Activate, which refuses to start them without the clock.
    if (type != MonthlyPackType::AdFree && !_deps.clock.TryGetUtcNow()) return PurchaseGrant::Pending();

    _deps.cards.Activate(*type);
    GameLogger::Log("MONTHLY_CARD", "[MonthlyCardPurchase] {0} activated via purchase", EnumName(*type));
    const MonthlyCardConfig& config = _deps.cards.Config();
    if (type == MonthlyPackType::VeilgateBooster) {
        // The maximum counts the booster's bonus already, since the pass is running.
        const int room = _deps.energy.GetMaxEnergy() - _deps.energy.GetCurrentEnergy();
        // With 30 extra energy, a maximum of 90 and 50 in stock, the room is 40 and 30 is added;
        // with 80 in stock only 10 is. Stock at or above the maximum gives no room, and nothing is
        // added or taken away.
        if (const int topUp = std::min(room, config.veilgateBoosterExtraEnergy); topUp > 0)
            _deps.energy.AddEnergy(topUp);
    }
    GameLogger::Log("MONTHLY_CARD", "[MonthlyCardPurchase] Granting {0} purchase rewards: {1} gems", 1,
                    config.purchaseRewardGems);
    return {_deps.grants.Grant({Reward::Gem(config.purchaseRewardGems)}, productId)};
}

} // namespace vg
