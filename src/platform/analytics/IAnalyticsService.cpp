/*
 * Builds the parameter lists of the events that several features share, and hands each to the
 * virtual LogEvent, where the implementing class decides on filtering and delivery. The methods
 * keep no state and need no order of calls. The event names are literals here, and
 * AnalyticsService compares them exactly with its whitelist, so renaming one also changes whether
 * it gets through.
 */
#include "platform/analytics/IAnalyticsService.h"

#include "base/records/EnumNames.h"
#include "core/enums/EquipmentEnums.h"
#include "core/enums/RuneEnums.h"

#include <cmath>

namespace vg {
namespace {

// Sent with each ad impression as "ad_platform"; the caller's own network name goes separately, as
// "ad_source".
constexpr std::string_view AdPlatform = "house";

// Takes the list by value, so a caller's temporary can be extended and returned. With an id of
// "b1", a list of type, source and amount comes back with a fourth entry, "batch_id", at the end;
// without one it comes back unchanged.
AnalyticsParameters WithBatch(AnalyticsParameters parameters, IAnalyticsService::BatchId batchId) {
    // Tests presence, not content, which is what lets an empty id through.
    if (batchId) parameters.emplace_back("batch_id", *batchId);
    return parameters;
}

/// Halves go to the even neighbour.
double ToHundredths(double seconds) { return std::nearbyint(seconds * 100) / 100; }

} // namespace

void IAnalyticsService::LogEarnEvent(Text type, Text source, std::int64_t amount, BatchId batchId) {
    LogEvent("econ_earn", WithBatch({{"type", type}, {"source", source}, {"amount", amount}}, batchId));
}

// The amount goes out with the sign the caller gave it; only the event name tells a spend from an
// earn.
void IAnalyticsService::LogSpendEvent(Text type, Text source, std::int64_t amount) {
    LogEvent("econ_spend", {{"type", type}, {"source", source}, {"amount", amount}});
}

void IAnalyticsService::LogEvoEvent(Text type, Text evoType, int index) {
    LogEvent("evo", {{"type", type}, {"evo_type", evoType}, {"index", index}});
}

void IAnalyticsService::LogRewardedVideoEvent(Text status, Text source) {
    LogEvent("rewarded_video", {{"status", status}, {"source", source}});
}

// The placement is sent under "source", the same key that the rewarded video event uses.
void IAnalyticsService::LogInterstitialEvent(Text status, Text placement) {
    LogEvent("interstitial", {{"status", status}, {"source", placement}});
}

// The value is passed on unrounded, since a single impression can earn a small fraction of a
// currency unit.
void IAnalyticsService::LogAdImpression(Text adSource, Text adFormat, Text adUnitName, double value, Text currency) {
    LogEvent("ad_impression", {{"ad_platform", AdPlatform},
                               {"ad_source", adSource},
                               {"ad_format", adFormat},
                               {"ad_unit_name", adUnitName},
                               {"value", value},
                               {"currency", currency}});
}

// The rarity goes out as the name of its enumerator, so renaming one changes the data sent.
void IAnalyticsService::LogEquipmentEarn(Text source, EquipmentRarity rarity, Text itemId, BatchId batchId) {
    LogEvent("equipment_earn",
             WithBatch({{"source", source}, {"rarity", EnumName(rarity)}, {"item", itemId}}, batchId));
}

// Same shape as the equipment event, but the id's key is "rune" instead of "item".
void IAnalyticsService::LogRuneEarn(Text source, RuneRarity rarity, Text runeId, BatchId batchId) {
    LogEvent("rune_earn", WithBatch({{"source", source}, {"rarity", EnumName(rarity)}, {"rune", runeId}}, batchId));
}

// Unlike a batch id, a transaction id left at its default is still sent, as an empty text.
void IAnalyticsService::LogIAPRevenue(Text sku, Text currency, double amount, Text transactionId) {
    LogEvent("iap_revenue",
             {{"sku", sku}, {"currency", currency}, {"amount", amount}, {"transaction_id", transactionId}});
}

void IAnalyticsService::LogLevelUpEvent(int level, int rewardEnergy, int rewardGem) {
    LogEvent("level_up", {{"level", level}, {"reward_energy", rewardEnergy}, {"reward_gem", rewardGem}});
}

// Each duration is rounded on its own, so steps may not add up to the total: two steps of 0.125 s
// are each sent as 0.12, while their total is sent as 0.25.
void IAnalyticsService::LogFunnelStep(Text name, int step, double individualDuration, double cumulativeDuration) {
    LogEvent("load_funnel", {{"step", step},
                             {"name", name},
                             {"duration", ToHundredths(individualDuration)},
                             {"total_duration", ToHundredths(cumulativeDuration)}});
}

void IAnalyticsService::LogDailyRewardsEvent(Text type, int day, int milestoneCounter, Text rewardId,
                                             std::int64_t rewardAmount) {
    LogEvent("daily_rewards", {{"type", type},
                               {"day", day},
                               {"milestone_counter", milestoneCounter},
                               {"reward_id", rewardId},
                               {"reward_amount", rewardAmount}});
}

// Many neighbouring arguments are plain ints, so the compiler accepts two that are swapped; check
// the order at each call.
void IAnalyticsService::LogVeilgateBoardEvent(Text id, int index, Text uniqueId, int seed, Text type, int diceCount,
                                              int magicDiceCount, int pointCount, int fragmentCount, int x, int y,
                                              Text tileType, int tileAmount) {
    LogEvent("veilgate_board_event", {{"veilgate_board_id", id},
                                      {"veilgate_board_index", index},
                                      {"veilgate_board_unique_id", uniqueId},
                                      {"veilgate_board_seed", seed},
                                      {"type", type},
                                      {"dice_count", diceCount},
                                      {"magic_dice_count", magicDiceCount},
                                      {"point_count", pointCount},
                                      {"fragment_count", fragmentCount},
                                      {"x_coordinate", x},
                                      {"y_coordinate", y},
                                      {"tile_type", tileType},
                                      {"tile_amount", tileAmount}});
}

// The first eight arguments but for the type match the board event's keys, so both kinds can be
// matched by board. The type is always "claim" here, where the board event takes it from the
// caller.
void IAnalyticsService::LogVeilgateBoardMilestoneEvent(Text id, int index, Text uniqueId, int seed, int diceCount,
                                                       int magicDiceCount, int pointCount, int fragmentCount,
                                                       int milestonePoint, Text milestoneType, int milestoneAmount) {
    LogEvent("veilgate_board_milestone", {{"veilgate_board_id", id},
                                          {"veilgate_board_index", index},
                                          {"veilgate_board_unique_id", uniqueId},
                                          {"veilgate_board_seed", seed},
                                          {"type", "claim"},
                                          {"dice_count", diceCount},
                                          {"magic_dice_count", magicDiceCount},
                                          {"point_count", pointCount},
                                          {"fragment_count", fragmentCount},
                                          {"milestone_point", milestonePoint},
                                          {"milestone_type", milestoneType},
                                          {"milestone_amount", milestoneAmount}});
}

} // namespace vg
