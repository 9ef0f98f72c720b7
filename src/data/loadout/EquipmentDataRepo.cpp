#include "data/loadout/EquipmentDataRepo.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "base/text/GuidSource.h"
#include "config/tables/EquipmentRows.h"
#include "core/enums/BaseRarity.h"
#include "core/messages/QuestMessages.h"
#include "data/common/Entries.h"

#include <algorithm>

namespace vg {

bool EquipmentDataRepo::MendDamage() {
    // A copy of a piece (another piece under its guid, whatever its item or rarity) is no piece that the player
    // levelled: the rule that one piece a slot holds the slot's level would refund it its level. So the copy is left at
    // level 1, as every other piece of a slot is. A copy of the same item, which is in the same slot, would add its
    // stats again if it were worn: it is taken off, and hands the piece whichever of the two was worn and the higher
    // level. Another item stays worn, as its slot has one piece worn at the start. Nothing is paid back.
    const std::size_t renewed = RenewRepeated(_runtimeData.items, &EquipmentItemData::ItemGuid,
                                              [this](EquipmentItemData& copy, EquipmentItemData& first) {
                                                  copy.ItemGuid = _deps.guids.NewGuid();
                                                  if (copy.ItemId == first.ItemId) {
                                                      first.IsEquipped = first.IsEquipped || copy.IsEquipped;
                                                      first.Level = std::max(first.Level, copy.Level);
                                                      copy.IsEquipped = false;
                                                  }
                                                  copy.Level = std::min(copy.Level, 1);
                                              });
    if (renewed > 0)
        GameLogger::LogWarning("DATA",
                               "[EquipmentData] Gave {} piece(s) whose guid another held a new one; each is at level "
                               "1, a copy of the same item off, with nothing refunded",
                               renewed);
    // A stack of materials is one a slot and rarity.
    const std::size_t stacks = MergeRepeated(
        _runtimeData.materials, [](const MaterialData& stack) { return std::pair(stack.EquipmentType, stack.Rarity); },
        [](MaterialData& stack, const MaterialData& copy) { stack.Count = std::max(stack.Count, copy.Count); });
    WarnMerged("materials", stacks, "keeping the highest count of its copies");
    return renewed > 0 || stacks > 0;
}

std::string EquipmentDataRepo::AddItem(std::string itemId, EquipmentRarity rarity, int level) {
    std::string guid = _deps.guids.NewGuid();
    _runtimeData.items.push_back({std::move(itemId), guid, rarity, level});
    Commit();

    Router& router = _deps.router;
    router.Publish(TrackQuestCommand{ChallengeType::GetEquipment, 1});
    if (rarity == EquipmentRarity::Epic) router.Publish(TrackQuestCommand{ChallengeType::GetEpicEquipment, 1});
    router.Publish(TrackQuestCommand{ChallengeType::GetSingleQuality, static_cast<int>(ToBaseRarity(rarity))});
    router.Publish(TrackQuestCommand{ChallengeType::GetSingleLevel, level});
    return guid;
}

bool EquipmentDataRepo::RemoveItemByGuid(std::string_view guid) {
    return CommitIf(RemoveEntry(_runtimeData.items, &EquipmentItemData::ItemGuid, guid));
}

bool EquipmentDataRepo::SetItemLevel(std::string_view guid, int level) {
    EquipmentItemData* item = FindItem(guid);
    if (item) Store(item->Level, level);
    return item != nullptr;
}

bool EquipmentDataRepo::SetItemRarity(std::string_view guid, EquipmentRarity rarity) {
    EquipmentItemData* item = FindItem(guid);
    if (item) Store(item->Rarity, rarity);
    return item != nullptr;
}

std::optional<EquipmentItemData> EquipmentDataRepo::TryGetItemByGuid(std::string_view guid) const {
    const EquipmentItemData* item = FindItem(guid);
    return item ? std::optional(*item) : std::nullopt;
}

std::optional<EquipmentItemData> EquipmentDataRepo::FindEquippedItemByItemId(std::string_view itemId) const {
    return CopyEntry(GetEquippedItems(), &EquipmentItemData::ItemId, itemId);
}

std::vector<EquipmentItemData> EquipmentDataRepo::FindItemsByRarity(EquipmentRarity rarity) const {
    return CopyEntries(_runtimeData.items, &EquipmentItemData::Rarity, rarity);
}

std::vector<EquipmentItemData> EquipmentDataRepo::GetEquippedItems() const {
    return CopyEntries(_runtimeData.items, &EquipmentItemData::IsEquipped, true);
}

bool EquipmentDataRepo::IsItemEquipped(std::string_view guid) const {
    const EquipmentItemData* item = FindItem(guid);
    return item && item->IsEquipped;
}

bool EquipmentDataRepo::EquipItem(std::string_view guid) {
    EquipmentItemData* item = FindItem(guid);
    if (item) Store(item->IsEquipped, true);
    return item != nullptr;
}

bool EquipmentDataRepo::UnequipItemByGuid(std::string_view guid) {
    EquipmentItemData* item = FindItem(guid);
    return item && StoreIfChanged(item->IsEquipped, false);
}

std::optional<EquipmentDataRepo::PromoteOnEquipResult>
EquipmentDataRepo::PromoteOnEquip(std::string_view guid, EquipmentType slot,
                                  const std::vector<EquipmentConfig>& equipments) {
    EquipmentItemData* target = FindItem(guid);
    if (!target) return std::nullopt;

    PromoteOnEquipResult result{.slotLevel = std::max(target->Level, 1)};
    for (EquipmentItemData& other : _runtimeData.items) {
        const EquipmentConfig* row = FindEntry(equipments, &EquipmentConfig::id, other.ItemId);
        if (&other == target || !row || row->slot != slot) continue;
        result.slotLevel = std::max(result.slotLevel, other.Level);
        if (other.IsEquipped) result.previouslyEquipped = other;
        other.Level = std::min(other.Level, 1);
        other.IsEquipped = false;
    }
    target->Level = result.slotLevel;
    Store(target->IsEquipped, true);
    return result;
}

bool EquipmentDataRepo::RemoveScroll(EquipmentType type, int amount) {
    int* scrolls = _runtimeData.scrolls.Find(type);
    return scrolls && TryTake(*scrolls, amount);
}

void EquipmentDataRepo::AddMaterial(EquipmentType type, EquipmentBaseRarity rarity, int count) {
    MaterialData* stack = FindMaterial(type, rarity);
    if (!stack) stack = &_runtimeData.materials.emplace_back(MaterialData{type, rarity});
    Increase(stack->Count, count);
}

bool EquipmentDataRepo::RemoveMaterial(EquipmentType type, EquipmentBaseRarity rarity, int amount) {
    MaterialData* stack = FindMaterial(type, rarity);
    if (!stack || !TryTake(stack->Count, amount)) return false;
    GameLogger::Log("EQUIPMENT", "[Equipment] Removed material: {0} {1} (Count: {2})", EnumName(rarity), EnumName(type),
                    stack->Count);
    return true;
}

// A search of the whole list for each piece made every pass over a large collection take its size squared.
const EquipmentItemData* EquipmentDataRepo::FindItem(std::string_view guid) const {
    const std::vector<EquipmentItemData>& items = _runtimeData.items;
    const auto lookUp = [&]() -> const EquipmentItemData* {
        const auto found = _positions.find(guid);
        if (found == _positions.end() || found->second >= items.size()) return nullptr;
        const EquipmentItemData& item = items[found->second];
        return item.ItemGuid == guid ? &item : nullptr;
    };
    if (const EquipmentItemData* item = lookUp()) return item;
    _positions.clear();
    _positions.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) _positions.emplace(items[i].ItemGuid, i);
    return lookUp();
}

MaterialData* EquipmentDataRepo::FindMaterial(EquipmentType type, EquipmentBaseRarity rarity) {
    for (MaterialData& stack : _runtimeData.materials)
        if (stack.EquipmentType == type && stack.Rarity == rarity) return &stack;
    return nullptr;
}

} // namespace vg
