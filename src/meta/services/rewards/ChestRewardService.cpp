/*
 * Rolls the contents of chests from two weighted tables, one for ordinary loot and one for runes.
 * OnConfigCompleted picks the source of each table, and both GenerateRewardList overloads turn
 * their arguments into stacks of a tier and a count for Open. Open sends every stack through Roll,
 * first on the chest table and then on the rune table, so rune rewards come last in the list.
 */
#include "meta/services/rewards/ChestRewardService.h"

#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/SheetDatabase.h"
#include "meta/model/items/RarityLadder.h"
#include "meta/services/rewards/RewardFactory.h"

#include <algorithm>
#include <array>

namespace vg {

void ChestRewardService::OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig& remoteConfig) {
    const LootConfig& loot = remoteConfig.lootConfig;
    // Each table is replaced as a whole or not at all. These are pointers and not copies, so the
    // sheet and the remote config must stay in place for as long as chests are opened.
    _chestTable = loot.chestConfig.empty() ? &sheetDatabase.chestRewards : &loot.chestConfig;
    _runeTable = loot.additionalChestConfig.empty() ? &sheetDatabase.runeChestRewards : &loot.additionalChestConfig;

    const auto origin = [](const Table& remote) { return remote.empty() ? "sheet" : "lootConfig"; };
    GameLogger::Log("CHEST", "[ChestRewardService] Loot tables - chests:{0} runes:{1}", origin(loot.chestConfig),
                    origin(loot.additionalChestConfig));
}

std::vector<Reward> ChestRewardService::GenerateRewardList(int normalChests, int goodChests, int rareChests,
                                                           int epicChests) {
    const Stack stacks[] = {{"chest_common", normalChests},
                            {"chest_good", goodChests},
                            {"chest_rare", rareChests},
                            {"chest_epic", epicChests}};
    return Open(stacks);
}

std::vector<Reward> ChestRewardService::GenerateRewardList(int chestCount, std::string_view chestTier) {
    // The temporary array lives until Open returns, which is as long as the span over it is
    // needed.
    return Open(std::array{Stack{chestTier, chestCount}});
}

EquipmentRarity ChestRewardService::ConvertBaseRarityToEquipmentRarity(EquipmentBaseRarity baseRarity) {
    // Lifts anything below Normal up to it, which relies on the order of the EquipmentRarity
    // values.
    return std::max(ToPlainRarity(baseRarity), EquipmentRarity::Normal);
}

std::vector<Reward> ChestRewardService::Open(std::span<const Stack> stacks) {
    std::vector<Reward> rewards;
    // Both pointers are set together, so this one check covers the rune table too.
    if (!_chestTable) return rewards;
    for (const Stack& stack : stacks) Roll(*_chestTable, "ChestRewardEntry", stack, rewards);
    if (_runeTable->empty()) return rewards;
    for (const Stack& stack : stacks) Roll(*_runeTable, "RuneChestRewardEntry", stack, rewards);
    return rewards;
}

void ChestRewardService::Roll(const Table& table, std::string_view rowName, Stack stack, std::vector<Reward>& rewards) {
    if (stack.count <= 0) return;
    std::vector<const ChestRewardEntry*> rows;
    // Rows without a rewardId are left out before the roll, so their weight does not move the rows
    // after them.
    for (const ChestRewardEntry& row : table)
        if (row.chestTier == stack.tier && !row.rewardId.empty()) rows.push_back(&row);
    if (rows.empty()) {
        GameLogger::LogWarning("CHEST", "No {0} with rewardId for tier {1}", rowName, stack.tier);
        return;
    }

    for (int chest = 0; chest < stack.count; ++chest) {
        const float roll = _deps.random.Range(0.f, 100.f);
        float reach = 0;
        for (const ChestRewardEntry* row : rows) {
            // Weights are percentages added up in row order. With weights 30 and 50, a roll of 25
            // gives the first row, 60 the second, and 90 passes both and gives nothing. Rows that
            // start at a sum of 100 or more are out of reach.
            reach += row->weight;
            if (roll >= reach) continue;
            rewards.push_back(_deps.factory.Create(RewardItem{row->rewardId, row->amount}));
            break;
        }
    }
}

} // namespace vg
