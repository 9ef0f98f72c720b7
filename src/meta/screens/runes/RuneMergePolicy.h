#pragma once

#include "meta/screens/merge/PieceMergePolicy.h"
#include "meta/screens/runes/RuneMergeGridAdapter.h"

namespace vg {

class ItemDescriber;
class ItemFaces;
class PopupLoader;
class Router;
struct MergedRuneInfo;
struct PlayRuneMergeAllAnimationCommand;
class RuneDataRepo;
class RuneMergeService;
struct RuneMergeAnimationRarityColorConfig;
class SheetDatabaseSo;
struct RuneVisualConfig;

/// Runes on the merge screens.
class RuneMergePolicy final : public PieceMergePolicy<RuneItemData> {
public:
    struct Deps {
        RuneDataRepo& repo;
        RuneMergeService& merges;
        const SheetDatabaseSo& tables;
        const ItemFaces& faces;
        const ItemDescriber& describer;
        PopupLoader& popups;
        const RuneMergeAnimationRarityColorConfig& colors;
        Router& router;
        const RuneVisualConfig& visuals;
    };
    explicit RuneMergePolicy(Deps deps);

    Traits GetTraits() const override;
    Subscription SubscribeToChanges(std::function<void()> listener) override;
    /// The cells of `BuildRows`, in their order.
    std::vector<MergeIngredient> ListIngredients(std::optional<EquipmentType> slotFilter) const override;
    /// The owned runes in rows of the merge grid. Outside a merge, those that can be merged now come first; in one, the
    /// base rune and those it can take, those of them that can be merged now first, and then the others. Each group is
    /// sorted by quality.
    std::vector<RuneMergeRow> BuildRows() const;
    /// What the merge screen works on for the rune of a cell. Its marks say only whether it is worn and whether it is
    /// in the merge: the grid draws the rest.
    MergeIngredient IngredientOf(const RuneItemData& rune) const;
    MergeItemViewBase* MakeCopy(const Node& cell, const MergeIngredient& ingredient, Node& parent) const override;
    std::optional<MergePlan> GetPlan() const override;
    void ShowResultInfo() const override;
    bool Merge() override;
    bool MergeAll() override;

    /// What the merge machine shows of a merge-all.
    MergeReport Report(const PlayRuneMergeAllAnimationCommand& command) const;
    /// What it shows of a merge by hand.
    MergeReport Report(const std::vector<MergedRuneInfo>& consumed, const MergedRuneInfo& result) const;

private:
    const std::vector<RuneItemData>& Owned() const override;
    ItemFace FaceOf(const RuneItemData& rune) const override;
    std::optional<ItemDetails> Describe(const RuneItemData& rune, RuneRarity rarity) const override;
    std::vector<std::vector<ItemFace>> Decorations() const override;
    RuneCellModel CellOf(RuneItemData rune) const;
    void SortCellsByQuality(std::vector<RuneCellModel>& cells) const;
    /// Puts the result of a manual merge into the slot that the merge names.
    void AutoEquipMergedRune(const MergedRuneInfo& result);

    Deps _deps;
};

} // namespace vg
