#pragma once

#include "liveops/trail/TreasureHuntBoardService.h"

#include <utility>

namespace vg {

class RewardSortService;

/// The rules of the cave, the bonus board that three berries of a lap open: free random moves, chosen moves for a
/// magic shear, seeds of colours along the path, and a colour's big prize for three of its seeds. The cave's path is
/// stored, so an unfinished cave survives a close or a restart; the service keeps only the maps of the cave shown.
class TreasureHuntCaveService final {
public:
    static constexpr std::string_view Tag = "FOREST_TRAIL";
    static constexpr int SeedBonusThreshold = 3;

    struct Deps {
        TreasureHuntDataRepo& data;
        const RewardFactory& rewards;
        RewardGrantService& grants;
        IAnalyticsService& analytics;
        const RewardSortService& sorter;
    };
    explicit TreasureHuntCaveService(Deps deps) : _deps(deps) {}

    /// The cave shares the main board's record and move generator.
    void Initialize(const TreasureHuntEventConfig& config, SeededRandomService& rng);
    /// The theme that the configuration names; the default one before a configuration, or when it names none.
    std::string ActiveThemeKey() const;

    void InitCave();
    bool HasIncompleteCave() const;
    using ColorPrizes = std::vector<std::pair<std::string, RewardItem>>;
    /// The cave's cells, column by column, with where its seeds lie, what its other cells hold and each colour's prize.
    struct CaveBoard {
        std::vector<BoardCellData> cells;
        CellMap<std::string> collectiblePositions;
        CellMap<RewardItem> cellRewards;
        ColorPrizes colorBigPrize;
    };
    /// Rolls the cave and stores its start cell when no cave is under way. The maps are the caller's to hand back to
    /// `SetCaveBoardData` once the cave is shown.
    CaveBoard BuildCaveBoardData();
    /// The maps that the look-ups, the seed counts and the cave's pay go by; until then they find nothing.
    void SetCaveBoardData(CellMap<std::string> collectiblePositions, CellMap<RewardItem> cellRewards,
                          ColorPrizes colorBigPrize);
    /// A colour without any weight gets no prize. Colours draw in the order they first appear.
    static ColorPrizes RollColorBigPrizes(const std::vector<TreasureHuntCaveCollectible>& rows,
                                          SeededRandomService& rng);

    CellPosition GetCaveCurrentPosition() const;
    bool HasCaveReachedEnd() const;
    std::vector<MoveDirection> GetValidDirections() const;

    MoveResult TryCaveMove();
    MoveResult TryCaveMoveWithDirection(MoveDirection direction);
    /// Pays the cave when the move entered its end column, and ends it.
    MoveOutcome FinishMove(const MoveResult& result);

    std::optional<RewardItem> TryGetCaveCellReward(CellPosition position) const;
    std::optional<std::string> TryGetCollectibleColor(CellPosition position) const;
    std::optional<RewardItem> TryGetColorBigPrize(std::string_view color) const;
    /// Seeds walked, by colour in the order first met.
    std::vector<std::pair<std::string, int>> GetCollectedSeedCounts() const;
    /// The prizes of the colours met at least `SeedBonusThreshold` times, which go to `bigPrizeColors`; the colours
    /// met fewer times go to `revealColors`. In the order of `seedCounts`.
    std::vector<RewardItem> CollectSeedRewards(const std::vector<std::pair<std::string, int>>& seedCounts,
                                               std::vector<std::string>& bigPrizeColors,
                                               std::vector<std::string>& revealColors) const;
    std::vector<RewardItem> CollectCavePathRewards(bool includeCollectibles) const;
    std::vector<CellPosition> GetVisitedSeedPositions(const std::vector<std::string>& colors) const;
    std::vector<std::string> GetUniqueCollectibleColors() const;
    void CompleteCaveLap();

private:
    MoveResult ExecuteCaveMove(MoveDirection direction);
    TrailPayments Payments() const { return {_deps.data, _deps.rewards, _deps.grants, _deps.analytics}; }

    Deps _deps;
    const TreasureHuntEventConfig* _config = nullptr;
    SeededRandomService* _rng = nullptr;
    bool _built = false;
    CellMap<std::string> _collectiblePositions;
    CellMap<RewardItem> _cellRewards;
    ColorPrizes _colorBigPrize;
};

} // namespace vg
