#pragma once

#include "meta/model/items/RuneGridModels.h"
#include "meta/screens/merge/MergeItemViews.h"

#include <optional>
#include <string>

namespace vg {

class ItemFaces;
struct RuneVisualConfig;

/// A rune in the rune merge grid, and the copy of one that flies to the bench. The node takes the rune's id, so that a
/// script can find it.
class RuneMergeItemView final : public MergeItemViewBase {
public:
    RuneMergeItemView(Node& node, const ItemFaces& faces);

    bool IsMaterial() const override { return false; }
    bool IsClone() const override { return _isClone; }
    bool ShouldShowGrayedBackground() const override;
    /// The rune it was last drawn with.
    const std::optional<RuneItemData>& ItemData() const { return _currentData; }
    RuneCategory Category() const { return _currentCategory; }
    /// The rune it is a copy of; empty unless it is one.
    const std::string& CloneRuneGuid() const { return _cloneRuneGuid; }

    void UpdateView(const RuneCellModel& model, const RuneVisualConfig& config, bool isLocked, bool isSelected,
                    bool isBaseItem, bool showNotification);
    /// Marks the view as a copy of that rune: the rune alone, with no square behind it, no dot and no plus level.
    void SetAsClone(std::string runeGuid);
    void SetHideBackground(bool hide);

    /// Where a copy's Primal mark sits, from the middle of the cell: the copy shows no square, so the mark comes in to
    /// the rune itself.
    static constexpr Vec2 ClonePrimalMarkPosition{-45, -52};

private:
    const ItemFaces& _faces;
    /// Where the cell's Primal mark sits, away from which its copy moves it.
    struct Place {
        Vec2 anchorMin;
        Vec2 anchorMax;
        Vec2 sizeDelta;
        Vec2 position;
    };
    static Place PlaceOf(const Node& node) {
        return {node.AnchorMin(), node.AnchorMax(), node.SizeDelta(), node.Position()};
    }
    static void Put(Node& node, const Place& place);
    Place _primalMarkHome;
    std::optional<RuneItemData> _currentData;
    RuneCategory _currentCategory = RuneCategory::None;
    bool _isClone = false;
    std::string _cloneRuneGuid;
};

} // namespace vg
