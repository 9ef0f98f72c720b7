#pragma once

#include <set>
#include <string>
#include <string_view>

namespace vg {

class IAnalyticsService;
class ILiveopsService;

/// The offer streams' events, each with the cycle of its stream.
class LimitedTimeOfferAnalytics final {
public:
    static constexpr std::string_view EVENT_NAME = "limited_time_offers";

    struct Deps {
        IAnalyticsService& analytics;
        const ILiveopsService& liveops;
    };
    explicit LimitedTimeOfferAnalytics(Deps deps) : _deps(deps) {}

    /// The stream's badge came into sight: reported once per run of the app, however often the lobby is rebuilt.
    void LogVisible(std::string_view liveOpsType);
    void LogView(std::string_view liveOpsType) { Log(liveOpsType, "view"); }
    void LogInteractItem(std::string_view liveOpsType, std::string_view offerId) {
        Log(liveOpsType, "interact_item", offerId);
    }
    void LogTapBuy(std::string_view liveOpsType, std::string_view offerId) { Log(liveOpsType, "tap_buy", offerId); }
    void LogTapAd(std::string_view liveOpsType, std::string_view offerId) { Log(liveOpsType, "tap_ad", offerId); }

private:
    void Log(std::string_view liveOpsType, std::string_view type, std::string_view offerId = {});

    Deps _deps;
    std::set<std::string, std::less<>> _visibleLogged;
};

} // namespace vg
