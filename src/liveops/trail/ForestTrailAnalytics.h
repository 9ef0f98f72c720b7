#pragma once

#include "liveops/trail/TrailGrid.h"
#include "platform/analytics/AnalyticsParameter.h"

#include <string>
#include <string_view>

namespace vg {

class IAnalyticsService;
class ILiveopsService;
class TreasureHuntBoardService;
class TreasureHuntCaveService;
class TreasureHuntDataRepo;

/// The trail's own events: the board opened and closed, each landing, milestone claims and exchange purchases. Each
/// carries the season it belongs to and what the player held of the trail's currencies at that moment.
class ForestTrailAnalytics final {
public:
    static constexpr std::string_view LiveOpsType = "forest_trail";

    struct Deps {
        IAnalyticsService& analytics;
        TreasureHuntDataRepo& data;
        TreasureHuntBoardService& board;
        TreasureHuntCaveService& cave;
        ILiveopsService& liveops;
    };
    explicit ForestTrailAnalytics(Deps deps) : _deps(deps) {}

    void LogOpen(bool isCave);
    void LogClose(bool isCave);
    void LogLand(MoveDirection direction, CellPosition position, bool isCave);
    void LogMagicLand(MoveDirection direction, CellPosition position, bool isCave);
    void LogMilestoneClaim(int pointsRequired, std::string_view rewardType, int rewardAmount);
    void LogExchange(std::string_view rewardId, int rewardAmount, int pointSpentOnExchange);

    static std::string_view DirectionToString(MoveDirection direction);

private:
    void LogEvent(std::string_view type, bool isCave, const MoveDirection* direction, CellPosition position);
    AnalyticsParameters Common() const;
    void AddCurrencies(AnalyticsParameters& parameters) const;
    CellPosition LastCell(bool isCave) const;

    Deps _deps;
};

} // namespace vg
