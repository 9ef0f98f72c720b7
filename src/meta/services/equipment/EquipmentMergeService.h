#pragma once

#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/items/MergeService.h"
#include "meta/services/equipment/IEquipmentMergeService.h"

namespace vg {

class EquipmentAnalytics;
class EquipmentDataRepo;
class EquipmentService;
class Router;
class SheetDatabaseSo;

/// Merges gear. Plus steps take any piece or material of the slot and colour; merge-all stops at Epic, where that
/// choice begins. The merge screens' shared machinery drives it as a `MergeService`; everything else reaches it as the
/// gear merge.
class EquipmentMergeService final : public MergeService<EquipmentItemData>, public IEquipmentMergeService {
    static constexpr std::array MergeAllRarities{EquipmentRarity::Normal, EquipmentRarity::Good, EquipmentRarity::Rare};

public:
    struct Deps {
        EquipmentDataRepo& equipment;
        EquipmentService& service;
        SheetDatabaseSo& tables;
        EquipmentAnalytics& analytics;
        Router& router;
    };
    explicit EquipmentMergeService(Deps deps) : MergeService("MERGE", MergeAllRarities), _deps(deps) {}

    using MergeService::CanItemBeMerged;
    using MergeService::ExecuteMerge;

    /// Takes the slot from the tables.
    bool TryStartMerge(const EquipmentItemData& itemData) override;
    bool TryStartMerge(const EquipmentItemData& itemData, EquipmentType itemType) override;
    void Clear() override;
    bool TrySelectItem(const EquipmentItemData& itemData) override { return MergeService::TrySelectItem(itemData); }
    void DeselectItem(std::string_view itemGuid) override { MergeService::DeselectItem(itemGuid); }
    bool TrySelectMaterial(EquipmentType equipmentType, EquipmentBaseRarity rarity) override;
    void DeselectMaterial(EquipmentType equipmentType, EquipmentBaseRarity rarity) override;
    bool ExecuteMerge(EquipmentDataRepo& equipmentDataRepo, std::vector<MergedItemInfo>& consumedItems,
                      MergedItemInfo& resultItem) override;
    bool IsInMergeMode() const override { return MergeService::IsInMergeMode(); }
    bool IsBaseItem(std::string_view itemGuid) const override { return MergeService::IsBaseItem(itemGuid); }
    bool IsItemSelected(std::string_view itemGuid) const override { return MergeService::IsItemSelected(itemGuid); }
    bool CanMerge() const override { return MergeService::CanMerge(); }
    int GetSelectedCount() const override { return MergeService::GetSelectedCount(); }
    int GetMaxSelections() const override { return MergeService::GetMaxSelections(); }
    std::optional<EquipmentItemData> GetBaseItem() const override { return MergeService::GetBaseItem(); }
    MergeRequirement GetRequirement() const override;
    bool ShouldShowItem(EquipmentType itemType) const override;
    bool ShouldShowMaterial(EquipmentType materialType) const override;
    bool IsItemSelectable(const EquipmentItemData& itemData) const override {
        return MergeService::IsItemSelectable(itemData);
    }
    bool IsMaterialSelected(EquipmentType equipmentType, EquipmentBaseRarity rarity) const override;
    int GetMaterialSelectionCount(EquipmentType equipmentType, EquipmentBaseRarity rarity) const override;
    bool IsMaterialSelectable(EquipmentType equipmentType, EquipmentBaseRarity rarity) const override;
    bool AreSelectedItemsValid(const EquipmentDataRepo& equipmentDataRepo) const override;
    /// The slot is the one that the tables give the piece.
    bool CanItemBeMerged(const EquipmentItemData& itemData, EquipmentType itemType) const override;
    bool HasSTierFodderSelected(const EquipmentDataRepo& equipmentDataRepo) const override;

    /// The rarity of a piece that stands for a material of `baseRarity`; None but for the three colours that
    /// materials come in.
    static EquipmentRarity GetBaseRarityValue(EquipmentBaseRarity baseRarity);

    /// Each item id worn in `before` whose worn piece was eaten is worn again: the piece of that id of the highest
    /// rarity, worn or not, the last in the save of equal ones, takes the eaten piece's level. An id without a row in
    /// the tables is left as it is.
    void RestoreWorn(const std::vector<EquipmentItemData>& before, const MergeAllResult& result) override;

private:
    const std::vector<EquipmentItemData>& Owned() const override;
    int RequiredCount(EquipmentRarity rarity) const override;
    PartnerKey WantedBy(const EquipmentItemData& base) const override;
    PartnerKeys KeysOf(const EquipmentItemData& further) const override;
    int OwnedMaterials(const EquipmentItemData& base) const override;
    std::optional<std::string> Combine(const Merge& merge) override;
    void Report(const Merge& merge) const override;
    void EquipInPlaceOf(const EquipmentItemData& eaten, const std::string& guid) override;
    bool IsConfigured(const EquipmentItemData& item) const override;
    void LogStart(const EquipmentItemData& base, bool started) const override;
    void LogClear() const override;
    void LogPick(const EquipmentItemData& piece, PickNote note) const override;
    void LogDrop(std::string_view guid, bool removed) const override;
    void LogMissing(std::string_view guid, bool isBase) const override;
    void LogMergeStart(std::span<const EquipmentItemData> known, std::size_t selected, int materials) const override;
    void LogMerged(const EquipmentItemData& product) const override;
    void LogEquipped(const EquipmentItemData& product, bool byMergeAll) const override;
    void LogMergeAll(const MergeAllResult& result) const override;
    void LogMergeAllRestored(const MergeAllResult& result) const override;

    EquipmentType SlotOf(const EquipmentItemData& item) const;
    bool IsMaterialOfBase(EquipmentType slot, EquipmentBaseRarity rarity) const;

    Deps _deps;
    /// The base piece's slot, as its caller gave it; Weapon outside merge mode.
    EquipmentType _baseItemType = EquipmentType::Weapon;
};

} // namespace vg
