#pragma once

#include "platform/analytics/IAnalyticsService.h"

#include <string>

namespace vg {

/// The piggy bank's event, with what the bank holds at that moment.
class PiggyBankAnalytics final {
public:
    static constexpr std::string_view EVENT_NAME = "piggy_bank";

    struct Deps {
        IAnalyticsService& analytics;
    };
    explicit PiggyBankAnalytics(Deps deps) : _deps(deps) {}

    /// `type` is "tap_icon", "progress", "overflow", "tap_purchase" or "last_chance_shown"; a negative
    /// `progressGemAmount` is left out.
    void LogEvent(std::string_view type, int piggyGemAmount, float percentFull, int progressGemAmount) {
        AnalyticsParameters parameters{
            {"type", std::string(type)}, {"piggy_gem_amount", piggyGemAmount}, {"percent_full", percentFull}};
        if (progressGemAmount >= 0) parameters.push_back({"progress_gem_amount", progressGemAmount});
        _deps.analytics.LogEvent(EVENT_NAME, std::move(parameters));
    }

private:
    Deps _deps;
};

} // namespace vg
