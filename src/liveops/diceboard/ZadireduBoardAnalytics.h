#pragma once

#include "config/remote/BoardEventSettings.h"
#include "meta/model/rewards/Reward.h"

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

    /// The same words as the board's own `RewardKindToAnalyticsString`.
    static std::string RewardKindToString(RewardKind kind, EquipmentRarity rarity);

private:
    /// The cycle's ids and the player's counters as stored now, which every event of the board carries.
    struct BoardState;
    BoardState ReadState() const;
    void Log(std::string_view type, CellPosition position);

    Deps _deps;
};

} // namespace vg
