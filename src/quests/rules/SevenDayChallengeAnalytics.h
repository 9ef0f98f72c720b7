/*
 * Sends one analytics event for both the completion and the claim of a challenge, with the type
 * field telling them apart.
 */
#pragma once

#include "platform/analytics/IAnalyticsService.h"

namespace vg {

/// The seven-day challenge's event, "sevenday_challenge".
class SevenDayChallengeAnalytics final {
public:
    struct Deps {
        IAnalyticsService& analytics;
    };
    explicit SevenDayChallengeAnalytics(Deps deps) : _deps(deps) {}

    void LogComplete(int currentDay, std::string_view questId, int questDay, int targetAmount) {
        Log("complete", currentDay, questId, questDay, targetAmount);
    }
    // The claim in SevenDayChallengeService passes the player's login day and the challenge's own
    // day, so a day 2 challenge claimed on day 5 has current_day 5 and quest_day 2.
    void LogClaim(int currentDay, std::string_view questId, int questDay, int targetAmount) {
        Log("claim", currentDay, questId, questDay, targetAmount);
    }

private:
    // Both public methods go through here, which keeps their fields identical.
    void Log(std::string_view type, int currentDay, std::string_view questId, int questDay, int targetAmount) {
        _deps.analytics.LogEvent("sevenday_challenge", {{"current_day", currentDay},
                                                        {"quest_id", questId},
                                                        {"quest_day", questDay},
                                                        {"type", type},
                                                        {"target_amount", targetAmount}});
    }

    Deps _deps;
};

} // namespace vg
