#pragma once

#include "meta/model/items/EquipmentGridModels.h"
#include "meta/screens/merge/PieceMergePolicy.h"

namespace vg {

class EquipmentDataRepo;
class EquipmentMergeService;
class IEquipmentService;
class EquipmentSortSettings;
class ItemDescriber;
class ItemFaces;
class ItemInfoService;
class Router;
struct MergedItemInfo;
struct PlayMergeAllAnimationCommand;
struct EquipmentVisualConfig;
struct MergeAnimationRarityColorConfig;
class SheetDatabaseSo;

/// Gear on the merge screens: with materials, a slot filter, and a question before an S-tier piece is eaten.
class EquipmentMergePolicy final : public PieceMergePolicy<EquipmentItemData> {
public:
    struct Deps {
        EquipmentDataRepo& repo;
        EquipmentMergeService& merges;
        IEquipmentService& gear;
        const EquipmentSortSettings& sortSettings;
        const SheetDatabaseSo& tables;
        const ItemFaces& faces;
        const ItemDescriber& describer;
        const ItemInfoService& info;
        const MergeAnimationRarityColorConfig& colors;
        const EquipmentVisualConfig& visuals;
        Router& router;
    };
    explicit EquipmentMergePolicy(Deps deps);

    Traits GetTraits() const override;
    Subscription SubscribeToChanges(std::function<void()> listener) override;
    /// The cells of `BuildEquippedItemRows`, in their order, as the grid draws them.
    std::vector<MergeIngredient> ListIngredients(std::optional<EquipmentType> slotFilter) const override;
    std::unique_ptr<MergeGrid> MakeGrid(ChunkedGrid& grid, MergeGrid::OnTap onTap) override;
    /// A piece of the id and rarity needed, at level 1, or a unit of the material; neither takes a tap.
    bool DrawRequiredPreview(Node& area) const override;
    /// A piece's copy remembers its guid, a unit's its slot and base rarity.
    MergeItemViewBase* MakeCopy(const Node& cell, const MergeIngredient& ingredient, Node& parent) const override;
    /// The grid's rows of five: outside a merge the pieces that can be merged, the other pieces, then every unit of
    /// material; in a merge, what the base can take first and what it can't last.
    std::vector<EquipmentMergeRowItem> BuildEquippedItemRows(std::optional<EquipmentType> slotFilter) const;
    /// What a tap on the cell picks or drops.
    MergeIngredient IngredientOf(const EquipmentCellModel& cell) const;
    bool TryPick(const MergeIngredient& ingredient) override;
    void Drop(const MergeIngredient& ingredient) override;
    bool Merge() override;
    bool MergeAll() override;
    std::optional<MergePlan> GetPlan() const override;
    void LogRequirement(const MergePlan& plan) const override;
    void ShowResultInfo() const override;
    bool NeedsConfirmation() const override;

    /// What the merge machine shows of a merge-all.
    MergeReport Report(const PlayMergeAllAnimationCommand& command) const;
    /// What it shows of a merge by hand.
    MergeReport Report(const std::vector<MergedItemInfo>& consumed, const MergedItemInfo& result) const;

private:
    const std::vector<EquipmentItemData>& Owned() const override;
    ItemFace FaceOf(const EquipmentItemData& item) const override;
    std::optional<ItemDetails> Describe(const EquipmentItemData& item, EquipmentRarity rarity) const override;
    std::vector<std::vector<ItemFace>> Decorations() const override;
    /// Puts on the merged piece when the merge says it is to be worn.
    void AutoEquip(const MergedItemInfo& result);
    MergedItemInfo InfoOf(const EquipmentItemData& item, bool autoEquip = false) const;
    ItemFace FaceOf(const MergedItemInfo& item) const;
    MergeUpgrade WithShortStatLabels(MergeUpgrade upgrade) const;

    using Cells = std::vector<EquipmentCellModel>;
    /// The owned pieces that the slot and the filter let through, in the order of the sort mode.
    Cells CollectEquipmentCells(std::optional<EquipmentType> slotFilter) const;
    /// One cell for each unit that isn't on the bench.
    Cells CollectMaterialCells() const;
    /// Those the merge can take, and the others.
    std::pair<Cells, Cells> CollectEquipmentCellsSeparated(std::optional<EquipmentType> slotFilter) const;
    std::pair<Cells, Cells> CollectMaterialCellsSeparated() const;
    /// Those that could be merged, and the others.
    std::pair<Cells, Cells> SplitMergeable(Cells cells) const;
    void SortEquipmentCellsByQuality(Cells& cells) const;
    void SortMaterialCells(Cells& cells) const;
    MergeIngredient IngredientOf(const EquipmentCellModel& cell,
                                 const MergeService<EquipmentItemData>::MergeableCheck& mergeable) const;

    Deps _deps;
};

} // namespace vg
