#pragma once

#include "base/containers/StringMap.h"
#include "data/loadout/EquipmentData.h"
#include "data/store/DataRepo.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vg {

class GuidSource;
class Router;
struct EquipmentConfig;

/// The player's gear, level-up scrolls and merge materials. An operation that gives false has changed nothing.
class EquipmentDataRepo final : public DataRepo<EquipmentData> {
public:
    struct PromoteOnEquipResult {
        int slotLevel = 0;
        /// As it was before the change.
        std::optional<EquipmentItemData> previouslyEquipped;
    };

    struct Deps {
        GuidSource& guids;
        Router& router;
    };
    EquipmentDataRepo(Deps deps, SaveSlot slot) : DataRepo(std::move(slot)), _deps(deps) {}

    /// Reports the new piece to the quests, and returns its guid.
    std::string AddItem(std::string itemId, EquipmentRarity rarity, int level);
    bool RemoveItemByGuid(std::string_view guid);
    bool SetItemLevel(std::string_view guid, int level);
    bool SetItemRarity(std::string_view guid, EquipmentRarity rarity);

    std::optional<EquipmentItemData> TryGetItemByGuid(std::string_view guid) const;
    std::optional<EquipmentItemData> FindEquippedItemByItemId(std::string_view itemId) const;
    /// Plus steps count as rarities of their own.
    std::vector<EquipmentItemData> FindItemsByRarity(EquipmentRarity rarity) const;
    std::vector<EquipmentItemData> GetEquippedItems() const;
    bool IsItemEquipped(std::string_view guid) const;

    /// Only sets the flag; the other pieces of the slot stay as they are.
    bool EquipItem(std::string_view guid);
    bool UnequipItemByGuid(std::string_view guid);
    /// Equips a piece in `slot`. The level belongs to the slot: this piece takes the highest one reached there, and
    /// all others come off and drop to level 1. None when there is no such piece.
    std::optional<PromoteOnEquipResult> PromoteOnEquip(std::string_view guid, EquipmentType slot,
                                                       const std::vector<EquipmentConfig>& equipments);

    int GetScrollCount(EquipmentType type) const { return _runtimeData.scrolls.Get(type); }
    void AddScroll(EquipmentType type, int count) { Increase(_runtimeData.scrolls.Ensure(type), count); }
    bool RemoveScroll(EquipmentType type, int amount);

    void AddMaterial(EquipmentType type, EquipmentBaseRarity rarity, int count);
    bool RemoveMaterial(EquipmentType type, EquipmentBaseRarity rarity, int amount);

private:
    /// A guid names one piece: a piece whose guid an earlier one holds gets a new one.
    bool MendDamage() override;

    const EquipmentItemData* FindItem(std::string_view guid) const;
    EquipmentItemData* FindItem(std::string_view guid) {
        return const_cast<EquipmentItemData*>(std::as_const(*this).FindItem(guid));
    }
    MaterialData* FindMaterial(EquipmentType type, EquipmentBaseRarity rarity);

    Deps _deps;
    /// Where each piece was when it was last looked for. Anyone may reorder the list, so a position is checked before
    /// it is believed, and the index made again when one is wrong.
    mutable StringMap<std::size_t> _positions;
};

} // namespace vg
