/*
 * Pays rewards into the player's accounts and reports what was really given. Grant sends each
 * promised reward down one of two paths: random kinds are drawn from the loot pools in GrantDrawn,
 * and all others go through GrantSingle. Both paths end in Credit, which changes the accounts and
 * tells analytics. Only Grant publishes ItemGrantedCommand, so the narrower methods credit without
 * that signal. The pools are built in OnConfigCompleted, which has to come before the first random
 * grant.
 */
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

// Writes the log lines for a random reward, which Credit is told to leave out. The amounts are the
// promised ones, save for hero shards, where each hero gets a line with the amount given.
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
        // The size of the list stands for the number of scroll types, which counts on the draw
        // returning one entry for each type.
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

// Returns what the player got and not what was promised: a random reward is replaced by the items
// drawn for it, and patrol hours by coins. The result can therefore be longer or shorter than the
// input. The source and the batchId are passed through for analytics alone.
std::vector<Reward> RewardGrantService::Grant(const std::vector<Reward>& rewards, std::string_view source,
                                              BatchId batchId) {
    std::vector<Reward> granted;
    // Only a first guess at the size, since one random reward may add several entries.
    granted.reserve(rewards.size());
    const auto append = [&granted](std::vector<Reward> given) {
        for (Reward& reward : given) granted.push_back(std::move(reward));
    };
    for (const Reward& promised : rewards) {
        using enum RewardKind;
        switch (promised.kind) {
        case RandomEquipment:
            append(GrantRandomEquipments(promised.rarity, promised.equipmentType, promised.amount, source, batchId));
            break;
        case RandomAnyEquipmentWithRarity:
            append(GrantRandomAnyEquipments(promised.rarity, promised.amount, source, batchId));
            break;
        case RandomSgradeEquipment:
            append(GrantRandomSgradeEquipments(promised.rarity, promised.amount, source, batchId));
            break;
        case RandomScroll: append(GrantRandomScrolls(promised.amount, source, batchId)); break;
        case RandomRune:
            append(GrantRandomRunes(promised.runeRarity, promised.runeCategory, promised.amount, source, batchId));
            break;
        case RandomAnyRune: append(GrantRandomAnyRunes(promised.runeRarity, promised.amount, source, batchId)); break;
        case RandomPrimalRune:
            append(GrantRandomPrimalRunes(promised.runeRarity, promised.amount, source, batchId));
            break;
        case RandomHeroShard: append(GrantRandomHeroShards(HeroTier::Normal, promised.amount, source, batchId)); break;
        // A new random kind needs its own case above, or it would be credited as if it were a
        // plain item.
        default:
            // A refused reward comes back empty and is dropped here, as is one with nothing in it.
            if (Reward single = GrantSingle(promised, source, batchId); single.IsValid())
                granted.push_back(std::move(single));
        }
    }
    // Published after the whole list is credited, so that a listener to the first reward already
    // finds the accounts with all of them.
    for (const Reward& reward : granted) _deps.router.Publish(ItemGrantedCommand{reward});
    return granted;
}

void RewardGrantService::OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig&) {
    // Draws read these pools and not the tables, so a new sheet takes effect for random rewards
    // only once they are rebuilt.
    _pools = LootPools::Cache::Build(sheetDatabase);
}

Reward RewardGrantService::GrantSingle(const Reward& reward, std::string_view source, BatchId batchId) {
    // Checked before the kind is used to look up its description. A negative value turns into a
    // huge one in the cast and fails the same test. This relies on the kinds being numbered from
    // zero without gaps.
    if (static_cast<std::size_t>(reward.kind) >= EnumValues<RewardKind>.size()) {
        GameLogger::LogWarning("REWARDS", "[RewardGrant] Unknown reward kind: {0}", static_cast<int>(reward.kind));
        return {};
    }
    // Handled ahead of the checks below because its amount is in hours. The coins that come of it
    // have their own check.
    if (reward.kind == RewardKind::PatrolCoin) return GrantPatrolCoin(reward.amount, source, batchId);
    // A negative amount would take from the player what a payout is meant to give.
    if (reward.amount < 0) return {};
    // Has to come before Credit, so that an id missing from the tables never reaches the accounts.
    if (!NamesKnownItem(reward)) {
        GameLogger::LogWarning("REWARDS", "[RewardGrant] Unknown item: {0}", reward.itemId);
        return {};
    }
    // Nothing of a currency is still credited and reported, then left out of what was given.
    Credit(reward, source, batchId, false);
    return reward;
}

Reward RewardGrantService::GrantPatrolCoin(int hours, std::string_view source, BatchId batchId) {
    // The rate is read at the moment of the grant, so the same hours pay more or less as the
    // patrol's rate changes.
    const int hourlyCoins = _deps.patrol.CalculateAccumulatedRewards().hourlyCoins;
    // 3 hours at 200 an hour make 600 coins. From here on the reward is plain coins, which is also
    // what analytics and the caller get to see.
    const Reward coins = Reward::Coin(SaturatingMultiply(hours, hourlyCoins));
    if (coins.amount < 0) return {};
    // Quiet, because the line below says more, with the hours and the rate.
    Credit(coins, source, batchId, true);
    GameLogger::Log("REWARDS", "[RewardGrant] Granted {0} coins from patrol gold ({1} hours x {2}/hr)", coins.amount,
                    hours, hourlyCoins);
    return coins;
}

std::vector<Reward> RewardGrantService::GrantRandomEquipments(EquipmentRarity rarity, EquipmentType slot, int amount,
                                                              std::string_view source, BatchId batchId) {
    // Packs the arguments back into a promised reward, as the other random grants do, so that all
    // of them share the checks, credit and logging of GrantDrawn.
    return GrantDrawn(Reward::RandomEquipment(rarity, slot, amount), source, batchId);
}

std::vector<Reward> RewardGrantService::GrantRandomAnyEquipments(EquipmentRarity rarity, int amount,
                                                                 std::string_view source, BatchId batchId) {
    return GrantDrawn(Reward::RandomAnyEquipmentWithRarity(rarity, amount), source, batchId);
}

std::vector<Reward> RewardGrantService::GrantRandomSgradeEquipments(EquipmentRarity rarity, int amount,
                                                                    std::string_view source, BatchId batchId) {
    return GrantDrawn(Reward::RandomSgradeEquipment(rarity, amount), source, batchId);
}

std::vector<Reward> RewardGrantService::GrantRandomScrolls(int totalAmount, std::string_view source, BatchId batchId) {
    return GrantDrawn(Reward::RandomScroll(totalAmount), source, batchId);
}

std::vector<Reward> RewardGrantService::GrantRandomRunes(RuneRarity rarity, RuneCategory category, int amount,
                                                         std::string_view source, BatchId batchId) {
    return GrantDrawn(Reward::RandomRune(rarity, category, amount), source, batchId);
}

std::vector<Reward> RewardGrantService::GrantRandomAnyRunes(RuneRarity rarity, int amount, std::string_view source,
                                                            BatchId batchId) {
    return GrantDrawn(Reward::RandomAnyRune(rarity, amount), source, batchId);
}

std::vector<Reward> RewardGrantService::GrantRandomPrimalRunes(RuneRarity rarity, int amount, std::string_view source,
                                                               BatchId batchId) {
    return GrantDrawn(Reward::RandomPrimalRune(rarity, amount), source, batchId);
}

// Shards of the normal tier are the only ones that a random shard gives.
std::vector<Reward> RewardGrantService::GrantRandomHeroShards(HeroTier /*tier*/, int amount, std::string_view source,
                                                              BatchId batchId) {
    // The tier is not passed on, so a caller cannot choose another one through it.
    return GrantDrawn(Reward::RandomHeroShard(amount), source, batchId);
}

// Draws the items for one random reward and credits them one by one. The checks are those of
// GrantSingle, but an item that fails is skipped and the rest of the draw still counts.
std::vector<Reward> RewardGrantService::GrantDrawn(const Reward& promised, std::string_view source, BatchId batchId) {
    std::vector<Reward> given;
    for (Reward& reward : DrawRandomRewards(promised, _pools, _deps.random)) {
        if (reward.amount < 0) continue;
        if (!NamesKnownItem(reward)) {
            GameLogger::LogWarning("REWARDS", "[RewardGrant] Unknown item: {0}", reward.itemId);
            continue;
        }
        // Quiet, because LogDrawn sums up the whole draw. Credit must come before the move below,
        // which empties the reward.
        Credit(reward, source, batchId, true);
        // An item with nothing in it has been credited by now but is not reported as given.
        if (reward.IsValid()) given.push_back(std::move(reward));
    }
    LogDrawn(promised, given);
    return given;
}

// Looks up the id of kinds that name a row of a table. A new kind of that sort needs a case here,
// or the default lets any id through.
bool RewardGrantService::NamesKnownItem(const Reward& reward) const {
    const SheetDatabase& tables = _deps.sheets.database;
    switch (reward.kind) {
    case RewardKind::Equipment: return FindRow(tables.equipments, &EquipmentConfig::id, reward.itemId) != nullptr;
    case RewardKind::Rune: return FindRow(tables.runes, &RuneConfig::id, reward.itemId) != nullptr;
    case RewardKind::HeroShard: return FindRow(tables.heroes, &Hero::id, reward.itemId) != nullptr;
    default: return true;
    }
}

// Adds one reward to the accounts and then reports it. The early return for kinds without a credit
// function skips analytics and the log too, yet the callers still return such a reward as granted.
// With quiet set only the log line is left out, never the analytics.
void RewardGrantService::Credit(const Reward& reward, std::string_view source, BatchId batchId, bool quiet) {
    const RewardKindInfo& info = DescribeKind(reward.kind);
    // Kinds that the feature giving them credits itself pass through untold.
    if (!info.credit) return;
    info.credit(_accounts, reward);

    IAnalyticsService& analytics = _deps.analytics;
    // A kind with an earnType sends one event with the full amount. The others send one event per
    // copy, so 3 runes make 3 events, and an amount of zero makes none.
    if (!info.earnType.empty()) {
        analytics.LogEarnEvent(FillRewardPattern(info.earnType, reward), source, reward.amount, batchId);
    } else {
        for (int copy = 0; copy < reward.amount; ++copy) {
            // Whatever is not a rune is reported as equipment here, so a new credited kind needs
            // an earnType unless it is one of these two.
            if (reward.kind == RewardKind::Rune)
                analytics.LogRuneEarn(source, reward.runeRarity, reward.itemId, batchId);
            else
                analytics.LogEquipmentEarn(source, reward.rarity, reward.itemId, batchId);
        }
    }
    if (quiet || info.noun.empty()) return;
    const std::string noun = FillRewardPattern(info.noun, reward);
    // A noun that starts with "x " is joined to the number, as in "3x Name", while others get a
    // space, as in "3 coins".
    GameLogger::Log("REWARDS", "[RewardGrant] Granted {0}{1}{2}", reward.amount, noun.starts_with("x ") ? "" : " ",
                    noun);
}

} // namespace vg
