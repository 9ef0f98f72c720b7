#pragma once

#include "base/signals/Signal.h"
#include "core/enums/PassTiers.h"
#include "engine/scene/Behaviour.h"
#include "meta/model/rewards/RewardItemData.h"

#include <vector>

namespace vg {

class RecyclingList;

/// One step of the pass as its row shows it: the experience it needs and each track's rewards and claims.
struct SeasonPassStepDisplayData {
    int Index = 0;
    int XpRequired = 0;
    std::vector<RewardItemData> FreeRewards;
    std::vector<RewardItemData> EpicRewards;
    std::vector<RewardItemData> LegendaryRewards;
    bool IsUnlocked = false;
    bool IsPassed = false; ///< The next step is reached too.
    bool FreeRewardClaimed = false;
    bool EpicRewardClaimed = false;
    bool LegendaryRewardClaimed = false;
    bool HasEpicPass = false;
    bool HasLegendaryPass = false;
};

/// One row of the pass: the step's number on the trail and the first reward of each track, locked, to claim or
/// claimed. A step that the season has gone past is marked as done.
class RewardCellView final : public Behaviour {
public:
    explicit RewardCellView(Node& node);

    void Initialize(const SeasonPassStepDisplayData& data, int itemIndex);
    int ItemIndex() const { return _itemIndex; }

    Signal<int, SeasonPassTier> OnClaim;
    Signal<int, SeasonPassTier> OnLockedClick;

private:
    void HandleSlotTap(SeasonPassTier tier);

    SeasonPassStepDisplayData _step;
    int _itemIndex = 0;
};

/// Lays the steps of the pass on a list over the trail that shows how far the season has come: the whole track, the
/// part already travelled up to the current step, the shades of the reached and the locked steps, and the colours
/// behind them all, with their caps at the top and bottom. It tells when
/// the edge between the reached and the locked steps comes into sight or leaves it.
class SeasonPassAdapter final : public Behaviour {
public:
    explicit SeasonPassAdapter(Node& node);

    /// `currentLevel` is one more than the steps reached. Scrolling brings the current step to the middle.
    void SetData(std::vector<SeasonPassStepDisplayData> steps, int currentLevel, bool scrollToCurrentLevel);
    bool IsBoundaryVisible() const { return _boundaryVisible; }

    Signal<int, SeasonPassTier> OnClaim;
    Signal<int, SeasonPassTier> OnLockedClick;
    Signal<bool> OnBoundaryVisibilityChanged;

private:
    void BindRow(Node& row, int index);
    static void SortCells(Node* content);
    void ScrollToLevel();
    void UpdateDecorations();
    void CheckBoundary();
    int Count() const { return static_cast<int>(_steps.size()); }

    RecyclingList& _list;
    std::vector<SeasonPassStepDisplayData> _steps;
    int _level = 0;
    bool _boundaryVisible = false;
};

} // namespace vg
