/*
 * Turns what happens in a tower run into "skyscraper" events that differ by their "type"
 * parameter. StartRun draws the id that ties a run's events together, and the log methods read it
 * through the shared head, so it must be called before the first of them. Tap and revive events
 * add their own details behind that head.
 */
#include "liveops/tower/TreasureTowerAnalytics.h"

#include "base/text/GuidSource.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {
namespace {

// The four parameters common to the whole family, returned as a new list that the caller may
// extend without touching another event.
AnalyticsParameters Head(std::string_view runId, int floor, std::string_view roomType, std::string_view type) {
    return {{"skyscraper_id", runId}, {"floor", floor}, {"room_type", roomType}, {"type", type}};
}

} // namespace

// Until the first call the id is empty. Quitting, failing or winning doesn't clear it, so without
// a new call the next run's events would carry the old id.
void TreasureTowerAnalytics::StartRun() { _runId = _deps.guids.NewGuid(); }

void TreasureTowerAnalytics::LogStart(int floor, std::string_view roomType) {
    _deps.analytics.LogEvent("skyscraper", Head(_runId, floor, roomType, "start"));
}

void TreasureTowerAnalytics::LogTapCrate(int floor, std::string_view roomType, int crateIndex,
                                         std::string_view rewardId, int rewardAmount) {
    AnalyticsParameters parameters = Head(_runId, floor, roomType, "tap_crate");
    parameters.insert(parameters.end(),
                      {{"crate_index", crateIndex}, {"reward_id", rewardId}, {"reward_amount", rewardAmount}});
    _deps.analytics.LogEvent("skyscraper", std::move(parameters));
}

// Unlike a crate tap, this names the crate but no reward.
void TreasureTowerAnalytics::LogTapEnemy(int floor, std::string_view roomType, int crateIndex) {
    AnalyticsParameters parameters = Head(_runId, floor, roomType, "tap_enemy");
    parameters.emplace_back("crate_index", crateIndex);
    _deps.analytics.LogEvent("skyscraper", std::move(parameters));
}

// A crate tap's details plus the gems spent: eight parameters in all, four from the head and four
// added here.
void TreasureTowerAnalytics::LogTapExtra(int floor, std::string_view roomType, int crateIndex,
                                         std::string_view rewardId, int rewardAmount, int gemSpent) {
    AnalyticsParameters parameters = Head(_runId, floor, roomType, "tap_extra");
    parameters.insert(parameters.end(), {{"crate_index", crateIndex},
                                         {"reward_id", rewardId},
                                         {"reward_amount", rewardAmount},
                                         {"gem_spent", gemSpent}});
    _deps.analytics.LogEvent("skyscraper", std::move(parameters));
}

// Carries the gems spent but no crate index, as a revive belongs to the floor.
void TreasureTowerAnalytics::LogRevive(int floor, std::string_view roomType, int gemSpent) {
    AnalyticsParameters parameters = Head(_runId, floor, roomType, "revive");
    parameters.emplace_back("gem_spent", gemSpent);
    _deps.analytics.LogEvent("skyscraper", std::move(parameters));
}

void TreasureTowerAnalytics::LogQuit(int floor, std::string_view roomType) {
    _deps.analytics.LogEvent("skyscraper", Head(_runId, floor, roomType, "quit"));
}

void TreasureTowerAnalytics::LogFail(int floor, std::string_view roomType) {
    _deps.analytics.LogEvent("skyscraper", Head(_runId, floor, roomType, "fail"));
}

void TreasureTowerAnalytics::LogWin(int floor, std::string_view roomType) {
    _deps.analytics.LogEvent("skyscraper", Head(_runId, floor, roomType, "win"));
}

} // namespace vg
