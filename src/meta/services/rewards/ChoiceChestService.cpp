/*
 * Counts choice chests, lists what they offer and trades them for the player's picks. The kind and
 * rarity of the reward that names a chest select both its stock in the repo and its list of items.
 * Open takes chests out of that stock first and only then grants, so what is granted is bounded by
 * the chests removed.
 */
#include "meta/services/rewards/ChoiceChestService.h"

#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "data/player/ChoiceChestDataRepo.h"
#include "meta/model/rewards/LootPools.h"
#include "meta/model/rewards/RewardKinds.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {

int ChoiceChestService::CountOwned(const Reward& chest) const {
    // Hero shard chests are counted by kind alone. The others are counted by rune rarity if they
    // have one, else by gear rarity. RemoveOne must branch in the same way, or it would take from
    // another stock than the one counted here.
    if (chest.kind == RewardKind::HeroShardChoiceChest) return _deps.chests.GetCountHero(chest.kind);
    if (chest.runeRarity != RuneRarity::None) return _deps.chests.GetCount(chest.kind, chest.runeRarity);
    return _deps.chests.GetCount(chest.kind, chest.rarity);
}

std::vector<Reward> ChoiceChestService::BuildEligibleItems(const Reward& chest) const {
    const SheetDatabase& tables = _deps.sheets.database;
    std::vector<Reward> items;
    const auto addGear = [&](LootPools::GearGrade grade) {
        // Gear comes in the chest's own rarity, whatever the table row says.
        for (const std::string& id : LootPools::Gear(tables, grade))
            items.push_back(Reward::Equipment(id, chest.rarity, 1, 1));
    };
    // In the table's order: a primal chest offers the primal runes, any other the rest, save iron below rare.
    const auto addRunes = [&](bool isPrimal) {
        const bool takesIron = LootPools::IsRarityValidForCategory(chest.runeRarity, RuneCategory::Iron);
        // For a primal chest takesIron makes no difference, as a primal rune is never iron.
        for (const RuneConfig& row : tables.runes)
            if ((row.category == RuneCategory::Primal) == isPrimal && (takesIron || row.category != RuneCategory::Iron))
                items.push_back(Reward::Rune(row.id, chest.runeRarity, 1));
    };

    switch (chest.kind) {
    case RewardKind::ChoiceChest: addGear(LootPools::GearGrade::Regular); break;
    case RewardKind::SgradeChoiceChest: addGear(LootPools::GearGrade::STier); break;
    case RewardKind::PrimalRuneChoiceChest: addRunes(true); break;
    case RewardKind::RuneChoiceChest: addRunes(false); break;
    case RewardKind::HeroShardChoiceChest:
        for (const std::string& id : LootPools::NormalHeroes(tables)) items.push_back(Reward::HeroShard(id, 1));
        break;
    // Any other kind of reward offers nothing, and the list stays empty.
    default: break;
    }
    return items;
}

std::vector<Reward> ChoiceChestService::Open(const Reward& chest, const std::vector<Reward>& picks) {
    std::vector<Reward> paidFor;
    // The amount is tested before RemoveOne, so no chest is lost once a pick is complete. With 4
    // chests and picks of 3 and 2, the first pick gets 3 units and the second gets 1.
    for (const Reward& pick : picks)
        for (int unit = 0; unit < pick.amount && RemoveOne(chest); ++unit) paidFor.push_back(pick.WithAmount(1));
    // Without chests or picks there is neither a grant nor an analytics event.
    if (paidFor.empty()) return {};

    const std::string source = FillRewardPattern(DescribeKind(chest.kind).earnType, chest);
    std::vector<Reward> granted = _deps.grants.Grant(paidFor, source);
    // Each entry of paidFor cost one chest, so its size is the number spent, even if the grant
    // returns fewer rewards.
    _deps.analytics.LogSpendEvent(source, "backpack", std::ssize(paidFor));
    return granted;
}

bool ChoiceChestService::RemoveOne(const Reward& chest) {
    if (chest.kind == RewardKind::HeroShardChoiceChest) return _deps.chests.RemoveHero(chest.kind);
    if (chest.runeRarity != RuneRarity::None) return _deps.chests.Remove(chest.kind, chest.runeRarity);
    return _deps.chests.Remove(chest.kind, chest.rarity);
}

} // namespace vg
