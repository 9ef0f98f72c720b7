#include "meta/services/rewards/RewardGrantService.h"

#include "base/log/GameLogger.h"
#include "base/math/Math.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/FindRow.h"
#include "config/tables/HeroRows.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "meta/model/rewards/IPatrolService.h"
#include "meta/model/rewards/RewardDraws.h"
#include "meta/model/rewards/RewardKinds.h"
#include "platform/analytics/IAnalyticsService.h"

#include <algorithm>

namespace vg {

namespace {

/// Draws and patrol hours say once what they came to, in place of a line for each thing given.
bool IsToldWhole(RewardKind kind) {
    using enum RewardKind;
    switch (kind) {
    case PatrolCoin:
    case RandomEquipment:
    case RandomAnyEquipmentWithRarity:
    case RandomSgradeEquipment:
    case RandomScroll:
    case RandomRune:
    case RandomAnyRune:
    case RandomPrimalRune:
    case RandomHeroShard: return true;
    default: return false;
    }
}

void LogDrawn(const Reward& promised, const std::vector<Reward>& given) {
    constexpr std::string_view Tag = "REWARDS";
    const int amount = promised.amount;
    if (amount <= 0) return;
    using enum RewardKind;
    switch (promised.kind) {
    case RandomEquipment:
        if (!given.empty())
            GameLogger::Log(Tag, "[RewardGrant] Granted {0} random {1} {2} equipment(s)", amount,
                            EnumName(promised.rarity), EnumName(promised.equipmentType));
        return;
    case RandomAnyEquipmentWithRarity:
        return GameLogger::Log(Tag, "[RewardGrant] Granted {0} random {1} equipment(s) from any slot", amount,
                               EnumName(promised.rarity));
    case RandomSgradeEquipment:
        return GameLogger::Log(Tag, "[RewardGrant] Granted {0} random S-grade {1} equipment(s)", amount,
                               EnumName(promised.rarity));
    case RandomScroll:
        return GameLogger::Log(Tag, "[RewardGrant] Granted {0} random scrolls across {1} types", amount, given.size());
    case RandomRune:
        if (!given.empty())
            GameLogger::Log(Tag, "[RewardGrant] Granted {0} random {1} {2} rune(s)", amount,
                            EnumName(promised.runeRarity), EnumName(promised.runeCategory));
        return;
    case RandomAnyRune:
        return GameLogger::Log(Tag, "[RewardGrant] Granted {0} random {1} rune(s) from non-primal categories", amount,
                               EnumName(promised.runeRarity));
    case RandomPrimalRune:
        if (!given.empty())
            GameLogger::Log(Tag, "[RewardGrant] Granted {0} random {1} primal rune(s)", amount,
                            EnumName(promised.runeRarity));
        return;
    case RandomHeroShard:
        for (const Reward& shards : given)
            GameLogger::Log(Tag, "[RewardGrant] Granted {0} random {1}-tier shard(s) for {2}", shards.amount, "Normal",
                            shards.itemId);
        return;
    default: return;
    }
}

} // namespace

std::vector<Reward> RewardGrantService::Grant(const std::vector<Reward>& rewards, std::string_view source,
                                              BatchId batchId) {
    std::vector<Reward> granted;
    granted.reserve(rewards.size());
    for (const Reward& promised : rewards) {
        if (static_cast<std::size_t>(promised.kind) >= EnumValues<RewardKind>.size()) {
            GameLogger::LogWarning("REWARDS", "[RewardGrant] Unknown reward kind: {0}",
                                   static_cast<int>(promised.kind));
            continue;
        }
        const bool toldWhole = IsToldWhole(promised.kind);
        std::vector<Reward> given;
        for (Reward& reward : Resolve(promised)) {
            // A negative amount would take from the player what a payout is meant to give.
            if (reward.amount < 0) continue;
            if (!NamesKnownItem(reward)) {
                GameLogger::LogWarning("REWARDS", "[RewardGrant] Unknown item: {0}", reward.itemId);
                continue;
            }
            // Nothing of a currency is still credited and reported, then left out of what was given.
            Credit(reward, source, batchId, toldWhole);
            if (promised.kind == RewardKind::PatrolCoin)
                GameLogger::Log("REWARDS", "[RewardGrant] Granted {0} coins from patrol gold ({1} hours x {2}/hr)",
                                reward.amount, promised.amount, _deps.patrol.CalculateAccumulatedRewards().hourlyCoins);
            if (reward.IsValid()) given.push_back(std::move(reward));
        }
        LogDrawn(promised, given);
        for (Reward& reward : given) granted.push_back(std::move(reward));
    }
    for (const Reward& reward : granted) _deps.router.Publish(ItemGrantedCommand{reward});
    return granted;
}

void RewardGrantService::OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig&) {
    _pools = LootPools::Cache::Build(sheetDatabase);
}

std::vector<Reward> RewardGrantService::Resolve(const Reward& reward) {
    if (reward.kind != RewardKind::PatrolCoin) return DrawRandomRewards(reward, _pools, _deps.random);
    return {Reward::Coin(SaturatingMultiply(reward.amount, _deps.patrol.CalculateAccumulatedRewards().hourlyCoins))};
}

bool RewardGrantService::NamesKnownItem(const Reward& reward) const {
    const SheetDatabase& tables = _deps.sheets.database;
    switch (reward.kind) {
    case RewardKind::Equipment: return FindRow(tables.equipments, &EquipmentConfig::id, reward.itemId) != nullptr;
    case RewardKind::Rune: return FindRow(tables.runes, &RuneConfig::id, reward.itemId) != nullptr;
    case RewardKind::HeroShard: return FindRow(tables.heroes, &Hero::id, reward.itemId) != nullptr;
    default: return true;
    }
}

void RewardGrantService::Credit(const Reward& reward, std::string_view source, BatchId batchId, bool quiet) {
    const RewardKindInfo& info = DescribeKind(reward.kind);
    // Kinds that the feature giving them credits itself pass through untold.
    if (!info.credit) return;
    info.credit(_accounts, reward);

    IAnalyticsService& analytics = _deps.analytics;
    if (!info.earnType.empty()) {
        analytics.LogEarnEvent(FillRewardPattern(info.earnType, reward), source, reward.amount, batchId);
    } else {
        for (int copy = 0; copy < reward.amount; ++copy) {
            if (reward.kind == RewardKind::Rune)
                analytics.LogRuneEarn(source, reward.runeRarity, reward.itemId, batchId);
            else
                analytics.LogEquipmentEarn(source, reward.rarity, reward.itemId, batchId);
        }
    }
    if (quiet || info.noun.empty()) return;
    const std::string noun = FillRewardPattern(info.noun, reward);
    GameLogger::Log("REWARDS", "[RewardGrant] Granted {0}{1}{2}", reward.amount, noun.starts_with("x ") ? "" : " ",
                    noun);
}

} // namespace vg
