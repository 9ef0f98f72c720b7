#pragma once

#include "config/remote/BoardEventSettings.h"
#include "meta/model/rewards/Reward.h"
#include "platform/analytics/AnalyticsParameter.h"

#include <string>
#include <string_view>
#include <vector>

namespace vg {

class IAnalyticsService;
class ILiveopsService;
class ZadireduBoardDataRepo;
class ZadireduBoardService;

/// The dice board's analytics: the board opened and closed, each landing, and each milestone claimed on the board,
/// each with the season's cycle and the player's counters as stored at that moment.
class ZadireduBoardAnalytics final {
public:
    struct Deps {
        IAnalyticsService& analytics;
        const ZadireduBoardDataRepo& data;
        ZadireduBoardService& board;
        const ILiveopsService& liveops;
    };
    explicit ZadireduBoardAnalytics(Deps deps) : _deps(deps) {}

    void LogOpen();
    void LogClose();
    void LogLand(CellPosition position) { Log("land", position); }
    void LogMagicLand(CellPosition position) { Log("magic_land", position); }
    void LogMilestoneClaim(int pointsRequired, const std::vector<Reward>& granted);

    /// How a cell reads in the events: its kind of tile and how much lies on it.
    std::pair<std::string, int> TileInfo(CellPosition position) const;
    static std::string RewardKindToString(const Reward& reward);

private:
    /// The board's own parameters, which every one of its events carries, then the event's.
    AnalyticsParameters Parameters(std::string_view type, const AnalyticsParameters& own) const;
    void Log(std::string_view type, CellPosition position);

    Deps _deps;
};

} // namespace vg
