/*
 * Turns an id and an amount from a table into a reward, with fallback rules for ids that cannot be
 * given. OnConfigCompleted indexes the info rows and merges the remote fallback rules, both by
 * reward id. Create then follows the rules from id to id until one is unlocked and can be parsed,
 * and scales the amount at each step. The name and info lookups go the other way, from a reward
 * back to its id.
 */
#include "meta/services/rewards/RewardFactory.h"

#include "base/log/GameLogger.h"
#include "base/math/Math.h"
#include "base/records/EnumNames.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/RewardRows.h"
#include "config/tables/SheetDatabase.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "meta/model/rewards/RewardIds.h"
#include "meta/tutorial/FeatureUnlockService.h"

#include <algorithm>

namespace vg {
namespace {
constexpr int LastResortCoins = 50;
}

void RewardFactory::OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig& remoteConfig) {
    _info.clear();
    // The map holds pointers into the sheet, so its rows must not move while this factory is in
    // use. Of two rows with the same id the later one counts.
    for (const RewardInfoEntry& row : sheetDatabase.rewardInfo)
        if (!row.id.empty()) _info[row.id] = &row;

    // A later row of the same reward takes over its fallback, and its feature and multiplier where it gives them.
    _fallbacks.clear();
    for (const RewardFallbackEntry& row : remoteConfig.rewardFallbackConfig.fallbacks) {
        // A row that points to itself is dropped here. Longer rings pass and are stopped in
        // Create.
        if (row.rewardId.empty() || row.fallbackId.empty() || row.rewardId == row.fallbackId) continue;
        // try_emplace leaves an existing rule alone, which lets a later row inherit. If the first
        // row sets a multiplier of 2 and the second gives only a new fallback, the rule keeps the
        // 2.
        const auto rule = _fallbacks.try_emplace(row.rewardId, RewardFallbackEntry{.rewardId = row.rewardId}).first;
        rule->second.fallbackId = row.fallbackId;
        if (!row.feature.empty()) rule->second.feature = row.feature;
        if (row.multiplier > 0) rule->second.multiplier = row.multiplier;
    }
}

Reward RewardFactory::Create(const RewardItem& item) const {
    // Fallbacks may chain, and a designer may close the chain into a ring.
    std::vector<std::string> tried;
    // In a ring of A to B to A, the second A is found in tried and ends the loop. The first entry
    // always gets in, so tried has a last element for the warning below.
    for (std::optional entry = item; entry && std::ranges::count(tried, entry->type) == 0;
         entry = ResolveFallback(*entry)) {
        tried.push_back(entry->type);
        // A locked id always has a rule, and rules always name a fallback, so there is a next id
        // to look at.
        if (IsLocked(entry->type)) continue;
        if (auto reward = ParseRewardId(entry->type, entry->amount)) return *reward;
    }
    GameLogger::LogWarning("REWARDS", "[RewardFactory] No fallback for '{0}', defaulting to 50 coins", tried.back());
    return Reward::Coin(LastResortCoins);
}

std::vector<Reward> RewardFactory::Create(const std::vector<RewardItem>& items) const {
    std::vector<Reward> rewards;
    for (const RewardItem& item : items) {
        Reward reward = Create(item);
        // Only gems are tested for an amount. Other kinds stay in the list even at zero.
        if (reward.kind != RewardKind::Gem || reward.amount > 0) rewards.push_back(std::move(reward));
    }
    return rewards;
}

std::optional<std::string> RewardFactory::GetConfigId(const Reward& reward) { return FormatRewardId(reward); }

const RewardInfoEntry* RewardFactory::FindInfo(const Reward& reward) const {
    const auto row = _info.find(GetConfigId(reward).value_or(""));
    return row == _info.end() ? nullptr : row->second;
}

std::string RewardFactory::GetDisplayName(const Reward& reward) const {
    const auto id = GetConfigId(reward);
    // A reward that has no id of its own is shown by the name of its kind.
    if (!id) return std::string(EnumName(reward.kind));
    const RewardInfoEntry* info = FindInfo(reward);
    return Loc::Get(LocKeys::RewardName(*id), info && !info->name.empty() ? info->name : *id);
}

bool RewardFactory::IsLocked(std::string_view id) const {
    // Only a rule that names a feature can lock an id. Ids without a rule are open from the start.
    const auto rule = _fallbacks.find(id);
    return rule != _fallbacks.end() && !rule->second.feature.empty() &&
           !_deps.features.IsFeatureUnlocked(rule->second.feature);
}

std::optional<RewardItem> RewardFactory::ResolveFallback(const RewardItem& item) const {
    const auto found = _fallbacks.find(item.type);
    if (found == _fallbacks.end()) return std::nullopt;

    const RewardFallbackEntry& rule = found->second;
    // A rule without a positive multiplier passes the amount on as it is. Along a chain the
    // factors build up: 10 at 1.5 becomes 15, and 15 at 0.5 becomes 8 after rounding up.
    const double multiplier = rule.multiplier > 0 ? rule.multiplier : 1;
    // Narrowed first, so that 1.1 x 10 is 11 and not 12.
    const int amount = CeilToInt(static_cast<float>(multiplier * item.amount));
    GameLogger::LogWarning("REWARDS", "[RewardFactory] Falling back '{0}' x{1} -> '{2}' x{3} (mult {4})", item.type,
                           item.amount, rule.fallbackId, amount, multiplier);
    return RewardItem{rule.fallbackId, amount};
}

} // namespace vg
