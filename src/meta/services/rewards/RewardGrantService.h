#pragma once

#include "base/container/Resolver.h"
#include "core/boot/BootListeners.h"
#include "meta/model/rewards/LootPools.h"
#include "meta/model/rewards/Reward.h"
#include "meta/model/rewards/RewardAccounts.h"
#include "meta/model/rewards/RewardSource.h"

#include <optional>
#include <string_view>

namespace vg {

class ChoiceChestDataRepo;
class EnergyRepo;
class EquipmentDataRepo;
class HeroDataRepo;
class IAnalyticsService;
class IPatrolService;
class InventoryDataRepo;
class ItemWheelDataRepo;
class PvpArenaDataRepo;
class Random;
class Router;
class RuneDataRepo;
class SheetDatabaseSo;
class TreasureHuntDataRepo;
class ZadireduBoardDataRepo;

/// The one place that credits rewards to the player. Showing them is the caller's business. What a random kind draws
/// from is taken from the tables at each completion of the configuration; until the first, such draws give nothing.
class RewardGrantService final : public IBootstrapConfigurationCompleted {
public:
    /// Ties together the analytics events of one payout.
    using BatchId = std::optional<std::string_view>;

    struct Deps {
        InventoryDataRepo& inventory;
        EquipmentDataRepo& equipment;
        EnergyRepo& energy;
        ChoiceChestDataRepo& chests;
        RuneDataRepo& runes;
        IPatrolService& patrol;
        IAnalyticsService& analytics;
        ItemWheelDataRepo& itemWheel;
        ZadireduBoardDataRepo& diceBoard;
        TreasureHuntDataRepo& treasureHunt;
        HeroDataRepo& heroes;
        PvpArenaDataRepo& arena;
        /// Tells an item that exists from one that doesn't.
        SheetDatabaseSo& sheets;
        Random& random;
        Router& router;
    };
    explicit RewardGrantService(Deps deps)
        : _deps(deps),
          _accounts{.inventory = deps.inventory,
                    .equipment = deps.equipment,
                    .energy = deps.energy,
                    .chests = deps.chests,
                    .runes = deps.runes,
                    .heroes = deps.heroes,
                    .itemWheel = deps.itemWheel,
                    .diceBoard = deps.diceBoard,
                    .treasureHunt = deps.treasureHunt,
                    .arena = deps.arena} {}

    /// Takes the pools of the random kinds from the tables anew.
    void OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig& remoteConfig) override;

    /// Returns what was really given: draws as the things drawn, patrol hours as coins, and nothing for a negative
    /// amount, a currency of amount 0 or an item that doesn't exist.
    std::vector<Reward> Grant(const std::vector<Reward>& rewards, std::string_view source, BatchId batchId = {});
    std::vector<Reward> Grant(const std::vector<Reward>& rewards, RewardSource source, BatchId batchId = {}) {
        return Grant(rewards, ToAnalyticsText(source), batchId);
    }

private:
    /// A reward of a kind that is given as it stands: credited, told and returned; the all-zero reward, which is no
    /// reward, where nothing was given.
    Reward GrantSingle(const Reward& reward, std::string_view source, BatchId batchId);
    /// Hours of the patrol's gold, as the coins that they come to now.
    Reward GrantPatrolCoin(int hours, std::string_view source, BatchId batchId);

    // The random kinds: one entry for each piece of gear or rune drawn, and one for each sort of scroll or shard.
    std::vector<Reward> GrantRandomEquipments(EquipmentRarity rarity, EquipmentType slot, int amount,
                                              std::string_view source, BatchId batchId);
    std::vector<Reward> GrantRandomAnyEquipments(EquipmentRarity rarity, int amount, std::string_view source,
                                                 BatchId batchId);
    std::vector<Reward> GrantRandomSgradeEquipments(EquipmentRarity rarity, int amount, std::string_view source,
                                                    BatchId batchId);
    std::vector<Reward> GrantRandomScrolls(int totalAmount, std::string_view source, BatchId batchId);
    std::vector<Reward> GrantRandomRunes(RuneRarity rarity, RuneCategory category, int amount, std::string_view source,
                                         BatchId batchId);
    std::vector<Reward> GrantRandomAnyRunes(RuneRarity rarity, int amount, std::string_view source, BatchId batchId);
    std::vector<Reward> GrantRandomPrimalRunes(RuneRarity rarity, int amount, std::string_view source, BatchId batchId);
    std::vector<Reward> GrantRandomHeroShards(HeroTier tier, int amount, std::string_view source, BatchId batchId);
    /// Draws what `promised` stands for, credits each thing drawn and tells once what it came to.
    std::vector<Reward> GrantDrawn(const Reward& promised, std::string_view source, BatchId batchId);

    bool NamesKnownItem(const Reward& reward) const;
    /// `quiet` leaves the line of what was given to the caller.
    void Credit(const Reward& reward, std::string_view source, BatchId batchId, bool quiet);

    Deps _deps;
    RewardAccounts _accounts;
    LootPools::Cache _pools;
};

} // namespace vg
