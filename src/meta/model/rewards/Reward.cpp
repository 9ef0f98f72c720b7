/*
 * Copies, checks and merges rewards without changing those passed in. Batch walks its list once,
 * with a map that leads from a reward's identity to its place in the output.
 */
#include "meta/model/rewards/Reward.h"

#include "base/math/Math.h"
#include "meta/model/rewards/RewardKinds.h"

#include <map>
#include <string_view>
#include <tuple>

namespace vg {

Reward Reward::WithAmount(int newAmount) const {
    Reward copy = *this;
    copy.amount = newAmount;
    return copy;
}

bool Reward::IsValid() const { return amount > 0 || DescribeKind(kind).isThing; }

std::vector<Reward> RewardBatcher::Batch(const std::vector<Reward>& rewards) {
    if (rewards.size() <= 1) return rewards;
    // Everything but the amount; the id compares as exact text.
    using Key = std::tuple<RewardKind, EquipmentType, EquipmentRarity, std::string_view, int, RuneCategory, RuneRarity>;
    std::vector<Reward> batched;
    batched.reserve(rewards.size());
    std::map<Key, std::size_t> positions;
    for (const Reward& reward : rewards) {
        // The id is only viewed, which holds because `rewards` stays unchanged during the call.
        const Key key{reward.kind,  reward.equipmentType, reward.rarity,    reward.itemId,
                      reward.level, reward.runeCategory,  reward.runeRarity};
        // A new key takes the next free index, while a known one keeps its first: gem 5, coin 3,
        // gem 2 becomes gem 7, coin 3.
        const auto [seen, isNew] = positions.try_emplace(key, batched.size());
        if (isNew)
            batched.push_back(reward);
        else
            batched[seen->second].amount = SaturatingAdd(batched[seen->second].amount, reward.amount);
    }
    return batched;
}

} // namespace vg
