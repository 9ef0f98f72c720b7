#pragma once

#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/items/MergeService.h"

namespace vg {

class EquipmentAnalytics;
class EquipmentDataRepo;
class EquipmentService;
class Router;
class SheetDatabaseSo;

/// Merges gear. Plus steps take any piece or material of the slot and colour; merge-all stops at Epic, where that
/// choice begins.
class EquipmentMergeService final : public MergeService<EquipmentItemData> {
public:
    struct Deps {
        EquipmentDataRepo& equipment;
        EquipmentService& service;
        SheetDatabaseSo& tables;
        EquipmentAnalytics& analytics;
        Router& router;
    };
    explicit EquipmentMergeService(Deps deps) : MergeService("MERGE", EquipmentRarity::Epic), _deps(deps) {}

    /// Its type is None without a base piece.
    MergeRequirement GetRequirement() const;
    /// Once there is a base piece, only the pieces and materials of its slot are offered.
    bool ShouldShowSlot(EquipmentType slot) const;
    /// The player is asked before such a piece is eaten.
    bool HasSTierFodderSelected() const;

    bool TrySelectMaterial(EquipmentType slot, EquipmentBaseRarity rarity);
    /// One unit.
    void DeselectMaterial(EquipmentType slot, EquipmentBaseRarity rarity);
    bool IsMaterialSelectable(EquipmentType slot, EquipmentBaseRarity rarity) const;
    int GetMaterialSelectionCount(EquipmentType slot, EquipmentBaseRarity rarity) const;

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
};

} // namespace vg
