#pragma once

#include "platform/analytics/IAnalyticsService.h"

namespace vg {

/// Reports the claim of a quest, an achievement or an event's task.
class QuestsAnalytics final {
public:
    struct Deps {
        IAnalyticsService& analytics;
    };
    explicit QuestsAnalytics(Deps deps) : _deps(deps) {}

    /// `questType` names the family, such as "daily".
    void LogClaim(std::string_view questType, std::string_view questId, std::int64_t targetAmount) {
        _deps.analytics.LogEvent(
            "quests",
            {{"quest_type", questType}, {"quest_id", questId}, {"type", "claim"}, {"target_amount", targetAmount}});
    }

private:
    Deps _deps;
};

} // namespace vg
