#pragma once

#include "platform/analytics/AnalyticsParameter.h"

#include <optional>

namespace vg {

enum class EquipmentRarity;
enum class RuneRarity;

/// Reports what players do. It never fails its caller.
class IAnalyticsService {
public:
    using Text = std::string_view;
    /// Ties together the rewards of one payout. An absent id is left out of the event; an empty one is sent.
    using BatchId = std::optional<std::string_view>;

    virtual ~IAnalyticsService() = default;

    /// `analytics.LogEvent("rate_me", {{"type", "appear"}, {"level", 12}})`
    virtual void LogEvent(Text eventName, AnalyticsParameters parameters = {}) = 0;
    /// As `LogEvent`, from parameters that the caller keeps for its next event of the kind.
    virtual void LogBufferedEvent(Text eventName, const AnalyticsEventBuffer& parameters) {
        const auto kept = parameters.Parameters();
        LogEvent(eventName, AnalyticsParameters(kept.begin(), kept.end()));
    }
    /// Sets a user property. An empty key or value is ignored.
    virtual void SetCustomUserId(Text key, Text value) = 0;
    virtual void LogFirstLogin() = 0;

    // The events that several features send. All go through `LogEvent`.
    void LogEarnEvent(Text type, Text source, std::int64_t amount, BatchId batchId = std::nullopt);
    void LogSpendEvent(Text type, Text source, std::int64_t amount);
    void LogEvoEvent(Text type, Text evoType, int index);
    void LogRewardedVideoEvent(Text status, Text source);
    void LogInterstitialEvent(Text status, Text placement);
    void LogAdImpression(Text adSource, Text adFormat, Text adUnitName, double value, Text currency);
    void LogEquipmentEarn(Text source, EquipmentRarity rarity, Text itemId, BatchId batchId = std::nullopt);
    void LogRuneEarn(Text source, RuneRarity rarity, Text runeId, BatchId batchId = std::nullopt);
    void LogIAPRevenue(Text sku, Text currency, double amount, Text transactionId = {});
    void LogLevelUpEvent(int level, int rewardEnergy, int rewardGem);
    /// Durations are in seconds.
    void LogFunnelStep(Text name, int step, double individualDuration, double cumulativeDuration);
    void LogDailyRewardsEvent(Text type, int day, int milestoneCounter, Text rewardId, std::int64_t rewardAmount);
    /// The dice board's own events: the board's cycle and counters, then the cell or the milestone concerned.
    void LogVeilgateBoardEvent(Text id, int index, Text uniqueId, int seed, Text type, int diceCount,
                               int magicDiceCount, int pointCount, int fragmentCount, int x, int y, Text tileType,
                               int tileAmount);
    void LogVeilgateBoardMilestoneEvent(Text id, int index, Text uniqueId, int seed, int diceCount, int magicDiceCount,
                                        int pointCount, int fragmentCount, int milestonePoint, Text milestoneType,
                                        int milestoneAmount);
};

} // namespace vg
