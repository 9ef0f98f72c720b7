/*
 * Sends starter pack activity as one analytics event, told apart by its type parameter, with the
 * tier's SKU supplied by the caller.
 */
#pragma once

#include "platform/analytics/IAnalyticsService.h"

#include <string>

namespace vg {

/// The starter pack's events, each naming the tier it concerns by its product.
class StarterPackAnalytics final {
public:
    static constexpr std::string_view EVENT_NAME = "starter_pack";

    struct Deps {
        IAnalyticsService& analytics;
    };
    explicit StarterPackAnalytics(Deps deps) : _deps(deps) {}

    void LogView(std::string_view offer) { Log("view", offer); }
    void LogInteractEquipment(std::string_view offer) { Log("interact_equipment", offer); }
    void LogInteractDay(std::string_view offer) { Log("interact_day", offer); }
    void LogTapBuy(std::string_view offer) { Log("tap_buy", offer); }

private:
    void Log(std::string_view type, std::string_view offer) {
        // Both views become owned strings here, so the text a caller passes need not outlive the
        // call to LogEvent.
        _deps.analytics.LogEvent(EVENT_NAME, {{"type", std::string(type)}, {"offer", std::string(offer)}});
    }

    Deps _deps;
};

} // namespace vg
