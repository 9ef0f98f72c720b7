#pragma once

#include "core/boot/BootListeners.h"
#include "meta/model/rewards/Reward.h"

#include <span>
#include <string_view>

namespace vg {

class Random;
class RewardFactory;
struct ChestRewardEntry;

/// Decides what the chests of a battle or a patrol hold. Each chest rolls once on the chest table and once on the
/// rune table, and either roll may give nothing. Granting is the caller's business.
class ChestRewardService final : public IBootstrapConfigurationCompleted {
public:
    struct Deps {
        RewardFactory& factory;
        Random& random;
    };
    explicit ChestRewardService(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig& remoteConfig) override;

    std::vector<Reward> GenerateRewardList(int normalChests, int goodChests, int rareChests, int epicChests);
    std::vector<Reward> GenerateRewardList(int chestCount, std::string_view chestTier);

    /// The lowest rarity of that colour; Normal for none.
    static EquipmentRarity ConvertBaseRarityToEquipmentRarity(EquipmentBaseRarity baseRarity);

private:
    using Table = std::vector<ChestRewardEntry>;
    struct Stack {
        std::string_view tier;
        int count;
    };

    std::vector<Reward> Open(std::span<const Stack> stacks);
    void Roll(const Table& table, std::string_view rowName, Stack stack, std::vector<Reward>& rewards);

    Deps _deps;
    const Table* _chestTable = nullptr;
    const Table* _runeTable = nullptr;
};

} // namespace vg
