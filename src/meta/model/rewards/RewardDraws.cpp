/*
 * Turns a reward that leaves something to chance into the concrete rewards drawn for it, and hands
 * other kinds back unchanged. DrawRandomRewards chooses by kind, and a Draw ties the reward, the
 * pools and the generator together for the single picks. A copy that can't be drawn is logged and
 * left out, so the result may be shorter than the amount, or empty.
 */
#include "meta/model/rewards/RewardDraws.h"

#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "base/records/EnumNames.h"
#include "meta/model/rewards/LootPools.h"

namespace vg {
namespace {

using LootPools::GearGrade;

/// Makes the single draws of one reward.
struct Draw {
    // These are references, so a Draw must not outlive the call that made it.
    const Reward& reward;
    const LootPools::Cache& pools;
    Random& random;

    // A failed copy isn't tried again: an amount of 3 with one failure returns 2. An amount of
    // zero or less returns none. `drawOne` may also return a plain Reward, which always counts as
    // drawn.
    std::vector<Reward> Repeat(auto drawOne) const {
        std::vector<Reward> drawn;
        for (int copy = 0; copy < reward.amount; ++copy)
            if (std::optional<Reward> one = drawOne()) drawn.push_back(std::move(*one));
        return drawn;
    }

    EquipmentType AnySlot() const { return random.Pick(EnumValues<EquipmentType>); }

    /// A piece of the slot's list. Where the slot has none, a regular draw takes a weapon, and an S-grade draw the
    /// first slot that has one; `isSlotDrawn` says whether the slot was the reward's or drawn for it.
    std::optional<Reward> Gear(GearGrade grade, EquipmentType slot, bool isSlotDrawn) const {
        // A pointer, because the fallbacks below switch to another list.
        const std::vector<std::string>* pool = &pools.Gear(grade, slot);
        const bool isSGrade = grade == GearGrade::STier;
        if (pool->empty() && isSGrade) {
            GameLogger::LogWarning(
                "REWARDS", "[RewardGrant] No S-grade equipment found for slot {0}, trying other slots", EnumName(slot));
            // Slots are tried in enum order, and once a filled list is found the condition keeps
            // it. If there is none, `pool` is still empty for the check below.
            for (const EquipmentType other : EnumValues<EquipmentType>)
                if (pool->empty()) pool = &pools.Gear(grade, other);
        } else if (pool->empty()) {
            if (isSlotDrawn)
                GameLogger::LogWarning("REWARDS",
                                       "[RewardGrant] No equipment found for random slot {0}, using Weapon fallback",
                                       EnumName(slot));
            else
                GameLogger::LogWarning(
                    "REWARDS", "[RewardGrant] No equipment found for slot {0}, using Weapon fallback", EnumName(slot));
            // This list can be empty as well, surely so when the slot was Weapon already.
            pool = &pools.Gear(grade, EquipmentType::Weapon);
        }
        // The piece takes the reward's rarity, at level 1 and amount 1.
        if (!pool->empty()) return Reward::Equipment(random.Pick(*pool), reward.rarity, 1, 1);
        if (isSGrade) {
            GameLogger::LogError("REWARDS", "[RewardGrant] No S-grade equipment available, cannot grant reward");
            return std::nullopt;
        }
        GameLogger::LogError("REWARDS", "[RewardGrant] No equipment available for slot {0}, cannot grant reward",
                             EnumName(slot));
        return std::nullopt;
    }

    std::optional<Reward> Rune(RuneCategory category) const {
        // Refused before the pool is looked at, so a Primal rune below Rare yields nothing even
        // when the pool has runes.
        if (!LootPools::IsRarityValidForCategory(reward.runeRarity, category)) {
            GameLogger::LogWarning("REWARDS",
                                   "[RewardGrant] {0} rarity is not valid for {1} category, skipping rune grant",
                                   EnumName(reward.runeRarity), EnumName(category));
            return std::nullopt;
        }
        const auto& pool = pools.Runes(category);
        if (!pool.empty()) return Reward::Rune(random.Pick(pool), reward.runeRarity, 1);
        if (category == RuneCategory::Primal) {
            GameLogger::LogError("REWARDS", "[RewardGrant] No primal runes available, cannot grant reward");
            return std::nullopt;
        }
        GameLogger::LogError("REWARDS", "[RewardGrant] No runes available for category {0}, cannot grant reward",
                             EnumName(category));
        return std::nullopt;
    }

    std::vector<Reward> AnyRunes() const {
        // These categories already suit the rarity, so the check in Rune passes, and a copy is
        // lost only when its category has no runes.
        const auto categories = LootPools::CommonRuneCategories(reward.runeRarity);
        return Repeat([&] { return Rune(random.Pick(categories)); });
    }

    std::vector<Reward> HeroShards() const {
        const auto& pool = pools.Heroes(HeroTier::Normal);
        // The pool is checked once for all copies. Single shards are then merged by hero: a, b, a,
        // a, b becomes 3 of a and 2 of b.
        if (!pool.empty()) return RewardBatcher::Batch(Repeat([&] { return Reward::HeroShard(random.Pick(pool), 1); }));
        GameLogger::LogError("REWARDS",
                             "[RewardGrant] No heroes available for random shard (tier Normal), cannot grant");
        return {};
    }
};

} // namespace

// Builds every pool for this one reward. For a series of rewards, build the cache once and use the
// other overload.
std::vector<Reward> DrawRandomRewards(const Reward& reward, const SheetDatabase& tables, Random& random) {
    return DrawRandomRewards(reward, LootPools::Cache::Build(tables), random);
}

std::vector<Reward> DrawRandomRewards(const Reward& reward, const LootPools::Cache& pools, Random& random) {
    const Draw draw{reward, pools, random};
    using enum RewardKind;
    switch (reward.kind) {
    // One slot, or one category, is looked into once for all of the copies, and what it lacks is told once.
    case RandomEquipment: {
        // The first piece is drawn outside the loop, so without this an amount of 0 would still
        // give one.
        if (reward.amount <= 0) return {};
        std::optional<Reward> first = draw.Gear(GearGrade::Regular, reward.equipmentType, false);
        if (!first) return {};
        std::vector<Reward> drawn{*first};
        const auto& pool = pools.Gear(GearGrade::Regular, reward.equipmentType);
        // Repeats the weapon fallback of Draw::Gear without its warning. As the first draw
        // succeeded, the chosen list can't be empty.
        const auto& from = pool.empty() ? pools.Gear(GearGrade::Regular, EquipmentType::Weapon) : pool;
        for (int copy = 1; copy < reward.amount; ++copy)
            drawn.push_back(Reward::Equipment(random.Pick(from), reward.rarity, 1, 1));
        return drawn;
    }
    // Each copy draws its own slot, so a slot without gear is logged for each copy that hits it.
    case RandomAnyEquipmentWithRarity:
        return draw.Repeat([&] { return draw.Gear(GearGrade::Regular, draw.AnySlot(), true); });
    case RandomSgradeEquipment: return draw.Repeat([&] { return draw.Gear(GearGrade::STier, draw.AnySlot(), true); });
    // Scrolls need no pool, so no copy fails; 4 scrolls with 3 in one slot become two rewards, of
    // 3 and 1.
    case RandomScroll: return RewardBatcher::Batch(draw.Repeat([&] { return Reward::Scroll(draw.AnySlot(), 1); }));
    case RandomRune:
    case RandomPrimalRune: {
        if (reward.amount <= 0) return {};
        // A primal reward's own `runeCategory` is ignored.
        const RuneCategory category = reward.kind == RandomRune ? reward.runeCategory : RuneCategory::Primal;
        std::optional<Reward> first = draw.Rune(category);
        if (!first) return {};
        std::vector<Reward> drawn{*first};
        // The first draw has proved the rarity valid and this pool filled, so the other copies
        // skip both checks.
        const auto& pool = pools.Runes(category);
        for (int copy = 1; copy < reward.amount; ++copy)
            drawn.push_back(Reward::Rune(random.Pick(pool), reward.runeRarity, 1));
        return drawn;
    }
    case RandomAnyRune: return draw.AnyRunes();
    case RandomHeroShard: return draw.HeroShards();
    // One entry comes back whatever the amount, even zero.
    default: return {reward};
    }
}

} // namespace vg
