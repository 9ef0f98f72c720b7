/*
 * Looks up a reward's picture under its narrower keys before its bare kind.
 */
#include "meta/kit/visuals/RewardIconDatabase.h"

#include "base/records/EnumNames.h"
#include "meta/model/rewards/Reward.h"
#include "meta/model/rewards/RewardKinds.h"

namespace vg {

RewardIcon RewardIconDatabase::Find(const Reward& reward) const {
    const std::string kind(EnumName(reward.kind));
    // The first key found wins, so a slot's entry beats a rarity's.
    for (const std::string_view variant : {"/{Slot}", "/{Category}", "/{Rarity}"})
        if (const RewardIcon* exact = rewards.Find(kind + FillRewardPattern(variant, reward))) return *exact;
    return rewards.ValueOr(kind);
}

} // namespace vg
