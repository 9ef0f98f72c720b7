#pragma once

#include <string_view>

namespace vg {

class IAnalyticsService;
struct PatrolRewardResult;

/// The patrol's one event, "patrol", for a claim and for each of the quick earnings.
class PatrolAnalytics final {
public:
    struct Deps {
        IAnalyticsService& analytics;
    };
    explicit PatrolAnalytics(Deps deps) : _deps(deps) {}

    /// `type` is "claim", "daily_instant_collect" or "rewarded_instant_collect".
    void LogPatrolEvent(std::string_view type, const PatrolRewardResult& rewards, std::string_view batchId);

private:
    Deps _deps;
};

} // namespace vg
