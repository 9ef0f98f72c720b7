/*
 * Turns each step of the race's funnel into one analytics event, with the attempt id kept from
 * pressing start until the score is sent.
 */
#include "liveops/race/RushArenaAnalytics.h"

#include "platform/analytics/IAnalyticsService.h"

namespace vg {

void RushArenaAnalytics::LogStartAttempt() {
    _attemptId = _ids.NewGuid();
    Send("start_attempt", _attemptId);
}

void RushArenaAnalytics::LogSubmitScore(std::string_view gameId, int score) {
    Send("submit_score", _attemptId, gameId, score);
    // Cleared only after sending, because the event still needs the id.
    _attemptId.clear();
}

void RushArenaAnalytics::Send(std::string_view type, std::string_view attemptId, std::string_view gameId,
                              std::optional<int> score) {
    AnalyticsParameters parameters{{"type", type}};
    const auto add = [&](std::string_view name, const std::string& value) {
        // Unknown ids are left out rather than sent empty; a score of 0 still goes out.
        if (!value.empty()) parameters.emplace_back(name, value);
    };
    add("period_id", _periodId ? _periodId() : std::string());
    add("daily_id", _dailyId ? _dailyId() : std::string());
    add("attempt_id", std::string(attemptId));
    add("game_id", std::string(gameId));
    if (score) parameters.emplace_back("score", *score);
    _deps.analytics.LogEvent("rush_arena", std::move(parameters));
}

} // namespace vg
