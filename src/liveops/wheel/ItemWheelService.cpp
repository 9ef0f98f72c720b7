/*
 * Turns chips into rewards under the active season's configuration. A paid spin runs from
 * TrySpinWithChip, which checks and charges, to RollAndGrant, which draws a slot for each spin by
 * weight, records the spins and grants the rewards together. Configuration and generator both come
 * from the feature service and may be absent, so CanRoll guards both steps.
 */
#include "liveops/wheel/ItemWheelService.h"

#include "base/log/GameLogger.h"
#include "data/events/ItemWheelDataRepo.h"
#include "liveops/wheel/ItemWheelLiveopsService.h"
#include "liveops/wheel/ItemWheelRewardSources.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "platform/ads/IAdmonService.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {

int ItemWheelService::GetChips() const { return _deps.data.GetData().chips; }

bool ItemWheelService::HasAdSpinAvailable() const {
    return _deps.feature.IsActive() && !_deps.data.GetData().adSpinClaimed;
}

// Without an active configuration the costs fall back to 1 and 9 chips, the same as the defaults
// of ItemWheelPopupData, while the gem costs fall back to 0.
int ItemWheelService::GetChipCostX1() const {
    const ItemWheelFeatureConfig* config = _deps.feature.GetActiveFeatureConfig();
    return config ? config->spinX1ChipCost : 1;
}
int ItemWheelService::GetChipCostX10() const {
    const ItemWheelFeatureConfig* config = _deps.feature.GetActiveFeatureConfig();
    return config ? config->spinX10ChipCost : 9;
}
int ItemWheelService::GetGemCostX1() const {
    const ItemWheelFeatureConfig* config = _deps.feature.GetActiveFeatureConfig();
    return config ? config->spinX1GemCost : 0;
}
int ItemWheelService::GetGemCostX10() const {
    const ItemWheelFeatureConfig* config = _deps.feature.GetActiveFeatureConfig();
    return config ? config->spinX10GemCost : 0;
}

std::optional<ItemWheelSpinResult> ItemWheelService::TrySpinWithChip(int spinCount, int chipCost) {
    // Everything that can refuse the roll is asked before SpendChips. A cost below 1 is refused
    // too, so a configured cost of zero gives no free spin.
    if (chipCost < 1 || spinCount < 1 || !_deps.feature.IsActive() || !CanRoll()) return std::nullopt;
    if (!_deps.data.SpendChips(chipCost)) return std::nullopt;
    _deps.analytics.LogSpendEvent("eventWheelChip", "item_wheel", chipCost);
    return RollAndGrant(spinCount);
}

ItemWheelSpinResult ItemWheelService::RollAndGrant(int count) {
    ItemWheelSpinResult result;
    if (!CanRoll()) return result;
    const std::vector<ItemWheelSlotConfig>& slots = _deps.feature.GetActiveFeatureConfig()->slots;
    const int total = TotalWeight(slots);
    SeededRandomService& rng = *_deps.feature.Rng();
    std::vector<RewardItem> landed;
    for (int spin = 0; spin < count; ++spin) {
        const int index = SelectSlot(slots, rng.Next(total));
        result.slotIndices.push_back(index);
        landed.push_back({slots[index].rewardType, slots[index].amount});
    }
    _deps.data.RecordSpins(count);
    result.granted = _deps.grants.Grant(_deps.rewards.Create(landed), ItemWheelRewardSources::ItemWheel);
    GameLogger::Log("ITEM_WHEEL", "[ItemWheel] Spun {0} time(s), granted {1} reward(s)", count, result.granted.size());
    return result;
}

Task<bool> ItemWheelService::WatchAdForChip() {
    // Asked again after the advert, so that two taps that overlap pay once.
    if (!HasAdSpinAvailable()) co_return false;
    if (!co_await _deps.ads.ShowRewardedAsync("item_wheel_quest")) co_return false;
    if (_deps.data.GetData().adSpinClaimed) co_return false;
    // Marked before the grant, so whatever the grant sets off already finds the advert used. Only
    // the claim is asked again after the advert, so a season that ended meanwhile still pays.
    _deps.data.MarkAdSpinClaimed();
    _deps.grants.Grant({Reward::EventWheelChip(1)}, ItemWheelRewardSources::ItemWheelTaskAd);
    co_return true;
}

int ItemWheelService::SelectSlot(std::span<const ItemWheelSlotConfig> slots, int pick) {
    int sum = 0;
    for (int index = 0; index < static_cast<int>(slots.size()); ++index) {
        // With weights 5, 0 and 3 the picks 0 to 4 give slot 0 and 5 to 7 give slot 2; slot 1
        // can't be hit, as the sum must exceed the pick. A pick past the total falls to the last
        // slot.
        sum += std::max(slots[index].weight, 0);
        if (sum > pick) return index;
    }
    return static_cast<int>(slots.size()) - 1;
}

int ItemWheelService::TotalWeight(std::span<const ItemWheelSlotConfig> slots) {
    int total = 0;
    for (const ItemWheelSlotConfig& slot : slots) total += std::max(slot.weight, 0);
    return total;
}

bool ItemWheelService::CanRoll() const {
    const ItemWheelFeatureConfig* config = _deps.feature.GetActiveFeatureConfig();
    // The order matters: the configuration is tested before its slots are read. A positive total
    // gives the generator a range to draw from.
    return config && !config->slots.empty() && _deps.feature.Rng() && TotalWeight(config->slots) > 0;
}

} // namespace vg
