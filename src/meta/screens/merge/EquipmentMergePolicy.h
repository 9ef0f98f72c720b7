#pragma once

#include "meta/screens/merge/PieceMergePolicy.h"

namespace vg {

class EquipmentDataRepo;
class EquipmentMergeService;
class EquipmentSortSettings;
class ItemDescriber;
class ItemFaces;
class ItemInfoService;
struct MergeAnimationRarityColorConfig;
class SheetDatabaseSo;

/// Gear on the merge screens: with materials, a slot filter, and a question before an S-tier piece is eaten.
class EquipmentMergePolicy final : public PieceMergePolicy<EquipmentItemData> {
public:
    struct Deps {
        EquipmentDataRepo& repo;
        EquipmentMergeService& merges;
        const EquipmentSortSettings& sortSettings;
        const SheetDatabaseSo& tables;
        const ItemFaces& faces;
        const ItemDescriber& describer;
        const ItemInfoService& info;
        const MergeAnimationRarityColorConfig& colors;
    };
    explicit EquipmentMergePolicy(Deps deps);

    Traits GetTraits() const override;
    Subscription SubscribeToChanges(std::function<void()> listener) override;
    std::vector<MergeIngredient> ListIngredients(std::optional<EquipmentType> slotFilter) const override;
    bool TryPick(const MergeIngredient& ingredient) override;
    void Drop(const MergeIngredient& ingredient) override;
    std::optional<MergeReport> Merge() override;
    std::optional<MergePlan> GetPlan() const override;
    void LogRequirement(const MergePlan& plan) const override;
    void ShowResultInfo() const override;
    bool NeedsConfirmation() const override;

private:
    const std::vector<EquipmentItemData>& Owned() const override;
    ItemFace FaceOf(const EquipmentItemData& item) const override;
    std::optional<ItemDetails> Describe(const EquipmentItemData& item, EquipmentRarity rarity) const override;
    std::vector<std::vector<ItemFace>> Decorations() const override;

    /// One ingredient for each unit that isn't on the bench.
    void AppendMaterials(std::vector<MergeIngredient>& list, bool selectable) const;
    void LogCells(const std::vector<MergeIngredient>& list) const;

    Deps _deps;
};

} // namespace vg
