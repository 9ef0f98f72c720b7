#pragma once

#include "meta/screens/merge/PieceMergePolicy.h"

namespace vg {

class EquipmentDataRepo;
class EquipmentMergeService;
class EquipmentSortSettings;
class ItemDescriber;
class ItemFaces;
class ItemInfoService;
class Router;
struct MergedItemInfo;
struct PlayMergeAllAnimationCommand;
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
        Router& router;
    };
    explicit EquipmentMergePolicy(Deps deps);

    Traits GetTraits() const override;
    Subscription SubscribeToChanges(std::function<void()> listener) override;
    std::vector<MergeIngredient> ListIngredients(std::optional<EquipmentType> slotFilter) const override;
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
    MergedItemInfo InfoOf(const EquipmentItemData& item, bool autoEquip = false) const;
    ItemFace FaceOf(const MergedItemInfo& item) const;

    /// One ingredient for each unit that isn't on the bench.
    void AppendMaterials(std::vector<MergeIngredient>& list, bool selectable) const;
    void LogCells(const std::vector<MergeIngredient>& list) const;

    Deps _deps;
};

} // namespace vg
