/*
 * Sends the offer streams' events to the analytics service. The public methods all end in Log,
 * which looks the stream's cycle up anew at each call, so an event carries the cycle current when
 * it is logged.
 */
#include "shop/offers/limited/LimitedTimeOfferAnalytics.h"

#include "data/events/ILiveopsService.h"
#include "data/events/LiveopsDataRepo.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {

void LimitedTimeOfferAnalytics::LogVisible(std::string_view liveOpsType) {
    // Asked every frame: the set learns a type only once.
    if (_visibleLogged.contains(liveOpsType)) return;
    // Marked by type and not by cycle, so a new cycle in the same run is not reported again.
    _visibleLogged.emplace(liveOpsType);
    Log(liveOpsType, "visible");
}

void LimitedTimeOfferAnalytics::Log(std::string_view liveOpsType, std::string_view type, std::string_view offerId) {
    const LiveopsCycleState cycle = _deps.liveops.GetCycleState(liveOpsType);
    AnalyticsParameters parameters{{"lto_id", cycle.seasonId},
                                   {"lto_index", cycle.displayIndex},
                                   {"lto_unique_id", cycle.liveopsId},
                                   {"type", std::string(type)}};
    // Left out for "visible" and "view", which concern the whole stream.
    if (!offerId.empty()) parameters.push_back({"offer", std::string(offerId)});
    _deps.analytics.LogEvent(EVENT_NAME, std::move(parameters));
}

} // namespace vg
