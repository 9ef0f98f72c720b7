/*
 * Keeps the day's advert allowance and takes payment in adverts, gems or revival coins. The advert
 * methods first renew the allowance if a new day is due, so a count is not read from a day gone
 * by. Gem and coin payments go through the inventory, and the spending is logged only once the
 * inventory has accepted it.
 */
#include "battle/setup/revival/RevivalService.h"

#include "config/remote/RemoteConfig.h"
#include "core/time/ITimestampProvider.h"
#include "data/battle/RevivalDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {
namespace {

constexpr int GemCostPerRevival = 100;
constexpr int DefaultDailyRevivals = 3;
constexpr int RevivalPackDailyRevivals = 1;

} // namespace

void RevivalService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig& remoteConfig) {
    // Must be set before the reset below, which takes its allowance from this flag.
    _revivalPackEnabled = remoteConfig.revivalPackConfig.enabled;
    // A timestamp of zero makes the service try for a first day at once, without waiting for a
    // death.
    if (_deps.revivals.GetData().dailyRevivalResetTimestamp == 0) StartNewDayIfDue(_deps.clock.GetUtcNow());
}

// Not a pure question: it may write a fresh allowance to the repository.
bool RevivalService::CanReviveWithAd(DateTime utcNow) {
    StartNewDayIfDue(utcNow);
    return _deps.revivals.GetDailyRevivalsRemaining() > 0;
}

bool RevivalService::ConsumeAdRevival(DateTime utcNow) {
    if (!CanReviveWithAd(utcNow)) return false;
    _deps.revivals.DecrementDailyRevival();
    return true;
}

int RevivalService::GetDailyRevivalsRemaining() {
    StartNewDayIfDue(_deps.clock.GetUtcNow());
    return _deps.revivals.GetDailyRevivalsRemaining();
}

// Read when a day starts. A changed flag leaves the stored remainder as it is until the next
// reset.
int RevivalService::MaxDailyRevivals() const {
    return _revivalPackEnabled ? RevivalPackDailyRevivals : DefaultDailyRevivals;
}

int RevivalService::GemRevivalCost() const { return GemCostPerRevival; }

bool RevivalService::CanReviveWithGems() const { return _deps.inventory.GetData().gems >= GemCostPerRevival; }

bool RevivalService::ConsumeGemRevival() {
    // RemoveGems is the real check. If it refuses, nothing is logged and the caller gets false.
    if (!_deps.inventory.RemoveGems(GemCostPerRevival)) return false;
    _deps.analytics.LogSpendEvent("gem", "revival", GemCostPerRevival);
    return true;
}

int RevivalService::GetRevivalCoinCount() const { return _deps.inventory.GetRevivalCoinCount(); }

bool RevivalService::ConsumeCoinRevival() {
    if (!_deps.inventory.RemoveRevivalCoin()) return false;
    _deps.analytics.LogSpendEvent("revival_coin", "revival", 1);
    return true;
}

void RevivalService::StartNewDayIfDue(DateTime utcNow) {
    if (_deps.revivals.IsNewDayDue(utcNow)) _deps.revivals.ResetDailyRevivals(GameDayOf(utcNow).to, MaxDailyRevivals());
}

} // namespace vg
