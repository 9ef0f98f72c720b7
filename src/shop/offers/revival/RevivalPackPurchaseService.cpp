/*
 * Sells the revival pack in three tiers and pays its coins on delivery. The service picks the tier
 * from the stored number of purchases and starts the store purchase, but grants nothing. The
 * listener recognises the delivered product, grants the coins and raises that number, which in
 * turn can move the service to the next tier.
 */
#include "shop/offers/revival/RevivalPackPurchaseService.h"

#include "base/log/GameLogger.h"
#include "base/tasks/TaskScope.h"
#include "config/remote/RemoteConfig.h"
#include "data/battle/RevivalDataRepo.h"
#include "meta/services/rewards/RewardGrantService.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "REVIVAL";

} // namespace

void RevivalPackPurchaseService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig& remoteConfig) {
    _config = &remoteConfig.revivalPackConfig;
    GameLogger::Log(Tag, "[RevivalPack] Config loaded - enabled: {0}, minLevel: {1}", _config->enabled,
                    _config->minLevel);
}

bool RevivalPackPurchaseService::IsEnabled() const { return _config && _config->enabled; }

int RevivalPackPurchaseService::MinLevel() const { return _config ? _config->minLevel : 0; }

// With thresholds of 2 and 5, counts 0 and 1 give tier 1, counts 2 to 4 give tier 2, and 5 or more
// give tier 3. Before the configuration arrives the tier is 1.
int RevivalPackPurchaseService::GetActiveTier() const {
    const int count = _deps.revivals.GetRevivalPackPurchaseCount();
    if (!_config || count < _config->tier2Threshold) return 1;
    return count >= _config->tier3Threshold ? 3 : 2;
}

int RevivalPackPurchaseService::CoinRewardAmount() const {
    if (!_config) return 0;
    const int amounts[] = {_config->coinRewardAmount, _config->coinRewardAmount2, _config->coinRewardAmount3};
    // Tiers run from 1 to 3, so the index stays within the three amounts.
    return amounts[GetActiveTier() - 1];
}

std::string RevivalPackPurchaseService::GetPrice() const { return _deps.store.GetProductPrice(GetActiveSku()); }

Future<bool> RevivalPackPurchaseService::Purchase() {
    // The product is fixed and the store asked before the task starts; the task just reduces the
    // result to success or failure.
    return _deps.tasks.Spawn(Buy(_deps.store.Purchase(std::string(GetActiveSku()))));
}

Task<bool> RevivalPackPurchaseService::Buy(Future<PurchaseResult> purchase) { co_return (co_await purchase).success; }

void RevivalPackPurchaseListener::OnConfigCompleted(const SheetDatabase&, const RemoteConfig& remoteConfig) {
    _config = &remoteConfig.revivalPackConfig;
}

PurchaseGrant RevivalPackPurchaseListener::OnPurchaseCompleted(const std::string& productId) {
    // Looked up before the configuration is checked, so other products are turned down at once and
    // not held as pending.
    const auto* sku = std::ranges::find(RevivalPackPurchaseService::Skus, productId);
    if (sku == std::end(RevivalPackPurchaseService::Skus)) return {};
    // The amounts come with the configuration.
    if (!_config) return PurchaseGrant::Pending();
    const int amounts[] = {_config->coinRewardAmount, _config->coinRewardAmount2, _config->coinRewardAmount3};
    // Paid by the product's place in Skus, not by the active tier, so a late delivery still pays
    // for what was bought: the second product gives coinRewardAmount2. Skus must keep the order of
    // the amounts.
    const int amount = amounts[sku - std::begin(RevivalPackPurchaseService::Skus)];
    _deps.revivals.IncrementRevivalPackPurchaseCount();
    PurchaseGrant granted{_deps.grants.Grant({Reward::RevivalCoin(amount)}, "revival_pack")};
    GameLogger::Log(Tag, "[RevivalPack] Granted {0} revival coins from pack purchase ({1})", amount, productId);
    return granted;
}

} // namespace vg
