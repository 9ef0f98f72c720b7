#pragma once

#include "base/signals/Signal.h"
#include "base/tasks/Task.h"
#include "core/util/SeededRandomService.h"
#include "liveops/trail/TrailGrid.h"
#include "liveops/trail/TreasureHuntEventConfig.h"
#include "meta/model/rewards/Reward.h"

#include <optional>
#include <string>
#include <vector>

namespace vg {

class IAdmonService;
class IAnalyticsService;
class RewardFactory;
class RewardGrantService;
class TreasureHuntDataRepo;

enum class MoveStatus { Success, NotEnoughShears, AlreadyAtEnd };

/// One move, or why there was none; a failed move carries only its status.
struct MoveResult {
    MoveStatus Status = MoveStatus::AlreadyAtEnd;
    MoveDirection Direction = MoveDirection::Up;
    CellPosition FromPosition;
    CellPosition ToPosition;
};

/// What a move did to the lap, for the board to play back. Everything in it is paid and stored already.
struct MoveOutcome {
    MoveResult Result;
    /// The shears and magic shears held once the move was paid for.
    int ShearCount = 0;
    int MagicShearCount = 0;
    bool ReachedEnd = false;
    bool ShouldOpenCave = false;
    std::vector<Reward> GrantedRewards;
    /// The cells whose hidden rewards were paid and are turned over: the berries on the main board, the seeds of
    /// colours short of their prize in the cave.
    std::vector<CellPosition> RevealPositions;
};

/// What one cell shows, main board or cave.
struct BoardCellData {
    CellPosition Position;
    std::string CellType;
    std::string BackgroundKey;         ///< The hidden cell's look.
    std::string RevealedBackgroundKey; ///< Its look once revealed.
    std::optional<RewardItem> Reward;  ///< None while it stays hidden.
    bool IsBerry = false;
    bool IsCollectible = false;
    std::optional<std::string> CollectibleColor;
    bool IsRevealed = false;
    bool IsVisited = false;
    bool IsEndColumn = false;
    bool IsCave = false;
};

/// The services that pay a trail's laps.
struct TrailPayments {
    TreasureHuntDataRepo& data;
    const RewardFactory& rewards;
    RewardGrantService& grants;
    IAnalyticsService& analytics;

    /// Grants from the trail, and holds the trail's own currencies back on their counters until they are shown.
    std::vector<Reward> GrantQueued(const std::vector<RewardItem>& items, bool queue) const;
    void LogMagicShearSpent() const;
};

/// The rules of the trail's main board: where the marker stands, what a move costs and records, the berries, and the
/// lap's pay when the marker enters the end column. Everything that lasts is in the repository; the service keeps
/// only the record and move generator of the visit, and the layout of the lap it last built.
class TreasureHuntBoardService final {
public:
    static constexpr std::string_view Tag = "FOREST_TRAIL";

    struct Deps {
        TreasureHuntDataRepo& data;
        const RewardFactory& rewards;
        RewardGrantService& grants;
        IAnalyticsService& analytics;
        IAdmonService& ads;
    };
    explicit TreasureHuntBoardService(Deps deps) : _deps(deps) {}

    /// Plays the tasks' daily advert and pays a magic shear for it; false when it paid nothing, as on a second try
    /// today.
    Task<bool> WatchAdForMagicShear();

    /// At the start of a visit, with the visit's move generator, which the cave's board draws from too.
    void Initialize(TreasureHuntEventConfig config, SeededRandomService rng);
    const TreasureHuntEventConfig& Config() const { return _config; }
    SeededRandomService& Rng() { return *_rng; }
    std::string ActiveThemeKey() const;

    CellPosition GetMainBoardPosition() const;
    void EnsurePlayerStartPosition();
    /// Rolls the current lap and keeps its rewards and berries; column by column.
    std::vector<BoardCellData> BuildBoardData();
    std::vector<MoveDirection> GetValidDirections() const;

    MoveResult TryMove();
    MoveResult TryMagicMove(MoveDirection selected);
    /// Pays the lap when the move entered the end column, and then says so when the lap opens the cave.
    MoveOutcome FinishMove(const MoveResult& result);
    /// Raised once the lap that opens the cave has been paid and completed, within the move that ended it, so that the
    /// cave can be under way from that moment.
    Signal<> OnCavePending;

    bool IsBerryPosition(CellPosition position) const;
    std::optional<RewardItem> TryGetCellReward(CellPosition position) const;
    std::vector<RewardItem> CollectPathRewards(bool includeBerries) const;
    bool HasReachedEnd() const;
    int GetCollectedBerryCount() const;
    std::vector<CellPosition> GetVisitedBerryPositions() const;
    bool ShouldOpenTreasureCave() const;
    void CompleteLap();

private:
    MoveResult ExecuteMove(MoveDirection direction, bool useMagicShear);
    TrailPayments Payments() const { return {_deps.data, _deps.rewards, _deps.grants, _deps.analytics}; }

    Deps _deps;
    TreasureHuntEventConfig _config;
    std::optional<SeededRandomService> _rng;
    bool _built = false;
    CellMap<RewardItem> _cellRewards;
    std::vector<CellPosition> _berryPositions;
};

/// The name of a direction, for the log.
std::string_view DirectionName(MoveDirection direction);

} // namespace vg
