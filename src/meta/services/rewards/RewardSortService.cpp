/*
 * Sorts rewards by a key built for each of them, after merging like ones if asked. The key reads
 * the reward's row in the info table through the factory and falls back on the reward itself where
 * there is no row.
 */
#include "meta/services/rewards/RewardSortService.h"

#include "base/records/EnumNames.h"
#include "config/tables/RewardRows.h"
#include "meta/model/rewards/RewardKinds.h"
#include "meta/services/rewards/RewardFactory.h"

#include <algorithm>

namespace vg {
namespace {

/// Lower comes first, field by field.
struct SortKey {
    std::int64_t age = 0;
    bool isUnlisted = false;
    int priority = 0;
    int commonness = 0;
    std::string_view name = {};

    auto operator<=>(const SortKey&) const = default;
};

SortKey KeyOf(const Reward& reward, const RewardFactory& factory, const RewardSortParams& params) {
    const auto id = RewardFactory::GetConfigId(reward);
    // Negated so that the latest sorts first: times 500 and 200 become -500 and -200. Never
    // granted, or a negative time, gives 0 and follows both. This field outranks all the others,
    // listed or not.
    const std::int64_t age = params.acquiredAt && id ? -std::max<std::int64_t>(params.acquiredAt(*id), 0) : 0;

    const RewardInfoEntry* info = factory.FindInfo(reward);
    // Without a row, the kind takes the place of the priority and the ladder rarity, negated, puts
    // rarer rewards first.
    if (!info) return {age, true, static_cast<int>(reward.kind), -static_cast<int>(LadderRarity(reward))};
    const auto rarity = ParseEnum<EquipmentBaseRarity>(info->rarity).value_or(EquipmentBaseRarity::None);
    return {age, false, info->rewardPriority, -static_cast<int>(rarity), info->name};
}

} // namespace

std::vector<Reward> RewardSortService::Sort(std::vector<Reward> rewards, const RewardSortParams& params) const {
    if (params.batch) rewards = RewardBatcher::Batch(rewards);
    // The key is made anew for comparisons, so `acquiredAt` can run many times for one reward and
    // must keep giving the same answer. Equal keys keep their incoming order.
    std::ranges::stable_sort(rewards, {}, [&](const Reward& reward) { return KeyOf(reward, _deps.factory, params); });
    return rewards;
}

} // namespace vg
