/*
 * Draws items for a PvP fighter in two stages: first a quality tier by weight, then one item
 * within that tier. `RollPvpGrants` rebuilds the pool for each pick, because every grant can use
 * up a copy limit, meet a requirement or block another item. All chance comes from the caller's
 * generator, so the order and number of draws matter to anyone repeating a seed.
 */
#include "combat/items/ItemGrants.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "combat/common/Pvp_SeededRng.h"
#include "config/tables/ItemRows.h"

#include <algorithm>

namespace vg {

namespace {

struct GrantTier {
    std::string_view quality;
    float weight = 0;
};
constexpr GrantTier PvpGrantTiers[] = {{"Fine", 20}, {"Rare", 30}, {"Epic", 35}, {"Legendary", 15}};

bool IsEligible(const Item& item, std::span<const std::string> granted) {
    if (!item.availableInPvp || !item.implemented) return false;
    for (const auto& [id, limit] : ItemCopyLimits)
        if (item.id == id && std::ranges::count(granted, id) >= limit) return false;
    // Holding any one of the required ids is enough, and a single blocking id rules the item out.
    return (item.requires_.empty() || HoldsAny(granted, item.requires_)) && !HoldsAny(granted, item.blocks);
}

/// Among the tiers that have an item to give. Without any, there is no draw.
const GrantTier* RollTier(std::span<const Item* const> eligible, Pvp_SeededRng& rng) {
    const auto isStocked = [eligible](const GrantTier& tier) {
        return std::ranges::find(eligible, tier.quality, &Item::quality) != eligible.end();
    };
    float total = 0;
    for (const GrantTier& tier : PvpGrantTiers)
        if (isStocked(tier)) total += tier.weight;
    if (total <= 0) return nullptr;

    // With only Fine and Epic in stock the total is 55. A draw of 0.5 gives 27.5; taking off
    // Fine's 20 leaves 7.5, and Epic's 35 brings it below 0, so Epic is chosen.
    float roll = rng.NextFloat01() * total;
    const GrantTier* chosen = nullptr;
    for (const GrantTier& tier : PvpGrantTiers) {
        if (!isStocked(tier)) continue;
        // Set before the subtraction, so that if rounding keeps the roll from falling below 0, the
        // last stocked tier is still returned.
        chosen = &tier;
        roll -= tier.weight;
        if (roll < 0) break;
    }
    return chosen;
}

} // namespace

ItemRarity GetRarityFromQuality(std::string_view quality) {
    const ItemRarity rarity = ParseItemRarity(quality);
    return rarity == ItemRarity::Mythic ? ItemRarity::None : rarity;
}

ItemRarity ParseItemRarity(std::string_view quality) {
    return ParseEnum<ItemRarity>(quality).value_or(ItemRarity::None);
}

bool HoldsAny(std::span<const std::string> held, std::span<const std::string> ids) {
    return std::ranges::find_first_of(held, ids) != held.end();
}

void RollPvpGrants(std::span<const Item> items, std::vector<std::string>& granted, int count, Pvp_SeededRng& rng) {
    for (int pick = 0; pick < count; ++pick) {
        std::vector<const Item*> eligible;
        for (const Item& item : items)
            if (IsEligible(item, granted)) eligible.push_back(&item);
        if (eligible.empty()) {
            GameLogger::LogWarning(
                "ITEMS",
                "[ItemPoolManager] PvP grant roll: eligible pool empty (pick {0}) — check the Available in PvP? column",
                pick);
            return;
        }
        // When no eligible item belongs to a listed tier, nothing is filtered out and the pick is
        // made from the whole pool.
        if (const GrantTier* tier = RollTier(eligible, rng))
            std::erase_if(eligible, [tier](const Item* item) { return item->quality != tier->quality; });
        granted.push_back(eligible[static_cast<std::size_t>(rng.NextRange(0, static_cast<int>(eligible.size())))]->id);
    }
}

} // namespace vg
