#pragma once

#include "base/math/Math.h"
#include "base/records/Reflect.h"
#include "config/tables/RewardItem.h"
#include "config/tables/ValueRanges.h"
#include "core/enums/PlayerSegment.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vg {

/// A bank that fills with kills and pays gems when it is bought.
struct PiggyBankConfig {
    bool isFeatureActive = false;
    std::string configName;
    int unlockLevel = 0;
    int enemyToGem = 0; ///< Kills for each gem.
    int fullGemAmount = 0;
    int startGemAmount = 0;
    int fullDurationMinutes = 2880;
    std::string productId;
    int lastChancePiggyCooldown = 0; ///< Minutes.
    int purchasePiggyCooldown = 0;   ///< Minutes.

    /// The gems in a bank that is `fill` (0 to 1) full. A fill beyond those ends counts as the nearer one.
    [[nodiscard]] int GetPayoutAt(float fill) const {
        const double share = std::isnan(fill) ? 0 : std::clamp(static_cast<double>(fill), 0.0, 1.0);
        return SaturatingCast(static_cast<float>((static_cast<double>(fullGemAmount) - startGemAmount) * share) +
                              static_cast<float>(startGemAmount));
    }
};
BOOST_DESCRIBE_STRUCT(PiggyBankConfig, (),
                      (isFeatureActive, configName, unlockLevel, enemyToGem, fullGemAmount, startGemAmount,
                       fullDurationMinutes, productId, lastChancePiggyCooldown, purchasePiggyCooldown))
VG_DESCRIBE_RANGES(PiggyBankConfig, {"unlockLevel", 0, ValueRanges::Levels}, {"enemyToGem", 1, ValueRanges::Amounts},
                   {"fullGemAmount", 0, ValueRanges::Amounts}, {"startGemAmount", 0, ValueRanges::Amounts},
                   {"fullDurationMinutes", 1, ValueRanges::Minutes},
                   {"lastChancePiggyCooldown", 0, ValueRanges::Minutes},
                   {"purchasePiggyCooldown", 0, ValueRanges::Minutes})

/// One tier of the starter pack.
struct OfferConfig {
    std::string sku;
    int giftValue = 0;
    std::vector<DayRewards> dailyRewards;
};
BOOST_DESCRIBE_STRUCT(OfferConfig, (), (sku, giftValue, dailyRewards))
VG_DESCRIBE_RANGES(OfferConfig, {"giftValue", 0, ValueRanges::Amounts}, {"dailyRewards", 0, ValueRanges::Days})

struct StarterPackConfig {
    bool isEnabled = false;
    int triggerStartLevel = 0;
    int offerDurationDays = 0;
    int autoPopupCooldownHours = 0;
    std::vector<OfferConfig> tierConfigs;
};
BOOST_DESCRIBE_STRUCT(StarterPackConfig, (),
                      (isEnabled, triggerStartLevel, offerDurationDays, autoPopupCooldownHours, tierConfigs))
VG_DESCRIBE_RANGES(StarterPackConfig, {"triggerStartLevel", 0, ValueRanges::Levels},
                   {"offerDurationDays", 1, ValueRanges::Days}, {"autoPopupCooldownHours", 0, ValueRanges::Hours},
                   {"tierConfigs", 0, ValueRanges::Entries})

/// The three passes: ad-free, monthly card and booster.
struct MonthlyCardConfig {
    bool isEnabled = false;
    int triggerStartLevel = 1;
    std::string adFreeSku;
    std::string monthlyCardSku;
    std::string veilgateBoosterSku;
    int dailyFreeGems = 200;
    int dailyFreeBetterKey = 1;
    int dailyFreeExtraReroll = 1;
    int veilgateBoosterExtraEnergy = 30;
    float veilgateBoosterExtraPercentage = 0.2f;
    int purchaseRewardGems = 300;
};
BOOST_DESCRIBE_STRUCT(MonthlyCardConfig, (),
                      (isEnabled, triggerStartLevel, adFreeSku, monthlyCardSku, veilgateBoosterSku, dailyFreeGems,
                       dailyFreeBetterKey, dailyFreeExtraReroll, veilgateBoosterExtraEnergy,
                       veilgateBoosterExtraPercentage, purchaseRewardGems))
VG_DESCRIBE_RANGES(MonthlyCardConfig, {"triggerStartLevel", 0, ValueRanges::Levels},
                   {"dailyFreeGems", 0, ValueRanges::Amounts}, {"dailyFreeBetterKey", 0, ValueRanges::Amounts},
                   {"dailyFreeExtraReroll", 0, ValueRanges::Amounts}, {"veilgateBoosterExtraEnergy", 0, 9'999},
                   {"veilgateBoosterExtraPercentage", 0, ValueRanges::Factor},
                   {"purchaseRewardGems", 0, ValueRanges::Amounts})

/// One chapter pack.
struct PackTierConfig {
    std::string sku;
    int unlockChapter = 0;
    int visibleValue = 0;
    std::vector<RewardItem> rewards;
};
BOOST_DESCRIBE_STRUCT(PackTierConfig, (), (sku, unlockChapter, visibleValue, rewards))
VG_DESCRIBE_RANGES(PackTierConfig, {"unlockChapter", 0, ValueRanges::Levels}, {"visibleValue", 0, ValueRanges::Amounts},
                   {"rewards", 0, ValueRanges::Entries})

/// Pack indexes, both ends included.
struct SegmentPackRange {
    PlayerSegment segment = PlayerSegment::Nonpayer;
    int minPackIndex = 0;
    int maxPackIndex = 0;
};
BOOST_DESCRIBE_STRUCT(SegmentPackRange, (), (segment, minPackIndex, maxPackIndex))
VG_DESCRIBE_RANGES(SegmentPackRange, {"minPackIndex", 0, ValueRanges::Entries},
                   {"maxPackIndex", 0, ValueRanges::Entries})

struct ChapterPackConfig {
    bool isEnabled = true;
    std::vector<PackTierConfig> packs;
    std::vector<SegmentPackRange> segmentPackFilterRanges; ///< What a segment may be offered; empty allows all.
    std::vector<SegmentPackRange> segmentPackRanges;       ///< Where the page shown first is drawn from.
};
BOOST_DESCRIBE_STRUCT(ChapterPackConfig, (), (isEnabled, packs, segmentPackFilterRanges, segmentPackRanges))
VG_DESCRIBE_RANGES(ChapterPackConfig, {"packs", 0, ValueRanges::Entries},
                   {"segmentPackFilterRanges", 0, ValueRanges::Entries}, {"segmentPackRanges", 0, ValueRanges::Entries})

/// Packs of revival coins, which grow with the number already bought.
struct RevivalPackConfig {
    bool enabled = false;
    int minLevel = 2;
    int coinRewardAmount = 2;
    int coinRewardAmount2 = 5;
    int coinRewardAmount3 = 11;
    int tier2Threshold = 2;
    int tier3Threshold = 4;
};
BOOST_DESCRIBE_STRUCT(RevivalPackConfig, (),
                      (enabled, minLevel, coinRewardAmount, coinRewardAmount2, coinRewardAmount3, tier2Threshold,
                       tier3Threshold))
VG_DESCRIBE_RANGES(RevivalPackConfig, {"minLevel", 0, ValueRanges::Levels},
                   {"coinRewardAmount", 0, ValueRanges::Amounts}, {"coinRewardAmount2", 0, ValueRanges::Amounts},
                   {"coinRewardAmount3", 0, ValueRanges::Amounts}, {"tier2Threshold", 0, ValueRanges::Times},
                   {"tier3Threshold", 0, ValueRanges::Times})

struct TreasureTowerPackConfig {
    std::string sku;
    int visibleValue = 0;
    std::vector<RewardItem> rewards;
};
BOOST_DESCRIBE_STRUCT(TreasureTowerPackConfig, (), (sku, visibleValue, rewards))
VG_DESCRIBE_RANGES(TreasureTowerPackConfig, {"visibleValue", 0, ValueRanges::Amounts},
                   {"rewards", 0, ValueRanges::Entries})

/// Gem packs for a player who runs short in the tower.
struct TreasureTowerRemoteConfig {
    std::vector<TreasureTowerPackConfig> packConfigs;
};
BOOST_DESCRIBE_STRUCT(TreasureTowerRemoteConfig, (), (packConfigs))
VG_DESCRIBE_RANGES(TreasureTowerRemoteConfig, {"packConfigs", 0, ValueRanges::Entries})

} // namespace vg
