#pragma once

#include "meta/model/items/EvolutionTrack.h"
#include "meta/screens/heroes/EvolutionCellView.h"

namespace vg {

class RecyclingList;

/// Lays the evolution track out on a list, the first step at the bottom, over the lines and bands that show how far
/// the player has come.
class EvolutionListAdapter final : public Behaviour {
public:
    explicit EvolutionListAdapter(Node& node);

    /// Takes the track's steps as the list's items; the rows in sight are bound again.
    void SetData(EvolutionTrack track);
    /// Sizes and places the lines and bands behind the rows for the track last given.
    void UpdateViews();
    /// Grows the lines up to the step that `track` has gained, and pops that step.
    Task<> PlayUpgradeAnimation(EvolutionTrack track, bool isMajor);
    /// Binds again the two rows that a purchase changed, where they are in sight: the step just bought and the one now
    /// for sale.
    void RefreshUnlockedCells(bool isMajor);
    void ScrollToNextStep();
    /// Scrolls down to a step whose tooltip would not fit above it.
    void ScrollTooltipIfNeeded(int position);

    /// Null while the row is out of sight.
    EvolutionCellView* CellAt(int position) const;
    /// From a position in the track to the index of its row, and back.
    int Flipped(int number) const { return static_cast<int>(_track.cells.size()) - 1 - number; }

private:
    void BindRow(Node& row, int index);
    /// How far a row's centre is above the foot of the list.
    float LevelOf(int position) const;
    /// The same for the last of the first `count` rows; 0 without any.
    float SpanOf(int count) const { return count > 0 ? LevelOf(count - 1) : 0; }
    float LineBetween(std::optional<int> from, std::optional<int> to) const;
    float MinorProgress() const { return LineBetween(0, _track.BoughtSteps() - 1); }
    float MajorProgress() const { return LineBetween(_track.firstMajor, _track.lastUnlockedMajor); }

    RecyclingList& _list;
    Node& _boughtSpan = Find("boughtSpan");
    Node& _leftActive = Find("leftActiveOverlay");
    Node& _rightActive = Find("rightActiveOverlay");
    float _tooltipHeight;
    EvolutionTrack _track;
};

} // namespace vg
