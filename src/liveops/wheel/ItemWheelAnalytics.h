#pragma once

#include "config/tables/RewardItem.h"

#include <string_view>
#include <vector>

namespace vg {

class IAnalyticsService;
class ILiveopsService;
class ItemWheelDataRepo;

/// The wheel's analytics: its opening and closing, every landed slot and every milestone claim, each with the
/// season's cycle and where the player's wheel stands at that moment.
class ItemWheelAnalytics final {
public:
    struct Deps {
        IAnalyticsService& analytics;
        const ItemWheelDataRepo& data;
        const ILiveopsService& liveops;
    };
    explicit ItemWheelAnalytics(Deps deps) : _deps(deps) {}

    void LogOpen() const { LogWheel("open"); }
    void LogClose() const { LogWheel("close"); }
    void LogSpin(std::string_view rewardId, int rewardAmount) const { LogLanding("land", rewardId, rewardAmount); }
    void LogMultiSpin(std::string_view rewardId, int rewardAmount) const {
        LogLanding("multi_land", rewardId, rewardAmount);
    }
    /// One event for each reward of the step.
    void LogMilestoneClaim(int spinsRequired, const std::vector<RewardItem>& rewards) const;

private:
    void LogWheel(std::string_view type) const;
    void LogLanding(std::string_view type, std::string_view rewardId, int rewardAmount) const;

    Deps _deps;
};

} // namespace vg
