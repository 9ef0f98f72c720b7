/*
 * Levels, resets, downgrades, equips, unequips and sorts gear in the saved equipment data, moving
 * coins, scrolls and materials along with each change. An operation that alters one piece takes
 * its guid, and most read a copy of the piece, find its table row, and return a result code before
 * writing if something is missing. Writes then go back through the repo by guid, followed by
 * analytics and logs. Level-up analytics are the exception: they pile up in batch fields until
 * FlushLevelUpAnalytics sends them as one event.
 */
#include "meta/services/equipment/EquipmentService.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "config/tuning/FeatureFlagsSo.h"
#include "core/messages/QuestMessages.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "meta/services/equipment/EquipmentAnalytics.h"
#include "meta/services/equipment/EquipmentSorter.h"
#include "platform/attribution/IAttributionService.h"

#include <algorithm>

namespace vg {
namespace {
constexpr std::string_view Tag = "EQUIPMENT";
}

bool EquipmentService::IsFeatureActive() const { return _deps.flags.equipmentEnabled; }

// Reorders the saved item vector itself, so a pointer or index into it taken before the call may
// afterwards meet a different piece.
void EquipmentService::SortItems(EquipmentSortMode mode, bool betterFirst) {
    std::vector<EquipmentItemData>& items = _deps.equipment.GetData().items;
    const EquipmentUtil::WornGear worn = Worn();
    // Collected by guid before the sort, since positions change during it. With betterFirst off
    // the set stays empty. Worn pieces are left out, as they are what the others are measured
    // against.
    GuidSet better;
    for (const EquipmentItemData& item : items)
        if (betterFirst && !item.IsEquipped && worn.IsBetter(item)) better.insert(item.ItemGuid);
    EquipmentSorter::Sort(items, mode, _deps.tables.database.equipments, better);
}

// Raises a piece by exactly one level. CheckLevelUp decides whether that is allowed, and nothing
// is spent or written unless it returns Success.
LevelUpResult EquipmentService::TryLevelUp(std::string_view itemGuid) {
    const std::optional<EquipmentItemData> item = _deps.equipment.TryGetItemByGuid(itemGuid);
    if (!item) return LevelUpResult::ItemNotFound;
    const LevelUpResult check = CheckLevelUp(*item);
    // CheckLevelUp returns these three results only after it has found both the table row and the
    // level's stats, so the two dereferences below cannot meet null. Other results leave without
    // this log line.
    if (check == LevelUpResult::Success || check == LevelUpResult::InsufficientScrolls ||
        check == LevelUpResult::InsufficientCoins) {
        const EquipmentConfig& config = *FindConfig(*item);
        const EquipmentStats& step = *EquipmentUtil::GetStatsForLevel(item->Level, LevelsOf(config));
        GameLogger::Log(
            Tag, "[Equipment] LevelUp {0} (Level {1} → {2}): Need {3} coins (have {4}), {5} {6} scrolls (have {7})",
            config.id, item->Level, item->Level + 1, step.coinCost, _deps.inventory.GetData().coins, step.scrollCost,
            EnumName(config.slot), _deps.equipment.GetScrollCount(config.slot));
    }
    if (check != LevelUpResult::Success) return check;

    const EquipmentConfig& config = *FindConfig(*item);
    // The row of the current level holds the price of leaving it: going from level 3 to 4 pays the
    // costs in row 3.
    const EquipmentStats& step = *EquipmentUtil::GetStatsForLevel(item->Level, LevelsOf(config));
    const int level = item->Level + 1;
    _deps.inventory.RemoveCoins(step.coinCost);
    _deps.equipment.RemoveScroll(config.slot, step.scrollCost);
    _deps.equipment.SetItemLevel(itemGuid, level);

    AccumulateLevelUpAnalytics(config.id, level, config.slot, step.coinCost, step.scrollCost);
    _deps.router.Publish(TrackQuestCommand{ChallengeType::LevelEquipment, 1});
    // The amount here is the level reached, not a count of steps. A piece going from 4 to 5
    // publishes 1 for LevelEquipment and 5 for GetSingleLevel.
    _deps.router.Publish(TrackQuestCommand{ChallengeType::GetSingleLevel, level});
    GameLogger::Log(Tag, "[Equipment] LevelUp success: {0} is now level {1}", config.id, level);
    return LevelUpResult::Success;
}

// Costs add up over the steps since the last flush, while the id, level and scroll type are those
// of the latest step. Two steps costing 100 and 150 coins that end at level 3 are sent as 250
// coins and level 3.
void EquipmentService::AccumulateLevelUpAnalytics(std::string_view equipmentId, int newLevel, EquipmentType scrollType,
                                                  int coinCost, int scrollCost) {
    _batchedCoinSpend += coinCost;
    _batchedScrollSpend += scrollCost;
    _batchedFinalLevel = newLevel;
    _batchedScrollType = scrollType;
    _batchedEquipmentId = equipmentId;
    _hasPendingBatch = true;
}

// Does nothing without a pending batch, so repeated calls send no second event. The fields are
// cleared after sending, so the next batch starts its sums from zero.
void EquipmentService::FlushLevelUpAnalytics() {
    if (!_hasPendingBatch) return;
    _deps.analytics.LogLevelUp(_batchedEquipmentId, _batchedFinalLevel, _batchedScrollType, _batchedCoinSpend,
                               _batchedScrollSpend);
    _batchedCoinSpend = 0;
    _batchedScrollSpend = 0;
    _batchedFinalLevel = 0;
    _batchedScrollType = EquipmentType::Weapon;
    _batchedEquipmentId.clear();
    _hasPendingBatch = false;
}

// Drops a piece straight to level 1, whatever its level, and pays back the refund.
// NormalizeSlotLevels calls this on each piece that doesn't keep its slot's level and counts only
// Success as a reset.
LevelDownResult EquipmentService::TryLevelDown(std::string_view itemGuid) {
    const std::optional<EquipmentItemData> item = _deps.equipment.TryGetItemByGuid(itemGuid);
    // A missing piece passes this test and is caught two lines below, where ItemNotFound covers
    // both an unknown guid and an item without a table row.
    if (item && item->Level <= 1) return LevelDownResult::AlreadyMinLevel;
    const EquipmentConfig* config = item ? FindConfig(*item) : nullptr;
    if (!config) return LevelDownResult::ItemNotFound;

    const LevelCost refund = CalculateLevelRefund(*item);
    GameLogger::Log(Tag, "[Equipment] LevelDown {0} (Level {1} → 1): Refunding {2} coins, {3} {4} scrolls", config->id,
                    item->Level, refund.coins, refund.scrolls, EnumName(config->slot));
    if (refund.coins > 0) _deps.inventory.AddCoins(refund.coins);
    if (refund.scrolls > 0) _deps.equipment.AddScroll(config->slot, refund.scrolls);
    _deps.equipment.SetItemLevel(itemGuid, 1);

    // The copy was read before the reset, so it still carries the old level, which is what the
    // event reports.
    _deps.analytics.LogLevelDown(*config, item->Level, refund);
    GameLogger::Log(Tag, "[Equipment] LevelDown success: {0} reset to level 1. Refunded {1} coins, {2} {3} scrolls",
                    config->id, refund.coins, refund.scrolls, EnumName(config->slot));
    return LevelDownResult::Success;
}

// Lowers only the rarity and returns materials for it. The piece's level is not touched and no
// coins or scrolls move.
DowngradeResult EquipmentService::TryDowngrade(std::string_view itemGuid) {
    const std::optional<EquipmentItemData> item = _deps.equipment.TryGetItemByGuid(itemGuid);
    if (!item) return DowngradeResult::ItemNotFound;
    const std::optional<Downgrade> downgrade = EquipmentUtil::CanDowngradeToBase(item->Rarity);
    if (!downgrade) return DowngradeResult::CannotDowngrade;
    // The row is needed before the first write, because its slot decides which materials are given
    // back.
    const EquipmentConfig* config = FindConfig(*item);
    if (!config) return DowngradeResult::ItemNotFound;

    GameLogger::Log(Tag, "[Equipment] Downgrade {0} ({1} → {2}, Level {3}): Refunding {4}x {5} {6} materials",
                    config->id, EnumName(item->Rarity), EnumName(downgrade->targetRarity), item->Level,
                    downgrade->materialCount, EnumName(downgrade->materialRarity), EnumName(config->slot));
    _deps.equipment.SetItemRarity(itemGuid, downgrade->targetRarity);
    _deps.equipment.AddMaterial(config->slot, downgrade->materialRarity, downgrade->materialCount);
    GameLogger::Log(Tag,
                    "[Equipment] Downgrade success: {0} downgraded from {1} to {2}. Refunded {3}x {4} {5} materials",
                    config->id, EnumName(item->Rarity), EnumName(downgrade->targetRarity), downgrade->materialCount,
                    EnumName(downgrade->materialRarity), EnumName(config->slot));
    return DowngradeResult::Success;
}

EquipmentService::Equipped EquipmentService::TryEquip(std::string_view itemGuid) {
    std::optional<EquipmentItemData> item = _deps.equipment.TryGetItemByGuid(itemGuid);
    const EquipmentConfig* config = item ? FindConfig(*item) : nullptr;
    if (!config) return {};

    const auto promotion = *_deps.equipment.PromoteOnEquip(itemGuid, config->slot, _deps.tables.database.equipments);
    const std::optional<EquipmentItemData>& replaced = promotion.previouslyEquipped;
    // The copy predates the promotion, so it takes the slot's level here. Otherwise the analytics,
    // the log and the returned level would show what the piece had before it was put on.
    item->Level = promotion.slotLevel;

    if (replaced) _deps.analytics.LogUnequip(*replaced);
    _deps.attribution.LogFirstEquip(item->Rarity);
    _deps.analytics.LogEquip(*item);
    GameLogger::Log(Tag, "[Equipment] Equipped {0} (Level {1})", config->id, item->Level);
    return {EquipResult::Success, item->Level, replaced ? replaced->ItemGuid : ""};
}

// The output guid is overwritten on failure too, so a caller's earlier value does not survive the
// call.
EquipResult EquipmentService::TryEquip(std::string_view itemGuid, std::string& replacedItemGuid) {
    Equipped equipped = TryEquip(itemGuid);
    replacedItemGuid = std::move(equipped.replacedItemGuid);
    return equipped.result;
}

UnequipResult EquipmentService::TryUnequip(std::string_view itemGuid) {
    if (!_deps.equipment.UnequipItemByGuid(itemGuid)) return UnequipResult::SlotEmpty;
    // Read again after the change, so the event describes the piece as already taken off. The
    // dereference relies on unequipping leaving the piece in the save.
    _deps.analytics.LogUnequip(*_deps.equipment.TryGetItemByGuid(itemGuid));
    return UnequipResult::Success;
}

// Changes nothing. The order of tests sets which reason is reported: table gaps and the level cap
// come before prices, and a piece short of both currencies reports InsufficientScrolls.
LevelUpResult EquipmentService::CheckLevelUp(const EquipmentItemData& item) const {
    const EquipmentConfig* config = FindConfig(item);
    if (!config) return LevelUpResult::ConfigNotFound;
    const EquipmentUtil::LevelTable& levels = LevelsOf(*config);
    if (levels.empty()) return LevelUpResult::StatsNotFound;
    // The cap depends on rarity as well as slot, and a piece may hold its slot's level from beyond
    // its own cap. With a cap of 20, a piece at 25 must also stop here, hence >= rather than
    // equality.
    if (item.Level >= EquipmentUtil::GetMaxLevel(config->slot, item.Rarity, levels))
        return LevelUpResult::AlreadyMaxLevel;
    const EquipmentStats* step = EquipmentUtil::GetStatsForLevel(item.Level, levels);
    if (!step) return LevelUpResult::StatsNotFound;
    // Holding exactly the price is enough: 10 scrolls pay a cost of 10.
    if (_deps.equipment.GetScrollCount(config->slot) < step->scrollCost) return LevelUpResult::InsufficientScrolls;
    if (_deps.inventory.GetData().coins < step->coinCost) return LevelUpResult::InsufficientCoins;
    return LevelUpResult::Success;
}

LevelCost EquipmentService::CalculateLevelRefund(const EquipmentItemData& item) const {
    const EquipmentConfig* config = FindConfig(item);
    return config ? EquipmentUtil::CalculateLevelRefund(item.Level, LevelsOf(*config)) : LevelCost{};
}

bool EquipmentService::CanLevelUpAnyEquipped() const {
    return std::ranges::any_of(_deps.equipment.GetData().items, [this](const EquipmentItemData& item) {
        return item.IsEquipped && CanItemLevelUp(item);
    });
}

// Gathers the worn gear anew for a single question. HasBetterEquipment and SortItems gather it
// once before going through the whole list.
bool EquipmentService::IsBetterThanEquipped(const EquipmentItemData& item) const {
    return !item.IsEquipped && Worn().IsBetter(item);
}

EquipmentUtil::WornGear EquipmentService::Worn() const {
    return {_deps.equipment.GetData().items, _deps.tables.database.equipments};
}

bool EquipmentService::HasBetterEquipment() const {
    const EquipmentUtil::WornGear worn = Worn();
    return std::ranges::any_of(_deps.equipment.GetData().items,
                               [&](const EquipmentItemData& item) { return !item.IsEquipped && worn.IsBetter(item); });
}

// Null when the tables have no row for the item's id, so callers test the result unless an earlier
// check has already proved the row exists.
const EquipmentConfig* EquipmentService::FindConfig(const EquipmentItemData& item) const {
    return EquipmentUtil::FindEquipmentConfig(_deps.tables.database.equipments, item.ItemId);
}

// The level table is chosen by the row's type, whereas caps and scrolls go by its slot.
const EquipmentUtil::LevelTable& EquipmentService::LevelsOf(const EquipmentConfig& config) const {
    return EquipmentUtil::GetStatsArrayForType(config.type, _deps.tables.database);
}

} // namespace vg
