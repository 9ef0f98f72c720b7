#pragma once

#include <string>
#include <string_view>

namespace vg {

class GuidSource;
class IAnalyticsService;

/// The tower's one event family, "skyscraper", each event marked with its run.
class TreasureTowerAnalytics final {
public:
    struct Deps {
        IAnalyticsService& analytics;
        GuidSource& guids;
    };
    explicit TreasureTowerAnalytics(Deps deps) : _deps(deps) {}

    /// A new run id, before the run's first event.
    void StartRun();
    void LogStart(int floor, std::string_view roomType);
    void LogTapCrate(int floor, std::string_view roomType, int crateIndex, std::string_view rewardId, int rewardAmount);
    void LogTapEnemy(int floor, std::string_view roomType, int crateIndex);
    void LogTapExtra(int floor, std::string_view roomType, int crateIndex, std::string_view rewardId, int rewardAmount,
                     int gemSpent);
    void LogRevive(int floor, std::string_view roomType, int gemSpent);
    void LogQuit(int floor, std::string_view roomType);
    void LogFail(int floor, std::string_view roomType);
    void LogWin(int floor, std::string_view roomType);

private:
    Deps _deps;
    std::string _runId;
};

} // namespace vg
