#include "meta/services/rewards/RewardGrantService.h"

#include "base/log/GameLogger.h"
#include "base/math/Math.h"
#include "base/signals/Router.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/FindRow.h"
#include "config/tables/HeroRows.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "meta/model/rewards/IPatrolService.h"
#include "meta/model/rewards/RewardDraws.h"
#include "meta/model/rewards/RewardKinds.h"
#include "meta/services/rewards/RewardPayer.h"
#include "platform/analytics/IAnalyticsService.h"

#include <algorithm>

namespace vg {

std::vector<Reward> RewardGrantService::Grant(const std::vector<Reward>& rewards, std::string_view source,
                                              BatchId batchId) {
    std::vector<Reward> granted;
    for (const Reward& promised : rewards) {
        for (Reward& reward : Resolve(promised)) {
            if (reward.amount <= 0) continue;
            if (!NamesKnownItem(reward)) {
                GameLogger::LogWarning("REWARDS", "[RewardGrant] Unknown item: {0}", reward.itemId);
                continue;
            }
            Credit(reward, source, batchId);
            granted.push_back(std::move(reward));
        }
    }
    for (const Reward& reward : granted) _deps.router.Publish(ItemGrantedCommand{reward});
    return granted;
}

std::vector<Reward> RewardGrantService::Resolve(const Reward& reward) {
    if (reward.kind != RewardKind::PatrolCoin) return DrawRandomRewards(reward, _deps.sheets.database, _deps.random);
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

void RewardGrantService::Credit(const Reward& reward, std::string_view source, BatchId batchId) {
    const RewardKindInfo& info = DescribeKind(reward.kind);
    if (info.credit)
        info.credit(_deps.accounts, reward);
    else if (std::ranges::none_of(_deps.payers, [&](IRewardPayer* payer) { return payer->TryPay(reward); }))
        return;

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
    const std::string noun = FillRewardPattern(info.noun, reward);
    GameLogger::Log("REWARDS", "[RewardGrant] Granted {0}{1}{2}", reward.amount, noun.starts_with("x ") ? "" : " ",
                    noun);
}

} // namespace vg
