/*
 * Merges gear: a base piece, together with further pieces or material units, becomes one piece of
 * the next rarity. MergeService holds the selection, while the code here supplies the rules of
 * gear: which partners fit, what materials count and which slot is shown. The slot is fixed when a
 * merge starts and decides what may be picked until the selection is cleared. Combine carries the
 * merge out on the owned gear and Report tells analytics. After a merge-all, RestoreWorn gives the
 * worn pieces' levels and places to their successors.
 */
#include "meta/services/equipment/EquipmentMergeService.h"

#include "base/containers/OrderedMap.h"
#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/messages/QuestMessages.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "meta/model/items/RarityLadder.h"
#include "meta/services/equipment/EquipmentAnalytics.h"
#include "meta/services/equipment/EquipmentService.h"

#include <algorithm>

namespace vg {

using EquipmentUtil::GetMergeRequirement;

// Looks the slot up in the equipment table by item id, for callers that don't have it at hand.
bool EquipmentMergeService::TryStartMerge(const EquipmentItemData& itemData) {
    return TryStartMerge(itemData, SlotOf(itemData));
}

// The slot is stored only once the base has been accepted, so a refused start leaves the former
// one in place.
bool EquipmentMergeService::TryStartMerge(const EquipmentItemData& itemData, EquipmentType itemType) {
    if (!MergeService::TryStartMerge(itemData)) return false;
    _baseItemType = itemType;
    return true;
}

void EquipmentMergeService::Clear() {
    MergeService::Clear();
    // Weapon is only a resting value: ShouldShowItem and ShouldShowMaterial consult the slot in
    // merge mode alone.
    _baseItemType = EquipmentType::Weapon;
}

// Runs the merge and describes it for the caller. Both outputs are emptied first, so that a failed
// call leaves nothing of an earlier merge in them.
bool EquipmentMergeService::ExecuteMerge(EquipmentDataRepo& /*equipmentDataRepo*/,
                                         std::vector<MergedItemInfo>& consumedItems, MergedItemInfo& resultItem) {
    consumedItems.clear();
    resultItem = {};
    if (!CanMerge()) return false;
    // Read before the merge clears the selection: the base as it was chosen, and the chosen pieces still owned.
    const EquipmentType slot = _baseItemType;
    const EquipmentRarity materialRarity = GetBaseRarityValue(GetRequirement().materialRarity);
    const int materials = _selectedMaterials;
    // The product is to be worn if the base or any chosen piece was. The base is judged by the
    // copy in the selection, the others by their present state, and a piece that is no longer
    // owned has no say.
    bool autoEquip = MergeService::GetBaseItem()->IsEquipped;
    for (const std::string& guid : GetSelectedGuids())
        if (const EquipmentItemData* piece = FindOwned(guid)) autoEquip = autoEquip || piece->IsEquipped;

    const std::optional<Outcome> outcome = MergeService::ExecuteMerge();
    if (!outcome) return false;
    for (const EquipmentItemData& item : outcome->consumed)
        consumedItems.push_back({.ItemId = item.ItemId, .Rarity = item.Rarity, .Type = slot, .Level = item.Level});
    // Material units have no item id. Each gets an entry of its own after the pieces, so two units
    // add two entries at level 1.
    for (int unit = 0; unit < materials; ++unit)
        consumedItems.push_back({.Rarity = materialRarity, .Type = slot, .Level = 1});
    const EquipmentItemData& product = outcome->product;
    resultItem = {.ItemId = product.ItemId,
                  .Rarity = product.Rarity,
                  .Type = slot,
                  .Level = product.Level,
                  .ShouldAutoEquip = autoEquip};
    return true;
}

// Outside merge mode there is no base to read a rarity from, so the answer is a default
// requirement.
MergeRequirement EquipmentMergeService::GetRequirement() const {
    return IsInMergeMode() ? GetMergeRequirement(MergeService::GetBaseItem()->Rarity) : MergeRequirement{};
}

// Without a merge under way everything is shown; during one, only the slot of the base.
bool EquipmentMergeService::ShouldShowItem(EquipmentType itemType) const {
    return !IsInMergeMode() || _baseItemType == itemType;
}

bool EquipmentMergeService::ShouldShowMaterial(EquipmentType materialType) const {
    return !IsInMergeMode() || _baseItemType == materialType;
}

bool EquipmentMergeService::IsMaterialSelected(EquipmentType equipmentType, EquipmentBaseRarity rarity) const {
    return GetMaterialSelectionCount(equipmentType, rarity) > 0;
}

// Asks the repo afresh, since a chosen piece may have gone since it was picked. With no further
// pieces chosen, the base alone decides.
bool EquipmentMergeService::AreSelectedItemsValid(const EquipmentDataRepo& equipmentDataRepo) const {
    const std::optional<EquipmentItemData>& base = MergeService::GetBaseItem();
    return base && equipmentDataRepo.TryGetItemByGuid(base->ItemGuid) &&
           std::ranges::all_of(GetSelectedGuids(), [&](const std::string& guid) {
               return equipmentDataRepo.TryGetItemByGuid(guid).has_value();
           });
}

// The slot plays no part in the answer.
bool EquipmentMergeService::CanItemBeMerged(const EquipmentItemData& itemData, EquipmentType /*itemType*/) const {
    return MergeService::CanItemBeMerged(itemData);
}

// A chosen piece that the repo no longer holds counts as none.
bool EquipmentMergeService::HasSTierFodderSelected(const EquipmentDataRepo& equipmentDataRepo) const {
    return std::ranges::any_of(GetSelectedGuids(), [&](const std::string& guid) {
        const std::optional<EquipmentItemData> item = equipmentDataRepo.TryGetItemByGuid(guid);
        return item && EquipmentUtil::IsSTier(item->ItemId);
    });
}

// ExecuteMerge uses this to give consumed units a rarity. A further rarity of materials needs a
// case here, or its units are listed with None.
EquipmentRarity EquipmentMergeService::GetBaseRarityValue(EquipmentBaseRarity baseRarity) {
    switch (baseRarity) {
    case EquipmentBaseRarity::Epic: return EquipmentRarity::Epic;
    case EquipmentBaseRarity::Legendary: return EquipmentRarity::Legendary;
    case EquipmentBaseRarity::Mythic: return EquipmentRarity::Mythic;
    default: return EquipmentRarity::None;
    }
}

// Picks a single unit per call. It only raises the count; the stack itself shrinks when Combine
// runs.
bool EquipmentMergeService::TrySelectMaterial(EquipmentType slot, EquipmentBaseRarity rarity) {
    if (!IsMaterialSelectable(slot, rarity)) {
        GameLogger::LogWarning("MERGE",
                               "[MergeService] TrySelectMaterial FAILED - not interactable | Type: {0} | Rarity: {1}",
                               EnumName(slot), EnumName(rarity));
        return false;
    }
    ++_selectedMaterials;
    GameLogger::Log("MERGE", "[MergeService] TrySelectMaterial SUCCESS | Type: {0} | Rarity: {1} | Count: {2}/{3}",
                    EnumName(slot), EnumName(rarity), _selectedMaterials, GetMaxSelections());
    return true;
}

void EquipmentMergeService::DeselectMaterial(EquipmentType slot, EquipmentBaseRarity rarity) {
    // The count is above 0 only for the base's own material. So another slot or rarity removes
    // nothing, and the counter can't fall below 0 here.
    const bool removed = GetMaterialSelectionCount(slot, rarity) > 0;
    if (removed) --_selectedMaterials;
    GameLogger::Log("MERGE",
                    "[MergeService] DeselectMaterial | Type: {0} | Rarity: {1} | Removed: {2} | Remaining: {3}/{4}",
                    EnumName(slot), EnumName(rarity), removed, GetSelectedCount(), GetMaxSelections());
}

bool EquipmentMergeService::IsMaterialSelectable(EquipmentType slot, EquipmentBaseRarity rarity) const {
    return IsMaterialOfBase(slot, rarity) && !IsSelectionFull();
}

// One counter is enough, because a base accepts material of just one slot and rarity. Any other
// pair reads as 0.
int EquipmentMergeService::GetMaterialSelectionCount(EquipmentType slot, EquipmentBaseRarity rarity) const {
    return IsMaterialOfBase(slot, rarity) ? _selectedMaterials : 0;
}

// The repo's own list, not a copy: pointers into it should not be used after the repo has changed.
const std::vector<EquipmentItemData>& EquipmentMergeService::Owned() const { return _deps.equipment.GetData().items; }

int EquipmentMergeService::RequiredCount(EquipmentRarity rarity) const {
    return GetMergeRequirement(rarity).requiredCount;
}

namespace {

/// What a further piece is looked for by: a plus step takes any piece of the slot and colour, a mythic step only the
/// same item at level 1, and every other the same item.
enum PartnerKind { SameItem, SameItemAtLevelOne, SameSlot };

int RarityKey(EquipmentRarity rarity) { return static_cast<int>(rarity); }

} // namespace

// The key that a partner must have among its KeysOf. The two have to be built alike, field by
// field, or fitting pieces are no longer found. For a plus step on a weapon whose material is
// Epic, the key holds SameSlot, Epic and the weapon slot's name, so that an Epic weapon of any
// item id fits.
auto EquipmentMergeService::WantedBy(const EquipmentItemData& base) const -> PartnerKey {
    const MergeRequirement requirement = GetMergeRequirement(base.Rarity);
    if (requirement.type == MergeType::PlusMerge)
        return {SameSlot, RarityKey(ToPlainRarity(requirement.materialRarity)), EnumName(SlotOf(base))};
    // The other kinds compare item ids, and take their rarity from requiredItemRarity instead of
    // materialRarity.
    const PartnerKind kind = requirement.type == MergeType::MythicMerge ? SameItemAtLevelOne : SameItem;
    return {kind, RarityKey(requirement.requiredItemRarity), base.ItemId};
}

// Lists every way in which a piece can serve as a partner, so that one lookup by key replaces a
// check of each rule. The kind is part of the key and keeps slot names and item ids apart.
auto EquipmentMergeService::KeysOf(const EquipmentItemData& further) const -> PartnerKeys {
    PartnerKeys keys;
    keys.Add({SameSlot, RarityKey(further.Rarity), EnumName(SlotOf(further))});
    keys.Add({SameItem, RarityKey(further.Rarity), further.ItemId});
    // A level 1 piece has three keys. One at level 5 has two and so can't be eaten by a mythic
    // step, which would cost the player its levels.
    if (further.Level == 1) keys.Add({SameItemAtLevelOne, RarityKey(further.Rarity), further.ItemId});
    return keys;
}

// How many units the player owns for this base, whether picked or not; 0 when its merge takes no
// material.
int EquipmentMergeService::OwnedMaterials(const EquipmentItemData& base) const {
    const MergeRequirement requirement = GetMergeRequirement(base.Rarity);
    if (!requirement.canUseMaterial) return 0;
    const EquipmentType slot = SlotOf(base);
    // The first stack that matches gives the whole answer. Stacks of the same slot and rarity are
    // not added up.
    for (const MaterialData& stack : _deps.equipment.GetData().materials)
        if (stack.EquipmentType == slot && stack.Rarity == requirement.materialRarity) return stack.Count;
    return 0;
}

// Takes the consumed pieces and units away and adds the product, whose guid it returns. The base
// comes first in merge.consumed and lends the product its item id. It is read again after the
// removals, so the list must hold copies rather than views of the owned items.
std::optional<std::string> EquipmentMergeService::Combine(const Merge& merge) {
    const EquipmentItemData& base = merge.consumed.front();
    for (const EquipmentItemData& item : merge.consumed) _deps.equipment.RemoveItemByGuid(item.ItemGuid);
    if (merge.materials > 0) _deps.equipment.RemoveMaterial(SlotOf(base), ToBaseRarity(base.Rarity), merge.materials);

    // A piece the player merges keeps the best level of what it ate: any of them, worn or not, may hold all that was
    // spent on the slot. Merge-all starts its products at level 1 and hands the worn levels back when it restores the
    // loadout.
    const int level = IsMergeAll(merge) ? 1 : std::ranges::max(merge.consumed, {}, &EquipmentItemData::Level).Level;
    // With a base at level 3 and partners at 7 and 1, the player's own merge gives level 7, and
    // merge-all gives level 1.
    std::string guid = _deps.equipment.AddItem(base.ItemId, GetNextRarity(base.Rarity), level);
    // A merge counts once for the quest, however many pieces went into it.
    _deps.router.Publish(TrackQuestCommand{ChallengeType::MergeEquipment, 1});
    return guid;
}

// The guid is enough for the service to equip the product, so the piece it follows is not looked
// at.
void EquipmentMergeService::EquipInPlaceOf(const EquipmentItemData&, const std::string& guid) {
    _deps.service.TryEquip(guid);
}

// A piece may be owned although the equipment table has no row for its id.
bool EquipmentMergeService::IsConfigured(const EquipmentItemData& item) const {
    return EquipmentUtil::FindEquipmentConfig(_deps.tables.database.equipments, item.ItemId) != nullptr;
}

// Expects the list as it stood before merge-all, since the worn flags and levels of eaten pieces
// are found only there. It has to run once the merges are done, when the final products are owned.
void EquipmentMergeService::RestoreWorn(const std::vector<EquipmentItemData>& before, const MergeAllResult& result) {
    // By item id: an id belongs to one slot and a slot wears one piece, so no two worn pieces meet under one key.
    OrderedMap<std::string, EquipmentItemData> worn;
    // A piece without a row in the table is left out, as it has no known slot to be put back in.
    for (const EquipmentItemData& piece : before)
        if (piece.IsEquipped && IsConfigured(piece)) worn[piece.ItemId] = piece;

    for (const auto& [id, eaten] : worn) {
        // Still owned under the same guid, so it was not eaten and needs no successor.
        if (_deps.equipment.TryGetItemByGuid(eaten.ItemGuid)) continue;
        const EquipmentItemData* best = nullptr;
        // Seeks the owned piece of the same id with the highest rarity. On a tie the later one
        // wins: of Epic, Legendary and Legendary, it is the third.
        for (const EquipmentItemData& piece : Owned())
            if (piece.ItemId == id && (!best || piece.Rarity >= best->Rarity)) best = &piece;
        // A plus step can eat a piece for a base of another id. If no piece of the worn id is
        // left, nothing is put on for it.
        if (!best) continue;
        // The level belongs to the slot: the piece that now holds it takes it over, up or down.
        const std::string guid = best->ItemGuid;
        // If a worn piece at level 20 was eaten and its successor came out at level 1, the
        // successor is set to 20. The guid was copied beforehand because best points into the
        // owned list, which these calls may change.
        if (best->Level != eaten.Level) _deps.equipment.SetItemLevel(guid, eaten.Level);
        _deps.service.TryEquip(guid);
    }
    // A run that merged nothing writes no line.
    if (result.totalMerges > 0) LogMergeAllRestored(result);
}

// Only successful starts are logged here.
void EquipmentMergeService::LogStart(const EquipmentItemData& base, bool started) const {
    if (!started) return;
    const MergeRequirement requirement = GetMergeRequirement(base.Rarity);
    GameLogger::Log(
        "MERGE", "[MergeService] TryStartMerge SUCCESS | Item: {0} ({1}) | Type: {2} | Need: {3} items | Result: {4}",
        base.ItemId, EnumName(base.Rarity), EnumName(requirement.type), requirement.requiredCount,
        EnumName(requirement.resultRarity));
}

// Reads the live selection, so it must run before that is emptied, or the counts would say
// nothing.
void EquipmentMergeService::LogClear() const {
    GameLogger::Log("MERGE",
                    "[MergeService] Clear | Was in merge mode: {0} | Selected items: {1} | Selected materials: {2}",
                    IsInMergeMode(), GetSelectedGuids().size(), _selectedMaterials);
}

// A refusal and a repeated pick are warnings. The success line reads the count and CanMerge from
// the selection, so the piece has to be in it by then.
void EquipmentMergeService::LogPick(const EquipmentItemData& item, PickNote note) const {
    if (note == PickNote::Refused)
        GameLogger::LogWarning("MERGE", "[MergeService] TrySelectItem FAILED - not interactable | Item: {0} ({1})",
                               item.ItemId, EnumName(item.Rarity));
    else if (note == PickNote::AlreadyChosen)
        GameLogger::LogWarning("MERGE", "[MergeService] TrySelectItem FAILED - already selected | Item: {0}",
                               item.ItemId);
    else
        GameLogger::Log("MERGE",
                        "[MergeService] TrySelectItem SUCCESS | Item: {0} ({1}) | Count: {2}/{3} | CanMerge: {4}",
                        item.ItemId, EnumName(item.Rarity), GetSelectedGuids().size(), GetMaxSelections(), CanMerge());
}

void EquipmentMergeService::LogDrop(std::string_view guid, bool removed) const {
    GameLogger::Log("MERGE", "[MergeService] DeselectItem | GUID: {0} | Removed: {1} | Remaining: {2}/{3}", guid,
                    removed, GetSelectedGuids().size(), GetMaxSelections());
}

// The merge of gear says only that its selection is gone.
void EquipmentMergeService::LogMissing(std::string_view, bool) const {}

// The pieces in known must include the base, and in first place: an empty list has neither a front
// nor a maximum.
void EquipmentMergeService::LogMergeStart(std::span<const EquipmentItemData> known, std::size_t selected,
                                          int materials) const {
    const EquipmentItemData& base = known.front();
    const bool anyWorn = std::ranges::any_of(known, &EquipmentItemData::IsEquipped);
    // The same rule as in Combine for a merge by the player; the two must change together, or the
    // log announces a level that the product doesn't get.
    const int level = std::ranges::max(known, {}, &EquipmentItemData::Level).Level;
    GameLogger::Log("MERGE",
                    "[MergeService] ExecuteMerge START | Base: {0} ({1}, Lvl {2}, BaseEquipped: {3}) | Selected Items: "
                    "{4} | Materials: {5} | Result: {6} | ResultLvl: {7} | AutoEquip: {8}",
                    base.ItemId, EnumName(base.Rarity), base.Level, base.IsEquipped, selected, materials,
                    EnumName(GetNextRarity(base.Rarity)), level, anyWorn);
}

void EquipmentMergeService::LogMerged(const EquipmentItemData& product) const {
    GameLogger::Log("MERGE", "[MergeService] ExecuteMerge SUCCESS | Created: {0} ({1}, Lvl {2})", product.ItemId,
                    EnumName(product.Rarity), product.Level);
}

// Merge-all gets no line per piece; its summaries cover the run.
void EquipmentMergeService::LogEquipped(const EquipmentItemData& product, bool byMergeAll) const {
    if (!byMergeAll)
        GameLogger::Log("MERGE", "[Merge] Auto-equipped merged item: {0} ({1})", product.ItemId,
                        EnumName(product.Rarity));
}

void EquipmentMergeService::LogMergeAll(const MergeAllResult& result) const {
    GameLogger::Log("EQUIPMENT", "[Equipment] MergeAll complete: {0} merges", result.totalMerges);
}

// Written by RestoreWorn after levels and places have been handed on, apart from the line that
// LogMergeAll writes.
void EquipmentMergeService::LogMergeAllRestored(const MergeAllResult& result) const {
    GameLogger::Log("EQUIPMENT", "[MergeAll] Completed: {0} merges, restored equipped item levels", result.totalMerges);
}

EquipmentType EquipmentMergeService::SlotOf(const EquipmentItemData& item) const {
    return EquipmentUtil::GetSlot(_deps.tables.database.equipments, item.ItemId);
}

// Slot, rarity and the use of material as such must all fit the base. Outside merge mode
// ShouldShowMaterial accepts any slot, so the answer then rests on the default requirement.
bool EquipmentMergeService::IsMaterialOfBase(EquipmentType slot, EquipmentBaseRarity rarity) const {
    const MergeRequirement requirement = GetRequirement();
    return requirement.canUseMaterial && requirement.materialRarity == rarity && ShouldShowMaterial(slot);
}

// The base is the event's item and is therefore skipped among the sources. Material units follow
// the pieces, one source each, under a name made of rarity and slot such as Material_Epic_Weapon,
// and at the default level 1.
void EquipmentMergeService::Report(const Merge& merge) const {
    const EquipmentItemData& base = merge.consumed.front();
    std::vector<EquipmentAnalytics::Source> sources;
    for (const EquipmentItemData& item : merge.consumed.subspan(1)) sources.push_back({item.ItemId, item.Level});
    for (int unit = 0; unit < merge.materials; ++unit)
        sources.push_back(
            {fmt::format("Material_{0}_{1}", EnumName(ToBaseRarity(base.Rarity)), EnumName(SlotOf(base)))});
    // For a merge by the player, the level sent is the base's own and not the product's: a base at
    // 3 that eats a 7 reports 3, though the new piece has 7.
    _deps.analytics.LogMerge(base.ItemId, IsMergeAll(merge) ? 1 : base.Level, GetNextRarity(base.Rarity),
                             merge.mergeType, sources);
}

} // namespace vg
