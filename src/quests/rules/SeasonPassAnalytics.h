/*
 * Builds the season pass's analytics events and sends them straight to the analytics service.
 * UpdateContext stores the season's identity, and every later event carries it, so it has to be
 * called before the first event of a season. Steps and claims share one event name and are told
 * apart by their type, while purchases go out under a name of their own.
 */
#pragma once

#include "platform/analytics/IAnalyticsService.h"

#include <string>

namespace vg {

/// The season pass's events, each with the season it belongs to.
class SeasonPassAnalytics final {
public:
    static constexpr std::string_view EVENT_NAME = "season_pass";
    static constexpr std::string_view PURCHASE_EVENT_NAME = "season_pass_purchase";

    struct Deps {
        IAnalyticsService& analytics;
    };
    explicit SeasonPassAnalytics(Deps deps) : _deps(deps) {}

    // Until the first call events go out with empty ids and index 0. The strings are taken by
    // value and kept, so the caller's own need not live on.
    void UpdateContext(std::string seasonId, std::string liveopsId, int seasonIndex) {
        _seasonId = std::move(seasonId);
        _liveopsId = std::move(liveopsId);
        _seasonIndex = seasonIndex;
    }

    // The pair is tested first, since either single test would also match an owner of both. Epic
    // alone gives "epic", and neither gives "free".
    static std::string_view GetPassState(bool hasEpic, bool hasLegendary) {
        if (hasEpic && hasLegendary) return "both";
        if (hasEpic) return "epic";
        return hasLegendary ? "legendary" : "free";
    }

    void LogReach(int rewardStep, std::string_view passState) { LogStep("reach", rewardStep, passState); }
    void LogTap(int rewardStep, std::string_view passState) { LogStep("tap", rewardStep, passState); }
    void LogClaimAll(int rewardStep, std::string_view passState) { LogStep("claim_all", rewardStep, passState); }
    void LogUnlockNow(int rewardStep, std::string_view passState) { LogStep("unlock_now", rewardStep, passState); }
    // Doesn't go through LogStep because it adds pass_type, the track claimed from, beside
    // pass_state, the passes held.
    void LogClaim(int rewardStep, std::string_view passType, std::string_view passState) {
        _deps.analytics.LogEvent(EVENT_NAME, {{"type", "claim"},
                                              {"season_id", _seasonId},
                                              {"season_unique_id", _liveopsId},
                                              {"season_index", _seasonIndex},
                                              {"reward_step", rewardStep},
                                              {"pass_type", passType},
                                              {"pass_state", passState}});
    }
    /// `type` is "attempt" or "buy".
    void LogPurchase(std::string_view type, std::string_view passType, int rewardStep) {
        // Carries no pass_state, unlike the step events.
        _deps.analytics.LogEvent(PURCHASE_EVENT_NAME, {{"type", type},
                                                       {"season_id", _seasonId},
                                                       {"season_unique_id", _liveopsId},
                                                       {"season_index", _seasonIndex},
                                                       {"pass_type", passType},
                                                       {"reward_step", rewardStep}});
    }

private:
    // The shared body of the events that differ only in type; a field added here reaches those
    // four, but not LogClaim or LogPurchase.
    void LogStep(std::string_view type, int rewardStep, std::string_view passState) {
        _deps.analytics.LogEvent(EVENT_NAME, {{"type", type},
                                              {"season_id", _seasonId},
                                              {"season_unique_id", _liveopsId},
                                              {"season_index", _seasonIndex},
                                              {"reward_step", rewardStep},
                                              {"pass_state", passState}});
    }

    // Holds a reference, so the analytics service must outlive this object.
    Deps _deps;
    std::string _seasonId;
    std::string _liveopsId;
    int _seasonIndex = 0;
};

} // namespace vg
